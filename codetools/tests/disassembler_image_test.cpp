// The Disassembler window's image: its load rules, the address answers and the saved names.
#include "codetools/disassembler_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace corvanta {
namespace {

std::string bytes_of(size_t n, char fill) { return std::string(n, fill); }

// Checks both sides of each size limit: an empty file and one byte over 64K are refused, exactly
// 64K is taken.
TEST(DisassemblerImage, BinaryLoadFromZeroTakesUpTo64K) {
  struct Case {
    size_t size;
    bool loaded;
    const char* message;
  };
  const Case cases[] = {
      {0, false, "The size of the selected file is zero."},
      {512, true, "Operation completed.\r\nTotal 512 (.5K) bytes loaded."},
      {65536, true, "Operation completed.\r\nTotal 65536 (64K) bytes loaded."},
      {65537, false, "The size of the selected file is greater than 64K."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    DisassemblerImage image;
    // The filler 0x55 and the size 3 stand for an earlier load. They differ from the file's 0x11
    // and from zero, so the checks below can tell kept, cleared and loaded bytes apart.
    image.disasm_memory.fill(0x55);
    image.disasm_size = 3;
    const DisassemblerLoad load = load_binary_image(image, bytes_of(c.size, '\x11'));
    EXPECT_EQ(load.loaded, c.loaded);
    EXPECT_EQ(load.message, c.message);
    // A refused file leaves the buffer alone; a loaded one starts from zeros.
    EXPECT_EQ(image.disasm_size, c.loaded ? static_cast<int32_t>(c.size) : 3);
    // The last cell shows which case happened: 0 after a shorter file, 0x11 when the file fills
    // all 65536 bytes, 0x55 after a refusal.
    EXPECT_EQ(image.disasm_memory[65535], c.loaded && c.size < 65536 ? 0 : c.loaded ? 0x11 : 0x55);
  }
}

TEST(DisassemblerImage, OffsetLoadsKeepEarlierFilesAndMustFit) {
  DisassemblerImage image;
  ASSERT_TRUE(load_binary_at_offset(image, "\x01\x02", 0x0000).loaded);
  ASSERT_TRUE(load_binary_at_offset(image, "\x03", 0x8000).loaded);
  EXPECT_EQ(image.disasm_memory[0], 1);
  EXPECT_EQ(image.disasm_memory[0x8000], 3);
  // The size is the end of the highest data, not the sum of the files: one byte at 0x8000 gives
  // 0x8001, gap included.
  EXPECT_EQ(image.disasm_size, 0x8001);
  // A later file lower down does not shrink the data.
  ASSERT_TRUE(load_binary_at_offset(image, "\x04", 0x0010).loaded);
  EXPECT_EQ(image.disasm_size, 0x8001);

  // 0xF000 plus 4096 is exactly 0x10000, the last fit; the 4097 bytes tried next are one too many.
  EXPECT_TRUE(load_binary_at_offset(image, bytes_of(4096, 'x'), 0xF000).loaded);
  EXPECT_EQ(image.disasm_size, 65536);
  DisassemblerImage untouched;
  const DisassemblerLoad too_far = load_binary_at_offset(untouched, bytes_of(4097, 'x'), 0xF000);
  EXPECT_FALSE(too_far.loaded);
  EXPECT_TRUE(too_far.critical);
  EXPECT_EQ(too_far.message, "The selected file can not fit in 64K memory with the selected offset.");
  EXPECT_EQ(untouched.disasm_size, 0);
  EXPECT_EQ(untouched.disasm_memory[0xF000], 0);
  // The extreme offsets matter because adding a file size to INT32_MAX would overflow a 32-bit
  // sum.
  for (const int32_t outside : {-1, INT32_MIN, INT32_MAX})
    EXPECT_FALSE(load_binary_at_offset(untouched, "\x01", outside).loaded) << outside;
  EXPECT_EQ(load_binary_at_offset(untouched, "", 0).message, "The size of the selected file is zero.");
}

TEST(DisassemblerImage, HexLoadReplacesTheImageOrKeepsItOnAFault) {
  const auto folder = std::filesystem::temp_directory_path() / "corvanta-disasm-image-test";
  std::filesystem::create_directories(folder);
  const auto good = folder / "good.hex";
  const auto bad = folder / "bad.hex";
  // The record puts 01 02 03 at 8000. Its bytes 03+80+00+00+01+02+03 add up to 89 hex, and the
  // checksum 77 brings the total to 100, a low byte of zero. The temporary stream closes at the
  // end of the statement, so the file is complete before it is loaded.
  std::ofstream(good) << ":0380000001020377\r\n:00000001FF\r\n";
  // Same record with checksum 00, which no longer sums to zero.
  std::ofstream(bad) << ":0380000001020300\r\n:00000001FF\r\n";
  DisassemblerImage image;
  // A stale byte outside the record, which a successful load has to clear.
  image.disasm_memory[5] = 9;
  const DisassemblerLoad load = load_hex_image(image, good);
  EXPECT_TRUE(load.loaded);
  // 32771 is 0x8003, counted from address 0 to the last byte loaded; divided by 1024 it rounds to
  // 32.0.
  EXPECT_EQ(load.message, "Operation completed.\r\nTotal 32771 (32.0K) bytes loaded.");
  EXPECT_EQ(image.disasm_size, 0x8003);
  EXPECT_EQ(image.disasm_memory[0x8002], 3);
  EXPECT_EQ(image.disasm_memory[5], 0);
  // The image still holds the good file here, so the size and byte checked after this show that a
  // fault in the file replaces nothing.
  const DisassemblerLoad refused = load_hex_image(image, bad);
  EXPECT_FALSE(refused.loaded);
  EXPECT_FALSE(refused.message.empty());
  EXPECT_EQ(image.disasm_size, 0x8003);
  EXPECT_EQ(image.disasm_memory[0x8002], 3);
  std::filesystem::remove_all(folder);
}

TEST(DisassemblerImage, AddressAnswers) {
  // Answers are read as hex in either letter case, without a prefix.
  const std::pair<const char*, int32_t> valid[] = {
      {"1", 1}, {"8000", 0x8000}, {"f000", 0xF000}, {"0", 0}, {"aB", 0xAB}};
  for (const auto& [answer, address] : valid) EXPECT_EQ(entered_disassembler_address(answer), address) << answer;
  // "10000" is one past the highest address FFFF; the others hold a character that is not a hex
  // digit.
  for (const char* answer : {"XYZ", "10000", "-1", "1 2", "0x10"}) {
    EXPECT_FALSE(entered_disassembler_address(answer)) << answer;
  }
}

TEST(DisassemblerImage, SaveNamesTakeTheLayoutsExtension) {
  // The flag picks ".asm" when true and ".lst" when false. That extension is matched in any case
  // and written in lower case, while a different one is kept as part of the name, so "prog.lst"
  // saved as source becomes "prog.lst.asm".
  const std::tuple<const char*, bool, const char*> names[] = {
      {"/d/listing.LST", false, "/d/listing.lst"},
      {"/d/prog.txt", false, "/d/prog.txt.lst"},
      {"/d/prog", true, "/d/prog.asm"},
      {"/d/prog.Asm", true, "/d/prog.asm"},
      {"/d/prog.lst", true, "/d/prog.lst.asm"},
  };
  for (const auto& [chosen, source, saved] : names) EXPECT_EQ(listing_save_path(chosen, source), saved) << chosen;
  // With nothing before the dot there is no name to save under, whether or not the extension is
  // the layout's own.
  EXPECT_FALSE(listing_save_path("/d/.x", false));
  EXPECT_FALSE(listing_save_path("/d/.asm", true));
}

}  // namespace
}  // namespace corvanta
