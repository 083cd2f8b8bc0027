// Save Memory's files: the top of memory, the HEX records written, the saved name and its
// extension, a file that loads back.
#include "mainwindow/memory_file_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "foundation/output_file.h"
#include "mainwindow/program_loader.h"
#include "programfiles/tests/hex_records.h"
#include "programfiles/tests/temp_folder.h"

namespace corvanta {
namespace {

using Memory = std::array<uint8_t, address_space_size>;

// Cells not listed stay zero because the array is value-initialised first. Addresses index it
// unchecked, so they must lie below address_space_size.
Memory memory_with(const std::map<int32_t, uint8_t>& cells) {
  Memory memory{};
  for (auto [address, value] : cells) memory[address] = value;
  return memory;
}

// An all-zero memory gives -1, so top + 1 is still the number of cells up to the top: 0 there, 6
// when only cell 5 is set.
TEST(MemoryTop, IsTheHighestNonZeroCell) {
  EXPECT_EQ(memory_top(Memory{}), -1);
  EXPECT_EQ(memory_top(memory_with({{5, 1}})), 5);
  EXPECT_EQ(memory_top(memory_with({{0, 9}, {0x1234, 1}})), 0x1234);
  EXPECT_EQ(memory_top(memory_with({{0xFFFF, 0x80}})), 0xFFFF);
}

// The text given to record is byte count, address, type and data, without the checksum. With cells
// 0 and 30h set, the all-zero blocks at 10h and 20h get no record, and the last record ends after
// one byte instead of being padded to 16.
TEST(IntelHexFileText, WritesRecordsUpToTheTopAndSkipsZeroBlocks) {
  const struct {
    const char* what;
    std::map<int32_t, uint8_t> cells;
    std::string expected;
  } cases[] = {
      {"one byte at 0005h", {{5, 1}}, record("06000000000000000001") + "\r\n"},
      {"zero gap 0010h-002Fh",
       {{0, 0xAA}, {0x30, 0xBB}},
       record("10000000AA000000000000000000000000000000") + "\r\n" + record("01003000BB") + "\r\n"},
      {"a zero block before the top is still written when it is the last one",
       {{0x0F, 0x11}, {0x10, 0}, {0x11, 0x22}},
       record("1000000000000000000000000000000000000011") + "\r\n" + record("020010000022") + "\r\n"},
  };
  for (const auto& c : cases) {
    const Memory memory = memory_with(c.cells);
    EXPECT_EQ(intel_hex_file_text(memory, memory_top(memory)), c.expected + end_record + "\r\n") << c.what;
  }
}

// The block at FFF0h is 15 zero bytes (30 digits), then 42h. The next block would start at 10000h,
// which does not fit in 16 bits, yet the end record must still follow.
TEST(IntelHexFileText, TheLastRecordEndsAtFFFFh) {
  Memory memory{};
  memory[0xFFFF] = 0x42;
  const std::string text = intel_hex_file_text(memory, 0xFFFF);
  EXPECT_EQ(text, record("10FFF000" + std::string(30, '0') + "42") + "\r\n" + end_record + "\r\n");
}

// The chosen format's own extension is replaced in any case by the lower-case one; another
// extension stays part of the name, so prog.obj saved as HEX becomes prog.obj.hex.
TEST(SaveMemoryTarget, ReplacesOrAppendsTheFormatsExtension) {
  const struct {
    const char* chosen;
    int32_t filter;
    const char* name;
    bool hex;
  } cases[] = {
      {"prog.bin", 3, "prog.bin.obj", false}, {"PROG.OBJ", 1, "PROG.obj", false},
      {"prog", 1, "prog.obj", false},         {"Prog.HEX", 2, "Prog.hex", true},
      {"prog.obj", 2, "prog.obj.hex", true},  {"prog.hex", 1, "prog.hex.obj", false},
  };
  for (const auto& c : cases) {
    const SaveTarget target = save_memory_target(c.chosen, c.filter);
    EXPECT_EQ(target.name, c.name) << c.chosen;
    EXPECT_EQ(target.hex, c.hex) << c.chosen;
  }
}

// The second argument is the index returned when the extension is neither .obj nor .hex.
TEST(FilterIndexOfName, FollowsTheExtension) {
  EXPECT_EQ(filter_index_of_name("a.OBJ", 3), 1);
  EXPECT_EQ(filter_index_of_name("a.Hex", 1), 2);
  EXPECT_EQ(filter_index_of_name("a.bin", 3), 3);
}

// Saved files read back by the loader hold exactly the memory they were written from.
TEST(SavedMemory, LoadsBackByteForByte) {
  const std::map<int32_t, uint8_t> layouts[] = {
      {{5, 1}},
      {{0, 0xC3}, {1, 0x00}, {2, 0x80}, {0x8000, 0x76}, {0x8001, 0xFF}},
      {{0x20, 7}, {0xFFFF, 0x80}},
  };
  TempFolder folder;
  for (const auto& cells : layouts) {
    const Memory memory = memory_with(cells);
    const int32_t top = memory_top(memory);
    for (const bool hex : {false, true}) {
      const auto path = folder.path() / (hex ? "saved.hex" : "saved.obj");
      ASSERT_EQ(write_file_atomically(path, hex ? intel_hex_file_text(memory, top) : object_file_bytes(memory, top)),
                "");
      Memory loaded;
      // HEX files leave out zero blocks, so the loader itself has to put zeros there; a gap it
      // left alone would still hold EEh and fail the comparison.
      loaded.fill(0xEE);
      ProgramLoaderState state;
      IntelHexImage image;
      const ProgramLoad load = load_program_file(path, loaded, state, image);
      ASSERT_EQ(load.failure, LoadFailure::none) << load.message;
      EXPECT_EQ(state.program_size, top + 1);
      EXPECT_TRUE(std::equal(memory.begin(), memory.begin() + top + 1, loaded.begin())) << path;
    }
  }
}

}  // namespace
}  // namespace corvanta
