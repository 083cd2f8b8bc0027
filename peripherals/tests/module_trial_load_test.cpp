// A module library is tried in a process of its own before the program maps it: damaged copies
// that the file check takes as whole (a tail of zeros, relocations aimed beyond memory) end the
// loader of the process that loads them, a library that hangs or ends its process while loading
// would take the program with it, and so would a maker that crashes. Each is refused with a
// message and the program goes on; a named pipe is refused without waiting for a writer; no exit
// status passes; what the library started ends with the trial; a good library still loads, and
// is tried only once until it changes, even in place; libraries that hang are tried at once, and
// tried again at the next start and by hand; refusals for what the file is are kept beyond the
// run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <QTemporaryDir>

#include "damaged_libraries.h"
#include "module_rig.h"
#include "peripherals/library_file_version.h"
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

// Relocations aimed where no process can map anything end the loader wherever the library lands:
// the trial refuses the copy and the program goes on.
TEST_F(TrialLoad, ACopyWithDamagedRelocationsIsRefusedAndTheProgramGoesOn) {
  std::string error;
  EXPECT_EQ(register_copy("librelocations.so", relocations_beyond_memory(image), error), "");
  EXPECT_TRUE(refused_on_trial(error)) << error;
  EXPECT_TRUE(registry.paths.empty());
  EXPECT_EQ(register_copy("libwhole.so", image, error), "TestModule") << error;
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

TEST_F(TrialLoad, AMakerThatCrashesIsRefusedOnTrialAndTheTrialsServerAnswersEmpty) {
  registry.paths["TestModule"] = TEST_MODULE_PATH;
  connect({"TestModule.CrashOnCreate", "TestModule.Recorder"});
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].first, 1);
  EXPECT_NE(failures[0].second.find("is not a module library: making its object \"CrashOnCreate\" on trial ended "
                                    "with the signal"),
            std::string::npos)
      << failures[0].second;
  EXPECT_EQ(take_log(), "Recorder.create;");
  // Its twin crashes only where `server` answers as the program's: the trial's answers nothing.
  EXPECT_EQ(module_trial_fault({TEST_MODULE_PATH, "CrashInProgram"}), "");
}

TEST_F(TrialLoad, NoExitStatusOfTheLibrarysChoosingPasses) {
  const std::string fault = module_trial_fault({TEST_MODULE_EXITS86_PATH});
  EXPECT_NE(fault.find("loading it on trial ended its process with the exit status 86."), std::string::npos) << fault;
}

// A process is gone once it is reaped or a zombie waiting for it.
bool process_ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const size_t name_end = line.rfind(')');
  return name_end != std::string::npos && line.compare(name_end + 2, 1, "Z") == 0;
}

TEST_F(TrialLoad, WhatTheLibraryStartedEndsWithTheTrial) {
  const std::string child_file = folder.filePath("child").toStdString();
  ::setenv("TESTMOD_CHILD_FILE", child_file.c_str(), 1);
  EXPECT_EQ(module_trial_fault({TEST_MODULE_FORKS_PATH}), "");
  ::unsetenv("TESTMOD_CHILD_FILE");
  pid_t child = 0;
  ASSERT_TRUE(std::ifstream(child_file) >> child);
  bool ended = false;
  for (int look = 0; look < 200 && !(ended = process_ended(child)); ++look)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(ended);
  if (!ended) ::kill(child, SIGKILL);
}

TEST_F(TrialLoad, AFileOverwrittenInPlaceWithItsSizeAndTimeIsTriedAgain) {
  const std::string path = folder.filePath("libinplace.so").toStdString();
  write_bytes(path, image);
  ASSERT_EQ(module_trial_fault({path}), "");
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  std::string changed = image;
  changed.back() = static_cast<char>(changed.back() ^ 1);
  std::fstream(path, std::ios::binary | std::ios::in | std::ios::out)
      .write(changed.data(), std::streamsize(changed.size()));
  const timespec same[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), same, 0), 0);
  set_module_trial_program("/nonexistent/corvanta-module-trial");
  const std::string fault = module_trial_fault({path});
  set_module_trial_program(MODULE_TRIAL_PROGRAM);
  EXPECT_NE(fault.find("could not be started"), std::string::npos) << fault;
}

// Five libraries whose start-up code hangs cost the time limit once, not five times. A time-out
// may only meet a loaded machine: it is not kept beyond the run, and while the start's later
// connections take it as known, a connection made by hand tries each library again.
TEST_F(TrialLoad, HangingLibrariesAreTriedAtOnceAndAgainByHandAndAtTheNextStart) {
  const std::string hangs = file_bytes(TEST_MODULE_HANGS_PATH);
  std::vector<std::string> progids, paths;
  for (int i = 1; i <= module_slot_count; ++i) {
    paths.push_back(folder.filePath(QStringLiteral("libhangs%1.so").arg(i)).toStdString());
    write_bytes(paths.back(), hangs);
    registry.paths["Hangs" + std::to_string(i)] = paths.back();
    progids.push_back("Hangs" + std::to_string(i) + ".Recorder");
  }
  const auto started = std::chrono::steady_clock::now();
  connect(progids);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3 * module_trial_limit_seconds));
  ASSERT_EQ(failures.size(), 5u);
  for (const auto& [slot, reason] : failures)
    EXPECT_NE(reason.find("libhangs" + std::to_string(slot) +
                          ".so\" could not be loaded as a module library: loading it on trial "
                          "did not finish within 5 seconds."),
              std::string::npos)
        << reason;
  EXPECT_TRUE(refusals.kept.empty());

  set_module_trial_program("/nonexistent/corvanta-module-trial");
  const std::vector<std::pair<int, std::string>> timed_out = failures;
  connect(progids);
  EXPECT_EQ(failures, timed_out);
  connect(progids, ModuleConnection::by_hand);
  set_module_trial_program(MODULE_TRIAL_PROGRAM);
  ASSERT_EQ(failures.size(), 5u);
  for (const auto& [slot, reason] : failures)
    EXPECT_NE(reason.find("could not be started"), std::string::npos) << reason;
}

// What the file itself causes is kept with the file's version beyond the run.
TEST_F(TrialLoad, ARefusalForWhatTheFileIsIsKeptWithItsVersion) {
  const std::string path = folder.filePath("libzeros.so").toStdString();
  write_bytes(path, zero_tail(image, 4 * 1024));
  registry.paths["Zeros"] = path;
  connect({"Zeros.Recorder"});
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_TRUE(refused_on_trial(failures[0].second)) << failures[0].second;
  std::string error;
  const std::string version = library_file_version(path, error)->text();
  ASSERT_EQ(refusals.kept.size(), 1u);
  EXPECT_EQ(refusals.kept.at(path + " (Recorder)").first, version);
  EXPECT_EQ(refusals.kept.at(path + " (Recorder)").second, failures[0].second);
}

// The next start finds the refusals kept for a file's version and tries nothing; a file whose
// version changed since is tried again.
TEST_F(TrialLoad, AKeptRefusalAnswersUntilTheFileChanges) {
  const std::string kept_path = folder.filePath("libkept.so").toStdString();
  const std::string changed_path = folder.filePath("libchanged.so").toStdString();
  std::string error;
  for (const std::string& path : {kept_path, changed_path}) {
    write_bytes(path, image);
    refusals.keep(path + " (Recorder)", library_file_version(path, error)->text(), "Refused before.");
  }
  registry.paths["Kept"] = kept_path;
  registry.paths["Changed"] = changed_path;
  write_bytes(changed_path, image + "x");
  set_module_trial_program("/nonexistent/corvanta-module-trial");
  connect({"Kept.Recorder", "Changed.Recorder"});
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].second, "Refused before.");
  EXPECT_NE(failures[1].second.find("could not be started"), std::string::npos) << failures[1].second;

  // A connection made by hand tries the library afresh.
  connect({"Kept.Recorder"}, ModuleConnection::by_hand);
  set_module_trial_program(MODULE_TRIAL_PROGRAM);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].second.find("could not be started"), std::string::npos) << failures[0].second;
}

}  // namespace
}  // namespace corvanta
