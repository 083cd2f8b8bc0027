// The user's own folder for the socket and the locks: made for the user alone, refused when it
// is a link or another user's, and in the user's cache folder when the temporary one cannot hold
// it.
#include "foundation/runtime_folder.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundation/tests/runtime_folder_variables.h"

namespace corvanta {
namespace {

namespace fs = std::filesystem;

class PrivateFolder : public ::testing::Test {
 protected:
  fs::path folder = fs::temp_directory_path() / ("corvanta_private_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }

  static mode_t mode(const fs::path& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & 07777;
  }
};

TEST_F(PrivateFolder, IsMadeWithItsParentsForTheUserAlone) {
  const fs::path made = folder / "cache" / "corvanta";
  EXPECT_EQ(make_private_folder(made.string()), "");
  EXPECT_EQ(mode(made), 0700u);
  EXPECT_EQ(mode(folder / "cache"), 0700u);

  fs::create_directory(folder / "open");
  fs::permissions(folder / "open", fs::perms::all);
  EXPECT_EQ(make_private_folder((folder / "open").string()), "");
  EXPECT_EQ(mode(folder / "open"), 0700u);
}

TEST_F(PrivateFolder, ALinkOrAnotherUsersFolderIsRefused) {
  fs::create_directory(folder / "real");
  fs::create_directory_symlink(folder / "real", folder / "link");
  EXPECT_EQ(make_private_folder((folder / "link").string()),
            (folder / "link").string() + " is not a folder: Not a directory");
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  ASSERT_EQ(::chown((folder / "real").c_str(), 4242, 4242), 0);
  EXPECT_EQ(make_private_folder((folder / "real").string()), (folder / "real").string() + " belongs to another user");
}

// With no runtime folder set, the folder goes into the temporary one, made with it when that is
// missing, as long as it can be made there at all; for any reason it cannot, the user's cache
// folder takes it (a missing one below a link leading nowhere refused every start with "cannot
// make .../corvanta-<uid>: No such file or directory").
class RuntimeFolderFallback : public RuntimeFolderVariables {
 protected:
  fs::path temp = fs::temp_directory_path() / ("corvanta_fallback_" + std::to_string(::getpid()));
  const std::string in_cache = "/home/someone/.cache/corvanta";

  RuntimeFolderFallback() {
    fs::create_directories(temp);
    set("XDG_RUNTIME_DIR", nullptr);
    set("XDG_CACHE_HOME", nullptr);
    set("HOME", "/home/someone");
  }
  ~RuntimeFolderFallback() override { fs::remove_all(temp); }

  std::string chosen_below(const fs::path& temporary) {
    set("TMPDIR", temporary.c_str());
    return user_runtime_folder();
  }
};

TEST_F(RuntimeFolderFallback, AMissingTemporaryFolderIsUsedOnlyWhereItCanBeMade) {
  std::ofstream(temp / "file") << "x";
  fs::create_symlink(temp / "nowhere", temp / "dangling");
  fs::create_symlink(temp / "loop", temp / "loop");
  fs::create_directory(temp / "real");
  fs::create_directory_symlink(temp / "real", temp / "linked");
  struct Case {
    const char* what;
    fs::path temporary;
    bool made_there;
  };
  const Case cases[] = {
      {"missing, in a folder of the user", temp / "missing" / "deeper", true},
      {"missing, in a link to a folder", temp / "linked" / "deeper", true},
      {"a link leading nowhere", temp / "dangling", false},
      {"missing, below a link leading nowhere", temp / "dangling" / "deeper", false},
      {"missing, below a file", temp / "file" / "deeper", false},
      {"missing, below a link loop", temp / "loop" / "deeper", false},
      {"missing, a name too long", temp / std::string(300, 'n') / "deeper", false},
  };
  const std::string own = "corvanta-" + std::to_string(::geteuid());
  for (const Case& c : cases) {
    const std::string chosen = chosen_below(c.temporary);
    EXPECT_EQ(chosen, c.made_there ? (c.temporary / own).string() : in_cache) << c.what;
    if (c.made_there) {
      EXPECT_EQ(make_private_folder(chosen), "") << c.what;
    }
  }
}

TEST_F(RuntimeFolderFallback, AMissingTemporaryFolderBelowOneTheUserMayNotWriteFallsBack) {
  fs::permissions(temp, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
  fs::create_directory(temp / "locked");
  set("TMPDIR", (temp / "locked" / "deeper").c_str());
  EXPECT_EQ(as_one_who_may_not_write_in((temp / "locked").string()), in_cache);
}

// A full disk (here a memory disk with no inode left) lets the user write in the folder, yet
// the folder cannot be made there: it too sends the runtime folder to the cache. Only a process
// that may mount in a mount namespace of its own can make such a disk.
TEST_F(RuntimeFolderFallback, ATemporaryFolderOnAFullDiskFallsBack) {
  const fs::path full = temp / "full";
  fs::create_directory(full);
  const std::optional<std::string> chosen = chosen_in_a_child([&full] {
    set("TMPDIR", full.c_str());
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("none", full.c_str(), "tmpfs", 0, "nr_inodes=1,size=16k") == 0;
  });
  if (!chosen) GTEST_SKIP() << "this process may not mount a disk of its own";
  EXPECT_EQ(*chosen, in_cache);
}

}  // namespace
}  // namespace corvanta
