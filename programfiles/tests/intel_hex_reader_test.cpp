// The Intel HEX reader: records placed, each fault naming its line, line ends, files that
// cannot be read.
#include "programfiles/intel_hex_reader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "foundation/tests/odd_files.h"
#include "hex_records.h"
#include "programfiles/file_bytes.h"
#include "temp_folder.h"

namespace corvanta {
namespace {

// Every record gets the ending, the last one too, so a test that needs a final line without one
// builds its text by hand.
std::string lines(std::initializer_list<std::string> records, const std::string& ending = "\r\n") {
  std::string text;
  for (const auto& r : records) text += r + ending;
  return text;
}

// The cast to unsigned char comes first because std::tolower is undefined for negative values,
// which a plain char can hold.
std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// fault_text follows the line number directly, so it has to bring its own ": " in front.
std::string error_message(int line, const std::string& fault_text) {
  return "Input program file in Intel Hex Format contains errors.\r\nLine number " + std::to_string(line) + fault_text;
}

// Each test gets a new folder and image, but all reads within one test share image_. That lets a
// test see whether an earlier read leaves anything behind.
class IntelHexReaderTest : public ::testing::Test {
 protected:
  // Each call writes program.hex again, replacing the text of the previous read.
  IntelHexRead read(const std::string& text) { return load_intel_hex(folder_.write("program.hex", text), image_); }

  TempFolder folder_;
  IntelHexImage image_;
};

// record() supplies a checksum that the reader accepts even around a bad digit such as G, so these
// rows reach the later checks instead of stopping at the checksum. The two checksum rows are
// written out: ":0100000000FE" should end in FF, and in ":0100000000" the final 00 is taken for
// the checksum. The count rows miss in both directions: 10h promises 16 bytes and 15 follow, 01h
// promises one and two follow.
TEST_F(IntelHexReaderTest, EachFaultNamesItsLine) {
  const struct {
    std::string text;
    IntelHexFault fault;
    int line;
    std::string fault_text;
  } cases[] = {
      {lines({" " + end_record}), IntelHexFault::missing_colon, 1, ": The record does not begin with ':' simbol."},
      {lines({record("0100000000"), "0100000000FF"}), IntelHexFault::missing_colon, 2,
       ": The record does not begin with ':' simbol."},
      {lines({":00000001F"}), IntelHexFault::record_too_short, 1, ": The record is too short."},
      {lines({":0100000000FE"}), IntelHexFault::bad_checksum, 1, ": Invalid 'checksum' field in the record."},
      {lines({":0100000000"}), IntelHexFault::bad_checksum, 1, ": Invalid 'checksum' field in the record."},
      {lines({record("00000006")}), IntelHexFault::bad_record_type, 1, ": Invalid 'record type' field in the record."},
      {lines({record("000000G1")}), IntelHexFault::bad_record_type, 1, ": Invalid 'record type' field in the record."},
      {lines({record("0100000400")}), IntelHexFault::bad_linear_address_record, 1, ": Invalid '04 type' record."},
      {lines({record("020001040000")}), IntelHexFault::bad_linear_address_record, 1, ": Invalid '04 type' record."},
      {lines({record("0200000400G0")}), IntelHexFault::bad_linear_address_record, 1, ": Invalid '04 type' record."},
      {lines({record("G100000000")}), IntelHexFault::bad_byte_count, 1,
       ": Invalid 'number of bytes' field in the record."},
      {lines({record("01G0000000")}), IntelHexFault::bad_address, 1, ": Invalid 'address' field in the record."},
      {lines({record("10000000112233445566778899AABBCCDDEEFF")}), IntelHexFault::byte_count_mismatch, 1,
       ": The record does not contain the specified number of bytes."},
      {lines({record("010000000011")}), IntelHexFault::byte_count_mismatch, 1,
       ": The record does not contain the specified number of bytes."},
      {lines({record("0200000011G2")}), IntelHexFault::bad_data_byte, 1, ": Invalid data byte in the record."},
      {lines({record("02FFFF00ABCD")}), IntelHexFault::address_out_of_range, 1, ": Address out of range."},
      {lines({record("020000040001"), record("0100000000")}), IntelHexFault::address_out_of_range, 2,
       ": Address out of range."},
      {lines({record("020000021000"), record("0100000000")}), IntelHexFault::address_out_of_range, 2,
       ": Address out of range."},
      {lines({record("020000020101")}), IntelHexFault::bad_segment_address_record, 1, ": Invalid '02 type' record."},
      {lines({record("020010020100")}), IntelHexFault::bad_segment_address_record, 1, ": Invalid '02 type' record."},
      {lines({record("0100000200")}), IntelHexFault::bad_segment_address_record, 1, ": Invalid '02 type' record."},
      {lines({record("02000002G100")}), IntelHexFault::bad_segment_address_record, 1, ": Invalid '02 type' record."},
  };
  for (const auto& c : cases) {
    const IntelHexRead result = read(c.text);
    EXPECT_EQ(result.end, 0) << c.text;
    EXPECT_EQ(result.fault, c.fault) << c.text;
    EXPECT_EQ(result.line, c.line) << c.text;
    EXPECT_EQ(result.message, error_message(c.line, c.fault_text)) << c.text;
  }
}

// The record asks for two bytes from FFFFh: ABh fits in the last cell and CDh would need 10000h.
// With a 16-bit wrap CDh would land at 0000h, so that cell must still be zero.
TEST_F(IntelHexReaderTest, AddressesDoNotWrapAtTheTop) {
  const IntelHexRead result = read(lines({record("02FFFF00ABCD")}));
  EXPECT_EQ(result.end, 0);
  EXPECT_EQ(image_.hex_image[0xFFFF], 0xAB);  // written before the fault, but not to be used
  EXPECT_EQ(image_.hex_image[0x0000], 0x00);
}

// One cell to look at after a read. A value of 0 can also show that nothing was written there, as
// for address 1 behind the end record.
struct Placed {
  int32_t address;
  uint8_t value;
};

// Addresses are the record's own plus the base set by an earlier 02 record: segment 0100h times 16
// is 1000h, and with offset 0010h the byte lands at 1010h, so end is 1011h.
TEST_F(IntelHexReaderTest, RecordsPlaceTheirBytes) {
  const struct {
    std::string name;
    std::string text;
    // One past the highest address written, whatever the order of the records: bytes at 2000h and
    // 2001h give 2002h although a later record fills 1000h. A byte in the last cell gives 65536,
    // which needs more than 16 bits.
    int32_t end;
    // The lowest address written, again independent of record order.
    int32_t low;
    std::vector<Placed> placed;
  } cases[] = {
      {"one zero byte at 0", lines({record("0100000000"), end_record}), 1, 0, {{0, 0}}},
      {"last cell", lines({record("01FFFF00AB")}), 65536, 0xFFFF, {{0xFFFF, 0xAB}}},
      {"two records, higher first",
       lines({record("0220000011AA"), record("0110000022")}),
       0x2002,
       0x1000,
       {{0x2000, 0x11}, {0x2001, 0xAA}, {0x1000, 0x22}}},
      {"linear address 0000 changes nothing",
       lines({record("020000040000"), record("0110000022")}),
       0x1001,
       0x1000,
       {{0x1000, 0x22}}},
      {"segment 0100h moves up by 1000h",
       lines({record("020000020100"), record("0100100077")}),
       0x1011,
       0x1010,
       {{0x1010, 0x77}}},
      {"start records ignored",
       lines({record("0400000300001000"), record("0400000500001000"), record("0100050099")}),
       6,
       5,
       {{5, 0x99}}},
      {"data record without data ignores its fields",
       lines({record("GGGGGG00"), record("0100050099")}),
       6,
       5,
       {{5, 0x99}}},
      {"lower-case digits",
       lower(lines({record("02A00000ABCD"), record("0100050099"), end_record})),
       0xA002,
       5,
       {{0xA000, 0xAB}, {0xA001, 0xCD}, {5, 0x99}}},
      {"end record stops the read",
       lines({record("0100000042"), end_record, "not a record", record("0100010043")}),
       1,
       0,
       {{0, 0x42}, {1, 0}}},
      {"comments, blank lines and trailing blanks",
       lines({"; comment", "", "   ", record("0100000042") + "   ", ";:0100010043FF"}),
       1,
       0,
       {{0, 0x42}}},
  };
  for (const auto& c : cases) {
    const IntelHexRead result = read(c.text);
    // The reader's message is printed with the case name, so a failure shows which line was
    // refused and why.
    EXPECT_EQ(result.fault, IntelHexFault::none) << c.name << ": " << result.message;
    EXPECT_EQ(result.end, c.end) << c.name;
    EXPECT_EQ(image_.hex_low_address, c.low) << c.name;
    for (const auto& p : c.placed) EXPECT_EQ(image_.hex_image[p.address], p.value) << c.name;
  }
}

// The second read places its byte elsewhere, at 10h, so a byte left at 0 or a low address still at
// 0 would reveal state carried over from the first.
TEST_F(IntelHexReaderTest, EveryReadStartsFromAClearImage) {
  ASSERT_EQ(read(lines({record("0100000042")})).end, 1);
  ASSERT_EQ(read(lines({record("0100100043")})).end, 0x11);
  EXPECT_EQ(image_.hex_image[0], 0);
  EXPECT_EQ(image_.hex_low_address, 0x10);

  // A read that finds no data must clear the image as well.
  read(lines({end_record}));
  EXPECT_EQ(image_.hex_image[0x10], 0);
  // 65535 is the low address when nothing was placed. A single byte at FFFFh gives the same value,
  // so only end tells the two apart.
  EXPECT_EQ(image_.hex_low_address, 65535);
}

TEST_F(IntelHexReaderTest, LineEndingsAllEndALine) {
  const std::string bad = record("00000006");  // fault on the third line
  const std::pair<std::string, std::string> cases[] = {
      {"CR LF", record("0100000042") + "\r\n" + ";c\r\n" + bad},
      {"LF", record("0100000042") + "\n" + ";\n" + bad + "\n"},
      {"CR", record("0100000042") + "\r" + "\r" + bad + "\r"},
      {"mixed", record("0100000042") + "\r\n" + "\n" + bad},
      {"CR LF with an empty line", record("0100000042") + "\r\n\r\n" + bad + "\r\n"},
      {"LF CR is two line ends", record("0100000042") + "\n\r" + bad},
  };
  for (const auto& [name, text] : cases) {
    const IntelHexRead result = read(text);
    EXPECT_EQ(result.fault, IntelHexFault::bad_record_type) << name;
    EXPECT_EQ(result.line, 3) << name;
  }
}

// A file without faults but also without data is still refused, with its own fault value. In the
// last case the data stands behind the end record, where reading has already stopped.
TEST_F(IntelHexReaderTest, NoDataAtAll) {
  const std::pair<std::string, std::string> cases[] = {
      {"empty file", ""},
      {"only the end record", lines({end_record})},
      {"only comments", lines({"; nothing here", ""})},
      {"data after the end record", lines({end_record, record("0100000042")})},
  };
  for (const auto& [name, text] : cases) {
    const IntelHexRead result = read(text);
    EXPECT_EQ(result.end, 0) << name;
    EXPECT_EQ(result.fault, IntelHexFault::no_data) << name;
    // Unlike the record faults, this message carries no line number.
    EXPECT_EQ(result.message, "Input program file in Intel Hex Format contains no data.") << name;
  }
}

TEST_F(IntelHexReaderTest, FilesThatCannotBeRead) {
  // Nothing creates this file, so the load fails before there is any text to check.
  const IntelHexRead missing = load_intel_hex(folder_.path() / "missing.hex", image_);
  EXPECT_EQ(missing.end, 0);
  EXPECT_EQ(missing.fault, IntelHexFault::unreadable);
  EXPECT_EQ(missing.message, "The selected file can not be read.");
}

// A named pipe hung the load, /dev/zero filled memory: each is refused at once, by name.
TEST_F(IntelHexReaderTest, WhatIsNotARegularFileIsRefusedAtOnce) {
  OddFiles odd;
  for (const OddKind kind : all_odd_kinds) {
    // The number of the kind goes into the file name, so each kind gets its own path in the shared
    // folder.
    const auto path = odd.make(kind, folder_.path() / (std::to_string(static_cast<int>(kind)) + ".hex"));
    // Declared outside the lambda, which fills it by reference, so that the checks below can read
    // it.
    IntelHexRead result;
    EXPECT_TRUE(odd.returns_in_time([&] { result = load_intel_hex(path, image_); })) << odd_kind_name(kind);
    EXPECT_EQ(result.end, 0);
    EXPECT_EQ(result.fault, IntelHexFault::unreadable);
    // The message contains the full path, unlike the one for a missing file.
    EXPECT_EQ(result.message, "The file \"" + path.string() + "\" is not a regular file.");
  }
}

// The outcome depends on how much of the file is there when it is read, so the test accepts either
// result.
TEST_F(IntelHexReaderTest, AGrowingFileIsReadInPartOrRefused) {
  const auto path = folder_.path() / "grow.hex";
  // Each line places the same byte, 42h at address 0, so end is 1 however many lines are read. The
  // size passed is 1 MiB above hex_file_limit.
  GrowingFile growing(path, ":0100000042BD\r\n", hex_file_limit + (size_t{1} << 20));
  const IntelHexRead result = load_intel_hex(path, image_);
  // 1 when a part was read, 0 when the file was refused.
  EXPECT_LE(result.end, 1);
}

}  // namespace
}  // namespace corvanta
