// The user's own folder for the socket and the locks: made for the user alone, and refused
// when it is a link or another user's.
#include "foundation/runtime_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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

}  // namespace
}  // namespace corvanta
