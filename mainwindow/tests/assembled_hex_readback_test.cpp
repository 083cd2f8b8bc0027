// The assembler's HEX output must load back through the program loader's reader as exactly the
// bytes of its object file: the two writers and the reader share one record format.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "assembler/assembler.h"
#include "assembler/error_list.h"
#include "programfiles/intel_hex_reader.h"

namespace corvanta {
namespace {

// Gives each test a folder of its own process, named by process id so that parallel runs do not
// share files, and an assembler whose settings live in memory.
class AssembledHexReadback : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("corvanta_hex_readback_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    // The tests pass bare file names, so the assembler learns the folder from this setting.
    host_.text_settings["Last Path 2"] = folder_.string();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Assembles the source and returns the object file's bytes.
  std::string assemble(const std::string& source) {
    // The temporary stream closes at the end of the statement, so the source is fully written
    // before the assembler reads it.
    std::ofstream(folder_ / "prog.asm", std::ios::binary) << source;
    int32_t mode = 1000;  // quiet
    assembler_.assemble_file("prog.asm", mode);
    // The call changes mode: 0 means success, and otherwise the error list is printed.
    EXPECT_EQ(mode, 0) << assembler_error_list_text(assembler_.asm_error_list);
    std::ifstream object(folder_ / "prog.obj", std::ios::binary);
    return {std::istreambuf_iterator<char>(object), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder_;
  MemoryAssemblerHost host_;
  // Declared after host_, which must exist before the assembler is built on it.
  Assembler assembler_{host_};
};

TEST_F(AssembledHexReadback, ImageEqualsTheObjectFile) {
  host_.number_settings["OBJ File Fill Value"] = 0;
  const std::string object = assemble(
      " LD HL,MSG\r\n LD B,5\r\nLOOP: LD A,(HL)\r\n OUT (1),A\r\n INC HL\r\n DJNZ LOOP\r\n HALT\r\n"
      " ORG 40h\r\nMSG: DB \"HELLO\",0FFh\r\n ORG 0FFF0h\r\n DW 1234h,0ABCDh\r\n DB 0FFh\r\n");
  // The last ORG is 0FFF0h, followed by two words and a byte: 0FFF0h + 5 = 0FFF5h.
  ASSERT_EQ(object.size(), 0xFFF5u);

  IntelHexImage image;
  const IntelHexRead read = load_intel_hex(folder_ / "prog.hex", image);
  ASSERT_EQ(read.fault, IntelHexFault::none) << read.message;
  EXPECT_EQ(read.end, 0xFFF5);
  for (size_t address = 0; address < object.size(); ++address) {
    // Without the cast, a byte of 0FFh in a signed char would be -1 and differ from 255.
    ASSERT_EQ(image.hex_image[address], static_cast<uint8_t>(object[address])) << address;
  }
}

TEST_F(AssembledHexReadback, BytesEqualToTheFillValueStillReachTheImage) {
  host_.number_settings["OBJ File Fill Value"] = 0xEE;
  // The gap from 1 to 7Fh is filled with 0EEh too, so a writer that dropped bytes by value would
  // lose the two real ones at 80h and 81h.
  const std::string object = assemble(" DB 1\r\n ORG 80h\r\n DB 0EEh,0EEh\r\n");
  ASSERT_EQ(object.size(), 0x82u);

  IntelHexImage image;
  const IntelHexRead read = load_intel_hex(folder_ / "prog.hex", image);
  ASSERT_EQ(read.fault, IntelHexFault::none) << read.message;
  EXPECT_EQ(read.end, 0x82);
  EXPECT_EQ(image.hex_image[0], 1);
  EXPECT_EQ(image.hex_image[0x80], 0xEE);
  EXPECT_EQ(image.hex_image[0x81], 0xEE);
}

}  // namespace
}  // namespace corvanta
