// The Simulation Log Viewer's .log files: saved and read back, broken and odd files, the row
// limit, a failed save, and the Viewer's read of a text file's head.
#include "debugging/log_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "debugging/text_file_head.h"
#include "foundation/output_file.h"
#include "foundation/tests/full_disk.h"
#include "foundation/tests/odd_files.h"
#include "foundation/tests/test_scratch_folder.h"

namespace corvanta {
namespace {

// Rows travel from a LogRowStore through log_file_text and write_file_atomically to disk, and back
// through read_log_file, while read_text_file_head is tried on the same kinds of file. Tests on
// the fixture work in a scratch folder that SetUp makes and TearDown deletes with everything in
// it. Each row comes from row(n), the number filled up with 'r' to log_row_length, so rows differ
// and have the exact length the reader demands. A refused read must also leave its store empty,
// which is why some stores hold rows before the call.
std::string row(int32_t n) {
  std::string text = std::to_string(n);
  text.resize(log_row_length, 'r');
  return text;
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_scratch_folder("corvanta_logfile_");
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // Binary mode keeps "\r\n" and a lone "\r" as given. The stream is a temporary, so it is flushed
  // and closed at the end of its statement, before the path goes to a reader.
  std::filesystem::path write(const std::string& name, const std::string& content) {
    std::ofstream(folder_ / name, std::ios::binary) << content;
    return folder_ / name;
  }
  std::string read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  std::filesystem::path folder_;
};

TEST_F(LogFileTest, SavedRowsReadBack) {
  LogRowStore store;
  for (int32_t n = 1; n <= 3; ++n) store.append(row(n), true);
  const auto path = folder_ / "run.log";
  // An empty string means that the write succeeded; a failure returns its message.
  EXPECT_EQ(write_file_atomically(path, log_file_text(store)), "");
  EXPECT_EQ(read(path), row(1) + "\r\n" + row(2) + "\r\n" + row(3) + "\r\n");
  LogRowStore again;
  EXPECT_EQ(read_log_file(path, again, false), LogFileRead::loaded);
  ASSERT_EQ(again.log_row_count(), 3);
  EXPECT_EQ(again.row(3), row(3));
  // The rows were stored as coloured, but the file holds only their text and line ends, so the
  // third argument of read_log_file decides the colour state of what is loaded.
  EXPECT_FALSE(again.coloured(1));
}

TEST_F(LogFileTest, LineEndsAndBrokenFiles) {
  // A corrupted file is refused with its first line that is no row.
  struct Case {
    const char* name;
    std::string content;
    LogFileRead result;
    // Rows in the store after the read: a refused file leaves none, even where good rows come
    // before the bad line.
    int32_t rows;
    std::string refusal;
  };
  const Case cases[] = {
      {"empty", "", LogFileRead::loaded, 0, ""},
      {"lf", row(1) + "\n" + row(2) + "\n", LogFileRead::loaded, 2, ""},
      {"cr", row(1) + "\r" + row(2) + "\r", LogFileRead::loaded, 2, ""},
      {"no final line end", row(1) + "\r\n" + row(2), LogFileRead::loaded, 2, ""},
      {"blank last line", row(1) + "\r\n\r\n", LogFileRead::corrupted, 0,
       "line 2 holds 0 characters, where every row of a log holds 105."},
      {"short line", row(1) + "\r\n" + row(2).substr(1) + "\r\n", LogFileRead::corrupted, 0,
       "line 2 holds 104 characters, where every row of a log holds 105."},
      {"a row of 65,536 bytes", row(1) + "\r\n" + row(2) + "\r\n" + std::string(65'536, 'x') + "\r\n",
       LogFileRead::corrupted, 0, "line 3 holds 65536 characters, where every row of a log holds 105."},
      // The simulation's own log.txt is no damaged log file.
      {"log.txt",
       "Simulation started at 17.12.2026 10:00:00.\r\n" + std::string(log_header_text) + "\r\n\r\n" + row(1) + "\r\n",
       LogFileRead::simulation_log, 0, ""},
      // A row is a row, whatever it says.
      {"row like log.txt's start", ("Simulation started at " + row(1)).substr(0, 105) + "\r\n", LogFileRead::loaded, 1,
       ""},
  };
  for (const Case& c : cases) {
    LogRowStore store;
    std::string refusal;
    EXPECT_EQ(read_log_file(write("case.log", c.content), store, true, &refusal), c.result) << c.name;
    EXPECT_EQ(store.log_row_count(), c.rows) << c.name;
    EXPECT_EQ(refusal, c.refusal) << c.name;
  }
  LogRowStore store;
  EXPECT_EQ(read_log_file(folder_ / "missing.log", store, true), LogFileRead::unreadable);
}

TEST_F(LogFileTest, AtMost450000Rows) {
  std::string content;
  // Room for one row more than the limit, each with its 2 bytes of line end, so the loop and the
  // extra row below never reallocate the text.
  content.reserve(static_cast<size_t>(log_row_limit + 1) * (log_row_length + 2));
  for (int32_t n = 0; n < log_row_limit; ++n) content += row(n) + "\r\n";
  LogRowStore store;
  EXPECT_EQ(read_log_file(write("full.log", content), store, true), LogFileRead::loaded);
  EXPECT_EQ(store.log_row_count(), log_row_limit);
  content += row(0) + "\r\n";
  // The store still holds the full load from the read before, so the count of 0 below shows that a
  // refusal empties it.
  EXPECT_EQ(read_log_file(write("over.log", content), store, true), LogFileRead::too_large);
  EXPECT_EQ(store.log_row_count(), 0);
}

TEST_F(LogFileTest, FailedSaveKeepsTheOldFile) {
  const auto path = write("kept.log", "old");
  LogRowStore store;
  store.append(row(1), true);
  // Made only after "old" is on disk, since the setup itself needs a working write.
  FullDisk full;
  EXPECT_NE(write_file_atomically(path, log_file_text(store)), "");
  EXPECT_EQ(read(path), "old");
}

// A named pipe picked in Select Log File hung the program; /dev/zero filled memory.
TEST_F(LogFileTest, OddFilesAreRefusedAtOnce) {
  OddFiles odd;
  for (const OddKind kind : all_odd_kinds) {
    const auto path = odd.make(kind, folder_ / (std::to_string(static_cast<int>(kind)) + ".log"));
    LogRowStore store;
    // A row put in beforehand makes the count of 0 below prove that the refused read cleared the
    // store.
    store.append(row(1), true);
    std::string refusal;
    // Starts as the opposite of the expected result, so a read that never assigned it would fail
    // the check.
    LogFileRead read = LogFileRead::loaded;
    TextFileHead head;
    // Both readers run inside the timed call and hand their results out by reference.
    EXPECT_TRUE(odd.returns_in_time([&] {
      read = read_log_file(path, store, true, &refusal);
      head = read_text_file_head(path, 1000);
    })) << odd_kind_name(kind);
    EXPECT_EQ(read, LogFileRead::unreadable);
    EXPECT_EQ(store.log_row_count(), 0);
    EXPECT_EQ(refusal, "The file \"" + path.string() + "\" is not a regular file.");
    EXPECT_FALSE(head.readable);
    EXPECT_EQ(head.refusal, refusal);
  }
}

TEST_F(LogFileTest, AGrowingFileIsReadInPartOrRefused) {
  const auto path = folder_ / "grow.log";
  GrowingFile growing(path, row(1) + "\r\n", size_t{64} << 20);
  LogRowStore store;
  const LogFileRead read = read_log_file(path, store, true);
  // How far the file has grown when the read meets its end depends on timing, so three results are
  // accepted; unreadable and simulation_log are not.
  EXPECT_TRUE(read == LogFileRead::loaded || read == LogFileRead::corrupted || read == LogFileRead::too_large);
  const TextFileHead head = read_text_file_head(path, 4096);
  EXPECT_TRUE(head.readable);
  // The limit of 4096 counts bytes of the file; the 200 leave room for the closing note that a cut
  // text carries.
  EXPECT_LE(head.text.size(), 4096u + 200);
}

TEST(LogFileName, ExtensionIsLogOnce) {
  // The extension is recognised in either letter case and written as ".log"; another extension is
  // kept with ".log" after it, and a doubled one is not shortened.
  const std::pair<const char*, const char*> cases[] = {
      {"run", "run.log"}, {"run.LOG", "run.log"}, {"run.txt", "run.txt.log"}, {"run.log.log", "run.log.log"}};
  for (const auto& [chosen, saved] : cases) EXPECT_EQ(log_file_name(chosen), saved) << chosen;
}

TEST_F(LogFileTest, TextHeadStopsAtTheLimitAndSaysSo) {
  const auto path = write("log.txt", std::string(3000, 'x'));
  const TextFileHead whole = read_text_file_head(path, 4096);
  EXPECT_TRUE(whole.readable);
  EXPECT_EQ(whole.text, std::string(3000, 'x'));
  const TextFileHead head = read_text_file_head(path, 1024);
  // The 3000 bytes hold no line end, so the cut falls at the limit itself and the note starts on a
  // new line.
  EXPECT_TRUE(head.text.starts_with(std::string(1024, 'x') + "\r\n"));
  EXPECT_NE(head.text.find(path.string()), std::string::npos);
  EXPECT_NE(head.text.find("1024 of the 3000 bytes"), std::string::npos);
  EXPECT_FALSE(read_text_file_head(folder_ / "none.txt", 1024).readable);
  // Rows end with the last one that fits whole.
  const auto rows = write("rows.txt", std::string(99, 'r') + "\r\n" + std::string(99, 's') + "\r\n");
  // A row takes 99 + 2 = 101 bytes, so the limit of 150 falls inside the second row and the text
  // goes back to 101. The note's own "\r\n" follows that of the row.
  const TextFileHead first_row = read_text_file_head(rows, 150);
  EXPECT_TRUE(first_row.text.starts_with(std::string(99, 'r') + "\r\n\r\n[The first 101 of the 202 bytes"))
      << first_row.text;
  const auto mac_rows = write("mac.txt", std::string(99, 'r') + "\r" + std::string(99, 's') + "\r");
  // With a lone "\r" a row takes 100 bytes, so the cut goes back to 100 of 200.
  const TextFileHead first_mac_row = read_text_file_head(mac_rows, 150);
  EXPECT_TRUE(first_mac_row.text.starts_with(std::string(99, 'r') + "\r\r\n[The first 100 of the 200 bytes"))
      << first_mac_row.text;
}

}  // namespace
}  // namespace corvanta
