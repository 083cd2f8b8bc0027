// What stands at the settings file's and its lock's names: what a lock left behind cannot be
// goes, a lock its reader can read and one still being written stay, and what cannot be taken
// away is named in the message; a settings file far larger than any real one is refused unread.
#include "foundation/settings_file_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "odd_files.h"
#include "test_scratch_folder.h"

namespace corvanta {
namespace {

namespace fs = std::filesystem;

// Puts real files, links and folders into a scratch folder and checks what clear_settings_lock
// leaves at the lock's name and which settings files settings_file_refusal turns down. Both answer
// with a text: empty when nothing stands in the way, else the message for the user. Presence is
// asked through symlink_status, which does not follow links, so a link without its target still
// counts as something there.
bool something_at(const fs::path& path) { return fs::exists(fs::symlink_status(path)); }

class SettingsFileCheck : public ::testing::Test {
 protected:
  const fs::path folder = test_scratch_folder("corvanta_settings_check_");
  void SetUp() override { fs::create_directories(folder); }
  // remove_all deletes a link itself and not what it points to, so links out of the folder leave
  // their targets alone.
  void TearDown() override { fs::remove_all(folder); }
};

TEST_F(SettingsFileCheck, WhatTheLocksNameHolds) {
  struct Row {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool stays;
  };
  // The temporary stream closes at the end of the statement, so the content is in the file before
  // the lock is examined.
  const auto write = [](const fs::path& path, const char* content) {
    std::ofstream(path, std::ios::binary) << content;
  };
  const Row rows[] = {
      {"nothing", [](const fs::path&) {}, false},
      {"a lock its reader reads", [&](const fs::path& lock) { write(lock, "4242\ncorvanta\nhost\n"); }, true},
      {"an empty lock being written", [&](const fs::path& lock) { write(lock, ""); }, true},
      {"an empty lock left a minute ago",
       [&](const fs::path& lock) {
         write(lock, "");
         // Age is all that sets this row apart from the one before: the same empty file, written
         // just now, must stay.
         fs::last_write_time(lock, fs::file_time_type::clock::now() - std::chrono::minutes(1));
       },
       false},
      {"a process number alone", [&](const fs::path& lock) { write(lock, "4242"); }, false},
      {"text", [&](const fs::path& lock) { write(lock, "locked\n"); }, false},
      {"a link to a lock",
       [&](const fs::path& lock) {
         write(lock.string() + ".target", "4242\ncorvanta\nhost\n");
         // The target holds a lock that would stay under its own name; the link to it goes all the
         // same.
         fs::create_symlink(lock.string() + ".target", lock);
       },
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const fs::path lock = settings_lock_of(folder / "Corvanta.ini");
    row.make(lock);
    // The answer is empty whether the lock was cleared or left, so the next line has to look at
    // the disk.
    EXPECT_EQ(clear_settings_lock(lock), "");
    EXPECT_EQ(something_at(lock), row.stays);
    fs::remove(lock);
  }
}

TEST_F(SettingsFileCheck, AFolderAtTheLocksNameIsNamed) {
  const fs::path lock = folder / "Corvanta.ini.lock";
  fs::create_directory(lock);
  EXPECT_EQ(clear_settings_lock(lock),
            "Settings are not kept this session: a folder has the name of the settings "
            "file's lock, \"" +
                lock.string() + "\". Remove or rename that folder, then start the program again.");
  // The folder is empty, so a plain fs::remove would have deleted it; this catches a clearing that
  // tries.
  EXPECT_TRUE(fs::is_directory(lock));
}

TEST_F(SettingsFileCheck, OnlyARegularFileOrALinkToOneIsRead) {
  const fs::path file = folder / "Corvanta.ini";
  // No file yet is no refusal, unlike the dangling link below, where the name is taken.
  EXPECT_EQ(settings_file_refusal(file), "");
  std::ofstream(file) << "[General]\n";
  EXPECT_EQ(settings_file_refusal(file), "");
  const fs::path link = folder / "link.ini";
  fs::create_symlink(file, link);
  EXPECT_EQ(settings_file_refusal(link), "");
  const fs::path dangling = folder / "dangling.ini";
  fs::create_symlink("nowhere", dangling);
  EXPECT_EQ(settings_file_refusal(dangling), "Settings are not kept this session: the settings file \"" +
                                                 dangling.string() +
                                                 "\" is not a regular file. Remove or rename it, then start the "
                                                 "program again.");
  OddFiles odd;
  for (const OddKind kind : all_odd_kinds) {
    SCOPED_TRACE(odd_kind_name(kind));
    // The kind's number in the name keeps the odd files apart, since they all stand in the folder
    // together.
    const fs::path at = odd.make(kind, folder / ("odd" + std::to_string(static_cast<int>(kind)) + ".ini"));
    EXPECT_TRUE(settings_file_refusal(at).find("\"" + at.string() + "\"") != std::string::npos);
  }
}

TEST_F(SettingsFileCheck, AFileBeyondTheLimitIsRefusedByItsSize) {
  const fs::path file = folder / "Corvanta.ini";
  const fs::path link = folder / "link.ini";
  fs::create_symlink(file, link);
  const std::string refused = "Settings are not kept this session: the settings file \"" + file.string() +
                              "\" is larger than 1 MB. Remove or rename it, then start the program again.";
  struct Row {
    uintmax_t size;
    bool read;
  };
  // The limit itself is still read and one byte more is refused. The last size, 2 << 30 =
  // 2,147,483,648, is one more than a signed 32-bit number holds, so a size cut to that type would
  // show here.
  for (const Row row :
       {Row{settings_file_limit, true}, Row{settings_file_limit + 1, false}, Row{uintmax_t{2} << 30, false}}) {
    SCOPED_TRACE(row.size);
    // Opening empties the file left by the row before; resize_file then sets the length without
    // writing the content out.
    std::ofstream(file).close();
    fs::resize_file(file, row.size);
    EXPECT_EQ(settings_file_refusal(file), row.read ? "" : refused);
    EXPECT_EQ(settings_file_refusal(link).empty(), row.read);  // a link's target is measured
  }
}

}  // namespace
}  // namespace corvanta
