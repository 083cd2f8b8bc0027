// Whole lines to a file written in place: what was there stays, the lines follow in order, and
// a write that fails part way, as on a disk that fills up, leaves the file ending after its
// last whole line, with the system's reason.
#include "foundation/line_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "full_disk.h"

namespace corvanta {
namespace {

namespace fs = std::filesystem;

class LineWriterTest : public ::testing::Test {
 protected:
  fs::path file = fs::temp_directory_path() / ("corvanta_lines_" + std::to_string(::getpid()) + ".txt");
  void TearDown() override { fs::remove(file); }

  std::string read() const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  LineWriter open(const std::string& content, size_t held_bytes) {
    std::ofstream(file, std::ios::binary) << content;
    return LineWriter(::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC), held_bytes);
  }
};

TEST_F(LineWriterTest, LinesFollowWhatTheFileHeld) {
  for (const size_t held_bytes : {size_t{0}, size_t{8}, size_t{1 << 16}}) {
    SCOPED_TRACE(held_bytes);
    LineWriter lines = open("old\r\n", held_bytes);
    EXPECT_TRUE(lines.add("one\r\n"));
    EXPECT_TRUE(lines.add("two\r\nthree\r\n"));
    EXPECT_TRUE(lines.close());
    EXPECT_FALSE(lines.is_open());
    EXPECT_EQ(read(), "old\r\none\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(lines.reason(), "");
  }
}

// The disk here has room for `room` bytes of the file; the file held "old\r\n" before.
TEST_F(LineWriterTest, AWriteThatFailsPartWayEndsTheFileAfterItsLastWholeLine) {
  struct Case {
    const char* what;
    size_t held_bytes;
    rlim_t room;
    std::vector<std::string> added;
    size_t failing_add;  // the add that fails; added.size() for the close
    const char* left;
  };
  const Case cases[] = {
      {"a line written at once, cut inside", 0, 12, {"one\r\n", "three\r\n"}, 1, "old\r\none\r\n"},
      {"a line written at once, no room at all", 0, 5, {"one\r\n"}, 0, "old\r\n"},
      {"held lines, cut inside the second", 1 << 16, 14, {"one\r\n", "two\r\n", "three\r\n"}, 3, "old\r\none\r\n"},
      {"held lines, cut right after the first", 1 << 16, 10, {"one\r\n", "two\r\n"}, 2, "old\r\none\r\n"},
      {"held lines, cut inside the first", 1 << 16, 7, {"one\r\n", "two\r\n"}, 2, "old\r\n"},
      {"a full buffer cut while adding", 8, 14, {"one\r\n", "two\r\n", "three\r\n"}, 1, "old\r\none\r\n"},
      {"a full buffer written while adding, the rest cut at the close",
       8,
       15,
       {"one\r\n", "two\r\n", "three\r\n"},
       3,
       "old\r\none\r\ntwo\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LineWriter lines = open("old\r\n", c.held_bytes);
    {
      FullDisk full(c.room);
      for (size_t i = 0; i < c.added.size(); ++i) EXPECT_EQ(lines.add(c.added[i]), i < c.failing_add) << i;
      EXPECT_FALSE(lines.close());
    }
    EXPECT_EQ(lines.reason(), "File too large");
    EXPECT_FALSE(lines.is_open());
    EXPECT_EQ(read(), c.left);
  }
}

}  // namespace
}  // namespace corvanta
