// The one file reader: a regular file is read whole up to its limit; anything else (a named
// pipe, a device, a folder, a socket, a link to one) is refused at once, and a file that grows
// while it is read stops at the limit.
#include "foundation/input_file.h"
#include "foundation/source_file_text.h"
#include "foundation/text_lines.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "odd_files.h"

namespace corvanta {
namespace {

namespace fs = std::filesystem;

class InputFileTest : public ::testing::Test {
 protected:
  fs::path folder = fs::temp_directory_path() / ("corvanta_in_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }

  fs::path make(const std::string& name, const std::string& content) {
    std::ofstream(folder / name, std::ios::binary) << content;
    return folder / name;
  }
};

TEST_F(InputFileTest, ReadsARegularFileAndALinkToOne) {
  const fs::path path = make("prog.asm", "LD A,1\r\n");
  fs::create_symlink(path, folder / "link.asm");
  for (const fs::path& read : {path, folder / "link.asm"}) {
    const InputFile file = read_input_file(read, 100);
    EXPECT_TRUE(file.ok()) << file.message;
    EXPECT_EQ(file.bytes, "LD A,1\r\n");
    EXPECT_EQ(file.size, 8u);
  }
  EXPECT_TRUE(read_input_file(make("empty.asm", ""), 100).ok());
}

TEST_F(InputFileTest, RefusesWhatIsNotARegularFileAtOnce) {
  OddFiles odd;
  for (const OddKind kind : all_odd_kinds) {
    const fs::path path = odd.make(kind, folder / ("odd" + std::to_string(static_cast<int>(kind))));
    for (const bool head : {false, true}) {
      InputFile file;
      EXPECT_TRUE(odd.returns_in_time([&] {
        file = head ? read_input_file_head(path, 1000) : read_input_file(path, 1000);
      })) << odd_kind_name(kind);
      EXPECT_EQ(file.fault, InputFileFault::not_regular) << odd_kind_name(kind);
      EXPECT_EQ(file.message, "The file \"" + path.string() + "\" is not a regular file.");
      EXPECT_TRUE(file.bytes.empty());
    }
  }
}

TEST_F(InputFileTest, AMissingFileNamesTheReason) {
  const InputFile file = read_input_file(folder / "gone.asm", 100);
  EXPECT_EQ(file.fault, InputFileFault::unreadable);
  EXPECT_EQ(file.message,
            "The file \"" + (folder / "gone.asm").string() + "\" could not be read. No such file or directory.");
}

// The system takes a name only up to a NUL byte: "a<NUL>b.asm" would read the file "a".
TEST_F(InputFileTest, ANameWithANulByteIsAMissingFile) {
  make("a", "LD A,1\r\n");
  const fs::path path = folder / std::string("a\0b.asm", 7);
  for (const bool head : {false, true}) {
    const InputFile file = head ? read_input_file_head(path, 100) : read_input_file(path, 100);
    EXPECT_EQ(file.fault, InputFileFault::unreadable);
    EXPECT_TRUE(file.bytes.empty());
    EXPECT_EQ(file.message, "The file \"" + path.string() + "\" could not be read. No such file or directory.");
  }
}

TEST_F(InputFileTest, AFileOverTheLimitIsRefusedOrCutToItsHead) {
  const fs::path path = make("big.obj", std::string(1025, 'x'));
  EXPECT_TRUE(read_input_file(path, 1025).ok());
  const InputFile refused = read_input_file(path, 1024);
  EXPECT_EQ(refused.fault, InputFileFault::too_large);
  EXPECT_EQ(refused.message, "The file \"" + path.string() + "\" is larger than 1 KB.");

  const InputFile head = read_input_file_head(path, 1024);
  EXPECT_TRUE(head.ok());
  EXPECT_EQ(head.bytes.size(), 1024u);
  EXPECT_TRUE(head.cut);
  EXPECT_EQ(head.size, 1025u);
  EXPECT_FALSE(read_input_file_head(path, 1025).cut);
}

// A file in /proc says it is empty and then gives its text: the limit holds for what is read,
// not only for the size the file had when it was opened.
TEST_F(InputFileTest, TheLimitHoldsForMoreThanTheFileSaidItHeld) {
  const InputFile whole = read_input_file("/proc/self/status", size_t{1} << 20);
  ASSERT_TRUE(whole.ok()) << whole.message;
  EXPECT_EQ(whole.size, 0u);
  EXPECT_FALSE(whole.bytes.empty());
  EXPECT_EQ(read_input_file("/proc/self/status", 16).fault, InputFileFault::too_large);
}

TEST_F(InputFileTest, AFileThatGrowsWhileItIsReadEndsAtTheLimit) {
  const fs::path path = folder / "growing.asm";
  constexpr size_t kLimit = 1 << 20;
  GrowingFile growing(path, std::string(1000, 'x') + "\n", 64 * kLimit);
  const InputFile file = read_input_file(path, kLimit);
  EXPECT_TRUE(file.ok() || file.fault == InputFileFault::too_large) << file.message;
  EXPECT_LE(file.bytes.size(), kLimit);
  const InputFile head = read_input_file_head(path, kLimit);
  EXPECT_TRUE(head.ok());
  EXPECT_LE(head.bytes.size(), kLimit);
}

// A file far under the byte bound made of short lines cost the assembler, the compiler and the
// editors gigabytes: a source or a listing is refused past its bound on lines too, however few
// bytes they take, and the message names the file and the bound.
TEST_F(InputFileTest, ASourceIsReadUpToItsBoundOnLines) {
  const std::string at_bound(source_line_limit, '\n');
  for (const std::string end : {"\n", "\r", "\r\n", "x"}) {
    const fs::path full = make("full.asm", at_bound);
    EXPECT_TRUE(read_source_file(full).ok());
    const fs::path over = make("over.asm", at_bound + end);
    const InputFile refused = read_source_file(over);
    EXPECT_EQ(refused.fault, InputFileFault::too_large) << end;
    EXPECT_TRUE(refused.bytes.empty());
    EXPECT_EQ(refused.message, "The file \"" + over.string() + "\" has more than 250,000 lines.");
  }
  std::filesystem::resize_file(make("big.asm", ""), source_file_limit + 1);  // sparse: costs no disk
  EXPECT_EQ(read_source_file(folder / "big.asm").message,
            "The file \"" + (folder / "big.asm").string() + "\" is larger than 64 MB.");
}

// A compiled program and a listing are made from sources at their bounds: they are read to
// bounds of their own, known by their first lines, and refused past those.
TEST_F(InputFileTest, FilesTheProgramMakesAreReadToTheirOwnBounds) {
  const std::string listing_head = std::string(45, '-') + "\r\n" + std::string(kListingTitle) + "\r\n";
  const struct {
    const char* name;
    std::string head;
    size_t lines;
  } cases[] = {
      {"compiled program", std::string(kCompiledProgramHeading) + " Corvanta\r\n", compiled_program_line_limit},
      {"listing", listing_head, listing_line_limit},
      {"source", "; Compiled\r\n", source_line_limit},
      {"title without its rule", std::string(kListingTitle) + "\r\n", source_line_limit},
  };
  for (const auto& c : cases) {
    const std::string at_bound = c.head + std::string(c.lines - count_text_lines(c.head), '\n');
    EXPECT_TRUE(read_source_file(make("full", at_bound)).ok()) << c.name;
    const fs::path over = make("over", at_bound + "x");
    EXPECT_EQ(read_source_file(over).message,
              "The file \"" + over.string() + "\" has more than " + line_limit_text(c.lines) + ".")
        << c.name;
  }
  EXPECT_GT(compiled_program_line_limit, 2 * (2 * source_line_limit));
  EXPECT_GT(listing_line_limit, 2 * compiled_program_line_limit);
}

// A UTF-16 text, in either byte order, with its byte order mark or without, is refused as a text
// that is not read, not for the lines its NUL bytes beside the line ends would make; NUL bytes of
// a text that is not UTF-16 are its characters.
TEST_F(InputFileTest, AUtf16TextIsRefusedAsSuch) {
  const auto utf16 = [](std::string_view text, bool big_endian, bool mark) {
    std::string bytes = mark ? (big_endian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char c : text) bytes += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
  };
  const std::string program = " ld a,1 ; caf\xE9\r\n halt\r\n";
  for (const bool big_endian : {false, true}) {
    for (const bool mark : {false, true}) {
      const fs::path path = make("wide.asm", utf16(program, big_endian, mark));
      const InputFile file = read_source_file(path);
      EXPECT_EQ(file.fault, InputFileFault::not_text) << big_endian << mark;
      EXPECT_EQ(file.message, "The file \"" + path.string() + "\" is a UTF-16 text, which Corvanta does not read.");
    }
  }
  for (const std::string& text : {std::string(4096, '\0'), std::string(" nop\0\r\n nop\r\n", 14),
                                  std::string("\0\0ab\r\n", 6), std::string("x\0", 2), std::string("a\0b\r\n", 5)}) {
    EXPECT_TRUE(read_source_file(make("nul.asm", text)).ok()) << testing::PrintToString(text);
  }
}

// The editors save a source's bookmarks and breakpoints in a last line of their own: a source
// at its bounds with a mark set could no longer be opened nor assembled. The bounds hold for the
// text before that line, which is read with it; a file over them is refused still.
TEST_F(InputFileTest, TheEditorsMarksLineIsNotCountedInTheBounds) {
  const std::string marks = "\r\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=1;breakpoints=2,3";
  const std::string lines(source_line_limit, '\n');
  const std::string bytes(source_file_limit, ';');
  const struct {
    std::string text;
    std::string refusal;  // "" when read
  } cases[] = {
      {lines + marks, ""},
      {std::string(source_line_limit - 1, '\r') + "x" + marks, ""},
      {bytes + marks, ""},
      {lines + "x" + marks, "has more than 250,000 lines."},
      {bytes + ";" + marks, "is larger than 64 MB."},
      // A marks line is the last line only; a line end after it ends it, as the assembler reads it.
      {lines + marks + "\n", ""},
      {lines + marks + "\nx", "has more than 250,000 lines."},
      {bytes + marks + "\nx", "is larger than 64 MB."},
      // Empty lines after it (an outside editor's) are the marks line's too.
      {lines + marks + "\r\n\r\n", ""},
      {bytes + marks + "\n\n\n", ""},
  };
  for (const auto& c : cases) {
    const fs::path path = make("marked.asm", c.text);
    const InputFile file = read_source_file(path);
    if (c.refusal.empty()) {
      EXPECT_TRUE(file.ok()) << file.message;
      EXPECT_EQ(file.bytes.size(), c.text.size());
    } else {
      EXPECT_EQ(file.message, "The file \"" + path.string() + "\" " + c.refusal);
    }
  }
}

// The bytes this process has read from files so far, as the system counts them.
uint64_t bytes_read_by_this_process() {
  std::ifstream io("/proc/self/io");
  for (std::string name; io >> name;) {
    uint64_t count = 0;
    io >> count;
    if (name == "rchar:") return count;
  }
  return 0;
}

// A listing holds no marks line: one past its bound, by a byte or by the room a source keeps for
// its marks line, is refused as it opens, its head alone read, by every reader; a source keeps
// that room, and one within it is read before it is refused for lacking the line.
TEST_F(InputFileTest, AListingPastItsBoundIsRefusedBeforeItIsRead) {
  const std::string listing_head = std::string(45, '-') + "\r\n" + std::string(kListingTitle) + "\r\n";
  const auto sparse = [this](const std::string& head, size_t size) {
    const fs::path path = make("sparse", head);
    fs::resize_file(path, size);  // no disk taken
    return path;
  };
  using Reader = std::function<InputFile(const fs::path&)>;
  const std::pair<const char*, Reader> readers[] = {
      {"whole", [](const fs::path& path) { return read_source_file(path); }},
      {"lines", [](const fs::path& path) { return read_source_lines(path, [](std::string_view) { return true; }); }},
      {"blocks",
       [](const fs::path& path) {
         SourceBlocks blocks(path);
         for (std::string block; blocks.next(block);) {}
         return blocks.result();
       }},
  };
  for (const auto& [name, read] : readers) {
    for (const size_t size : {listing_file_limit + 1, listing_file_limit + marks_line_room}) {
      const fs::path path = sparse(listing_head, size);
      const uint64_t before = bytes_read_by_this_process();
      const InputFile file = read(path);
      EXPECT_LT(bytes_read_by_this_process() - before, 4096U) << name << size;
      EXPECT_EQ(file.message, "The file \"" + path.string() + "\" is larger than 420 MB.") << name << size;
    }
  }
  const size_t within_room = source_file_limit + (size_t{1} << 20);
  const fs::path source = sparse("; a source\r\n", within_room);
  const uint64_t before = bytes_read_by_this_process();
  EXPECT_EQ(read_source_file(source).message, "The file \"" + source.string() + "\" is larger than 64 MB.");
  EXPECT_GE(bytes_read_by_this_process() - before, within_room);
}

// A source is also read a block of whole lines at a time, checked as it goes and once more at its
// end, where its marks line is: the blocks together are the file.
TEST_F(InputFileTest, ASourceIsReadInBlocksOfWholeLines) {
  const std::string marks = "\r\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=1";
  std::string text;
  const char* const ends[] = {"\r\n", "\n", "\r"};
  for (int n = 0; text.size() < 3 * source_block_bytes; ++n)
    text += std::string(static_cast<size_t>(n % 500), 'x') + ends[n % 3];
  // A line as long as a block, and the marks line last.
  text += std::string(source_block_bytes + 10, 'y') + "\r\n" + marks.substr(2);
  const fs::path path = make("blocks.asm", text);
  std::vector<std::string> blocks;
  SourceBlocks reading(path);
  for (std::string block; reading.next(block);) blocks.push_back(block);
  ASSERT_TRUE(reading.result().ok()) << reading.result().message;
  EXPECT_EQ(reading.result().size, text.size());
  ASSERT_GE(blocks.size(), 4u);
  std::string joined;
  for (size_t i = 0; i < blocks.size(); ++i) {
    joined += blocks[i];
    if (i + 1 == blocks.size()) break;
    EXPECT_TRUE(ends_with_line_end(blocks[i])) << "block " << i;
    // A CR LF stays in one block.
    EXPECT_FALSE(blocks[i].back() == '\r' && blocks[i + 1].front() == '\n') << "block " << i;
  }
  EXPECT_EQ(joined, text);
  EXPECT_TRUE(blocks.back().ends_with(marks)) << "the marks line and the line end before it come last";
  EXPECT_EQ(read_source_file(path).bytes, text);
}

// A marks line that begins a block of its own, empty lines after it, came in the last block
// without the line end before it: the block before ended in that line end, and the editors took
// the source for one with an empty last line and the marks line for source.
TEST_F(InputFileTest, TheMarksLineComesInTheLastBlockWithTheLineEndBeforeIt) {
  const std::string marked = "\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=1\r\n\r\n";
  std::string text;
  while (text.size() + 100 <= source_block_bytes) text += std::string(99, 'x') + "\n";
  text += std::string(source_block_bytes - text.size() - 1, 'x') + marked;
  std::vector<std::string> blocks;
  SourceBlocks reading(make("boundary.asm", text));
  for (std::string block; reading.next(block);) blocks.push_back(block);
  ASSERT_TRUE(reading.result().ok()) << reading.result().message;
  ASSERT_FALSE(blocks.empty());
  EXPECT_TRUE(blocks.back().ends_with(marked));
  EXPECT_EQ(find_marks_line(std::string_view(blocks.back())).source_end, blocks.back().size() - marked.size());
}

// Every read of a source, however small (an include of one line), took the room of a whole
// block, 8 MB filled before the read: the room follows what the file holds, and a file that holds
// more than it said when it was opened (as those in /proc do) is read whole all the same.
TEST_F(InputFileTest, ABlockTakesTheRoomTheFileNeeds) {
  const fs::path path = make("small.inc", "LD A,1\n");
  SourceBlocks reading(path);
  std::string block;
  ASSERT_TRUE(reading.next(block));
  EXPECT_EQ(block, "LD A,1\n");
  EXPECT_LT(block.capacity(), source_block_bytes / 8);
  const InputFile status = read_source_file("/proc/self/status");
  ASSERT_TRUE(status.ok()) << status.message;
  EXPECT_TRUE(status.bytes.starts_with("Name:")) << status.bytes;
  EXPECT_TRUE(ends_with_line_end(status.bytes));
}

// A file refused for its lines or its bytes is refused when its blocks are read too, also after
// some of them were handed over.
TEST_F(InputFileTest, ABlockReaderRefusesAsTheWholeReaderDoes) {
  const std::string lines(source_line_limit + 1, '\n');
  const std::string too_long = std::string(source_file_limit, ';') + "\r\n" + std::string(10, 'x');
  for (const std::string& text : {lines, too_long}) {
    const fs::path path = make("refused.asm", text);
    SourceBlocks reading(path);
    std::string block;
    while (reading.next(block)) {}
    EXPECT_FALSE(reading.result().ok());
    EXPECT_EQ(reading.result().message, read_source_file(path).message);
  }
}

TEST(CountTextLines, CountsLinesAsTheReadersCutThem) {
  const struct {
    std::string text;
    size_t lines;
  } cases[] = {
      {"", 0},     {"a", 1},        {"a\n", 1},      {"a\r\n", 1},     {"a\r", 1},    {"a\nb", 2},
      {"\n\r", 2}, {"\r\n\r\n", 2}, {"\r\r\n\n", 3}, {"a\r\nb\rc", 3}, {"\n\n\n", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(count_text_lines(c.text), c.lines) << testing::PrintToString(c.text);
  // Counting stops one line past the most asked for.
  EXPECT_EQ(count_text_lines(std::string(1000, '\n'), 10), 11u);
  EXPECT_EQ(count_text_lines("a\nb", 1), 2u);
}

TEST(LineLimitText, GroupsTheDigitsInThousands) {
  EXPECT_EQ(line_limit_text(500000), "500,000 lines");
  EXPECT_EQ(line_limit_text(1234567), "1,234,567 lines");
  EXPECT_EQ(line_limit_text(999), "999 lines");
  EXPECT_EQ(line_limit_text(1), "1 line");
}

TEST(SizeLimitText, SaysTheLimitInItsLargestWholeUnit) {
  EXPECT_EQ(size_limit_text(65536), "64 KB");
  EXPECT_EQ(size_limit_text(size_t{64} << 20), "64 MB");
  EXPECT_EQ(size_limit_text(1000), "1000 bytes");
  EXPECT_EQ(size_limit_text(1536), "1536 bytes");
}

}  // namespace
}  // namespace corvanta
