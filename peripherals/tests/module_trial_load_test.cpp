// A module library is loaded on trial in a process of its own before the program maps it: damaged
// copies that the file check takes as whole (a tail of zeros, a few changed bytes) end the
// loader of the process that loads them, and a library that hangs or ends its process while
// loading would take the program with it. Each is refused with a message and the program goes
// on; a named pipe is refused without waiting for a writer; a good library still loads, and is
// tried only once until it changes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>

#include "damaged_libraries.h"
#include "module_rig.h"
#include "peripherals/module_trial_load.h"

namespace corvanta {
namespace {

class TrialLoad : public ::testing::Test, public ModuleRig {
 protected:
  void SetUp() override {
    image = file_bytes(TEST_MODULE_PATH);
    ASSERT_GT(image.size(), 12u * 1024);
    registry.paths.clear();
  }
  // The bytes as a library file of their own and registered; the registry's answer.
  std::string register_copy(const std::string& name, const std::string& bytes, std::string& error) {
    const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
    write_bytes(path, bytes);
    return libraries.register_library(path, error);
  }
  static bool refused_on_trial(const std::string& error) {
    return error.find("is not a module library: loading it on trial") != std::string::npos;
  }

  QTemporaryDir folder;
  std::string image;
};

TEST_F(TrialLoad, CopiesWhoseTailIsZerosAreRefusedAndTheProgramGoesOn) {
  for (size_t kilobytes = 1; kilobytes <= 11; ++kilobytes) {
    std::string error;
    EXPECT_EQ(register_copy("libzeros" + std::to_string(kilobytes) + ".so", zero_tail(image, kilobytes * 1024), error),
              "")
        << kilobytes;
    EXPECT_TRUE(refused_on_trial(error)) << kilobytes << " KB: " << error;
  }
  EXPECT_TRUE(registry.paths.empty());
  std::string error;
  EXPECT_EQ(register_copy("libwhole.so", image, error), "TestModule") << error;
}

// Most copies load or are refused by the loader; the program survives every one of them.
TEST_F(TrialLoad, CopiesWithChangedBytesNeverEndTheProgram) {
  int refused = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    std::string error;
    const std::string name =
        register_copy("libchanged" + std::to_string(seed) + ".so", changed_bytes(image, seed), error);
    EXPECT_TRUE(name == "TestModule" || !error.empty()) << seed;
    refused += refused_on_trial(error) ? 1 : 0;
  }
  EXPECT_GT(refused, 0);
}

TEST_F(TrialLoad, LibrariesThatHangOrEndTheirProcessWhileLoadingAreRefused) {
  std::string error;
  EXPECT_EQ(libraries.register_library(TEST_MODULE_EXITS_PATH, error), "");
  EXPECT_NE(error.find("loading it on trial ended its process with the exit status 0."), std::string::npos) << error;
  EXPECT_EQ(libraries.register_library(TEST_MODULE_HANGS_PATH, error), "");
  EXPECT_NE(error.find("loading it on trial did not finish within 5 seconds."), std::string::npos) << error;
  EXPECT_TRUE(registry.paths.empty());
}

TEST_F(TrialLoad, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
  PipeGuard pipe(folder.filePath("libpipe.so").toStdString());
  std::string error;
  EXPECT_EQ(libraries.register_library(pipe.path(), error), "");
  EXPECT_FALSE(pipe.blocked());
  EXPECT_NE(error.find("could not be loaded as a module library: not a shared library."), std::string::npos) << error;
}

// Once a version of a file has passed, it is not tried again; a changed file is.
TEST_F(TrialLoad, AnUnchangedLibraryIsTriedOnce) {
  const std::string path = folder.filePath("libgood.so").toStdString();
  write_bytes(path, image);
  std::string error;
  ASSERT_EQ(libraries.register_library(path, error), "TestModule") << error;
  set_module_trial_program("/nonexistent/corvanta-module-trial");
  EXPECT_EQ(libraries.register_library(path, error), "TestModule") << error;
  const timespec later[2] = {{0, UTIME_OMIT}, {1234567, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), later, 0), 0);
  EXPECT_EQ(libraries.register_library(path, error), "");
  EXPECT_NE(error.find("the trial program \"/nonexistent/corvanta-module-trial\" could not be started"),
            std::string::npos)
      << error;
  set_module_trial_program(MODULE_TRIAL_PROGRAM);
}

}  // namespace
}  // namespace corvanta
