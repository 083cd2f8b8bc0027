// TAP files and the tape buffer: a file loaded and saved again by the ROM's traps comes back
// byte for byte; damaged, large and unwritable files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/machine_state.h"
#include "foundation/tests/full_disk.h"
#include "foundation/tests/odd_files.h"
#include "peripherals/tap_file.h"

namespace corvanta {
namespace {

namespace fs = std::filesystem;

// The tests write TAP bytes into a folder of their own, load them into a tape buffer or fill one
// by hand, and compare what saving gives back.
class TapFile : public ::testing::Test {
 protected:
  // The process id keeps test programs running at the same time out of each other's folders, which
  // matters because TearDown deletes the whole folder.
  fs::path folder = fs::temp_directory_path() / ("corvanta_tap_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }

  std::string write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const fs::path path = folder / name;
    // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
    // closed before its path is handed out.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path.string();
  }
  static std::vector<uint8_t> read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Two blocks: a 19-byte header and a block of `data` bytes (flag and checksum included).
  static std::vector<uint8_t> image(size_t data) {
    std::vector<uint8_t> out = {19, 0};
    for (int i = 0; i < 19; ++i) out.push_back(static_cast<uint8_t>(i * 7));
    // The length goes low byte first: 6914 is 1B02h and is written as 02h, 1Bh. Two bytes hold at
    // most 65535, so data must not be larger.
    out.push_back(static_cast<uint8_t>(data));
    out.push_back(static_cast<uint8_t>(data >> 8));
    for (size_t i = 0; i < data; ++i) out.push_back(static_cast<uint8_t>(i * 13 + 1));
    return out;
  }
};

TEST_F(TapFile, LoadedFileSavedByTheRomTrapsGivesTheSameBytes) {
  const std::vector<uint8_t> original = image(6914);
  ZxState zx;
  const TapLoad loaded = load_tap_file(write("in.tap", original), zx.tape);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  // tape_end is the index of the last byte, hence the + 1. The buffer holds 19 + 6914 = 6933
  // bytes; the two length fields of the file aren't counted.
  EXPECT_EQ(zx.tape.tape_end + 1, 6933);
  EXPECT_EQ(tape_label(TapeCaption::loading, zx.tape).caption, "Loading tape... (6933 bytes left in buffer)");

  // The ROM saves what it loaded: SAVE starts at 0984h, each block gives its DE at 04C2h and
  // its bytes in L at 050Bh.
  const std::vector<uint8_t> blocks(zx.tape.tape_buffer.begin(), zx.tape.tape_buffer.begin() + zx.tape.tape_end + 1);
  auto m = std::make_unique<Machine>();
  // Only the step services run here, no instruction: the program counter tells them which ROM
  // routine has been reached.
  const auto trap = [&](uint16_t pc) {
    m->reg_pc = pc;
    return zx_step_services(*m, zx);
  };
  trap(0x0984);
  size_t at = 0;
  for (size_t length : {size_t{19}, size_t{6914}}) {
    // DE counts neither the flag nor the checksum byte, so the blocks of 19 and 6914 bytes are
    // announced as 17 and 6912.
    m->set_de(static_cast<unsigned>(length - 2));
    trap(0x04C2);
    for (size_t i = 0; i < length; ++i) {
      // The index runs on from the first block into the second, since the buffer keeps them back
      // to back.
      m->reg_l = blocks[at++];
      trap(0x050B);
    }
  }
  EXPECT_EQ(tape_label(TapeCaption::saving, zx.tape).caption, "Saving tape... (6933 bytes in buffer)");
  const std::string out = (folder / "out.tap").string();
  EXPECT_EQ(save_tap_file(out, zx.tape), "");
  // Equal bytes mean that saving put back both length fields, which it can only know from the DE
  // values given at 04C2h.
  EXPECT_EQ(read(out), original);
}

TEST_F(TapFile, FileEndingInsideABlockIsRefusedAndTheTapeKept) {
  ZxTape tape;
  tape.append(0x55);
  std::vector<uint8_t> damaged = image(100);
  // The second length field still says 100, but 99 bytes follow. The other case, a single 13h,
  // ends inside the length field itself.
  damaged.resize(damaged.size() - 1);
  for (const std::vector<uint8_t>& bytes : {damaged, std::vector<uint8_t>{0x13}}) {
    const TapLoad result = load_tap_file(write("bad.tap", bytes), tape);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("ends inside"), std::string::npos) << result.error;
    EXPECT_EQ(tape.tape_end, 0);
    EXPECT_EQ(tape.tape_buffer[0], 0x55);
  }
  EXPECT_FALSE(load_tap_file((folder / "missing.tap").string(), tape).ok);
}

TEST_F(TapFile, EmptyAndLargeFilesLoad) {
  ZxTape tape;
  ASSERT_TRUE(load_tap_file(write("empty.tap", {}), tape).ok);
  // With tape_end as the last index, -1 stands for no bytes.
  EXPECT_EQ(tape.tape_end, -1);
  // Larger than the 60,001 bytes a fixed buffer would hold.
  ASSERT_TRUE(load_tap_file(write("big.tap", image(65000)), tape).ok);
  EXPECT_EQ(tape.tape_end + 1, 19 + 65000);
  // The first byte of the pattern is 0 * 7 = 0, and after taking it tape_position is the index of
  // that byte.
  EXPECT_EQ(tape.take(), 0);
  EXPECT_EQ(tape.tape_position, 0);
}

TEST_F(TapFile, SavingOverALongerFileLeavesNoOldTail) {
  const std::string path = write("old.tap", std::vector<uint8_t>(5000, 0xAA));
  ZxTape tape;
  // No trap announced a block here, and the file gets exactly these five bytes. The leading 3, 0
  // already reads as the length of the three that follow.
  for (uint8_t byte : {3, 0, 0xFF, 1, 0xFE}) tape.append(byte);
  EXPECT_EQ(save_tap_file(path, tape), "");
  EXPECT_EQ(read(path), (std::vector<uint8_t>{3, 0, 0xFF, 1, 0xFE}));
  EXPECT_FALSE(fs::exists(path + ".tmp~"));
}

TEST_F(TapFile, TapeWithABlockTooLongForALengthFieldIsNotSaved) {
  const std::string path = write("old.tap", {9, 9});
  ZxState zx;
  auto m = std::make_unique<Machine>();
  m->reg_pc = 0x0984;
  zx_step_services(*m, zx);
  // With flag and checksum added, FFFEh makes a block of 65536 bytes, one more than a two-byte
  // length field can hold.
  m->set_de(0xFFFE);
  m->reg_pc = 0x04C2;
  zx_step_services(*m, zx);
  const std::string error = save_tap_file(path, zx.tape);
  EXPECT_NE(error.find("65536 bytes"), std::string::npos) << error;
  EXPECT_EQ(error, oversized_block_message(zx.tape));
  EXPECT_EQ(read(path), (std::vector<uint8_t>{9, 9}));
}

TEST_F(TapFile, UnwritableFileIsReportedAndTheOldOneKept) {
  ZxTape tape;
  tape.append(1);
  EXPECT_NE(save_tap_file((folder / "no" / "such" / "folder.tap").string(), tape), "");
  const std::string existing = write("keep.tap", {9, 9});
  {
    // The full disk lasts only for this block, so the old file is read back after it has ended.
    FullDisk full;
    EXPECT_NE(save_tap_file(existing, tape), "");
  }
  EXPECT_EQ(read(existing), (std::vector<uint8_t>{9, 9}));
}

// A named pipe picked as the tape hung the program, /dev/zero filled memory; the tape is kept.
TEST_F(TapFile, WhatIsNotARegularFileIsRefusedAtOnceAndTheTapeKept) {
  OddFiles odd;
  ZxTape tape;
  tape.append(7);
  for (const OddKind kind : all_odd_kinds) {
    // The number of the kind goes into the name, so each odd file gets a path of its own.
    const fs::path path = odd.make(kind, folder / (std::to_string(static_cast<int>(kind)) + ".tap"));
    TapLoad load;
    EXPECT_TRUE(odd.returns_in_time([&] { load = load_tap_file(path.string(), tape); })) << odd_kind_name(kind);
    EXPECT_FALSE(load.ok);
    EXPECT_EQ(load.error, "The file \"" + path.string() + "\" is not a regular file.");
    EXPECT_EQ(tape.tape_end, 0);
  }
}

TEST_F(TapFile, AGrowingFileIsReadInPartOrRefused) {
  const fs::path path = folder / "grow.tap";
  // The file starts as one complete block of two bytes and may grow to 24 MiB. How much of it a
  // load sees depends on timing, so both outcomes pass, but a refusal must give a reason.
  GrowingFile growing(path, std::string{2, 0, 0x00, 0x00}, size_t{24} << 20);
  ZxTape tape;
  const TapLoad load = load_tap_file(path.string(), tape);
  if (!load.ok) {
    EXPECT_FALSE(load.error.empty());
  }
}

}  // namespace
}  // namespace corvanta
