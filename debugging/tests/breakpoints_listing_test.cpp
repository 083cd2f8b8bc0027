// The listing model over a listing the assembler really wrote and over the disassembler's.
#include "debugging/breakpoints_listing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "assembler/assembler.h"
#include "disassembler/disassembly_listing.h"

namespace corvanta {
namespace {

TEST(BreakpointsListing, ListingPathBesideTheProgram) {
  const std::pair<const char*, const char*> cases[] = {
      {"/p/demo.HEX", "/p/demo.lst"},     {"/p/demo.obj", "/p/demo.lst"}, {"/p/demo.Obj", "/p/demo.lst"},
      {"/p/demo.bin", "/p/demo.bin.lst"}, {"/p/hex", "/p/hex.lst"},       {"/p.obj/demo", "/p.obj/demo.lst"},
  };
  for (const auto& [program, listing] : cases) EXPECT_EQ(listing_path_for(program), listing) << program;
}

// Tab stops every 8 characters, an accented letter, a wide Han character and an emoji each
// counting one, so that the rows of a listing line up.
TEST(BreakpointsListing, TabsStopEveryEightCharacters) {
  BreakpointsListing listing;
  listing.load_listing_text("abc\tX\r\n" + std::string(29, '.') +
                            "\tX\r\n\t\tX\r\n"
                            "; \xC3\xA9\tX\r\n"          // é as one code point
                            "; e\xCC\x81\tX\r\n"         // é as a letter and its accent
                            "; \xE4\xB8\xAD\tX\r\n"      // 中
                            "; \xF0\x9F\x98\x80\tX\r\n"  // 😀
                            "; ab\tX\r\n");
  EXPECT_EQ(listing.line(1), "abc     X");
  EXPECT_EQ(listing.line(2), std::string(29, '.') + "   X");
  EXPECT_EQ(listing.line(3), std::string(16, ' ') + "X");
  EXPECT_EQ(listing.line(4), "; \xC3\xA9     X");
  EXPECT_EQ(listing.line(5), "; e\xCC\x81     X");
  EXPECT_EQ(listing.line(6), "; \xE4\xB8\xAD     X");
  EXPECT_EQ(listing.line(7), "; \xF0\x9F\x98\x80     X");
  EXPECT_EQ(listing.line(8), "; ab    X");
}

class AssemblerListing : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("corvanta_bplisting_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    host_.text_settings["Last Path 2"] = folder_.string();
    host_.text_settings["Generate HEX File Also"] = "OFF";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string assemble(const std::string& source) {
    std::ofstream(folder_ / "demo.asm", std::ios::binary) << source;
    int32_t mode = kQuietMode;
    assembler_.assemble_file("demo.asm", mode);
    EXPECT_EQ(mode, 0);
    std::ifstream file(folder_ / "demo.lst", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  // The number of the listing line that holds the text.
  static int32_t line_with(const BreakpointsListing& listing, const std::string& text) {
    for (int32_t n = 1; n <= listing.listing_line_count(); ++n)
      if (listing.line(n).value_or("").find(text) != std::string::npos) return n;
    return 0;
  }

  std::filesystem::path folder_;
  MemoryAssemblerHost host_;
  Assembler assembler_{host_};
};

TEST_F(AssemblerListing, CodeLinesCarryTheirAddresses) {
  BreakpointsListing listing;
  listing.load_listing_text(assemble(
      "\t.ORG 0100H\n; a comment\nstart:\n\tLD A,05H\n\tJP start\n\t.DB 1,2,3,4,5,6\n\t.ORG 0100H\nagain:\tNOP\n"));
  EXPECT_FALSE(listing.disassembler_layout());
  EXPECT_STREQ(listing.header(), assembler_listing_header);

  const int32_t label = line_with(listing, "start:");
  const int32_t load = line_with(listing, "LD A,05H");
  const int32_t jump = line_with(listing, "JP start");
  const int32_t data = line_with(listing, ".DB 1,2");
  const int32_t again = line_with(listing, "again:");
  ASSERT_GT(label, 0);
  ASSERT_GT(again, 0);
  EXPECT_EQ(listing.address_of(label), 0x100);
  EXPECT_FALSE(listing.has_code(label));
  EXPECT_FALSE(listing.clickable(label));
  EXPECT_TRUE(listing.clickable(load));
  EXPECT_EQ(listing.address_of(jump), 0x102);
  // A line of more than four bytes goes on with the address of its next byte.
  EXPECT_EQ(listing.address_of(data), 0x105);
  EXPECT_TRUE(listing.clickable(data + 1));
  EXPECT_EQ(listing.address_of(data + 1), 0x109);
  // Two code lines at one address: the later one is the line of that address.
  EXPECT_EQ(listing.line_of_address(0x100), again);
  EXPECT_EQ(listing.line_of_address(0x102), jump);
  EXPECT_EQ(listing.line_of_address(0x2000), 0);
  for (int32_t n = 1; n <= 4; ++n) EXPECT_FALSE(listing.has_code(n)) << listing.line(n).value_or("");
}

TEST_F(AssemblerListing, ValidationMarksLinesAndDropsTheRest) {
  BreakpointsListing listing;
  listing.load_listing_text(assemble("\t.ORG 0100H\n\tLD A,05H\n\tNOP\n"));
  MachineCodeBreakpointList list;
  list.load_saved_form("01020100ABCD");
  EXPECT_EQ(listing.validate(list), 1);
  list.sort_addresses();
  EXPECT_EQ(list.addresses(), (std::vector<int32_t>{0x100, 0x102}));
  EXPECT_TRUE(listing.has_breakpoint(listing.line_of_address(0x100)));
  EXPECT_TRUE(listing.has_breakpoint(listing.line_of_address(0x102)));

  const int32_t nop = listing.line_of_address(0x102);
  listing.toggle(nop, list);
  EXPECT_FALSE(listing.has_breakpoint(nop));
  EXPECT_EQ(list.addresses(), (std::vector<int32_t>{0x100}));
  listing.toggle(nop, list);
  EXPECT_EQ(list.addresses(), (std::vector<int32_t>{0x100, 0x102}));
  listing.toggle(1, list);  // a header line is no code line
  EXPECT_EQ(list.count(), 2);
}

// A listing read from its file: the same lines and tables as from its text, the lines read from
// the file it read whatever is put in its place; a file no reader takes leaves the listing empty.
TEST_F(AssemblerListing, AListingFileIsReadFromTheFileItWas) {
  const std::string text = assemble("\t.ORG 0100H\n\tLD A,05H\t; load\n\tNOP\n");
  BreakpointsListing from_text, from_file;
  from_text.load_listing_text(text);
  ASSERT_TRUE(from_file.load_listing_file(folder_ / "demo.lst").ok());
  ASSERT_EQ(from_file.listing_line_count(), from_text.listing_line_count());
  for (int32_t n = 1; n <= from_text.listing_line_count(); ++n) {
    EXPECT_EQ(from_file.line(n), from_text.line(n));
    EXPECT_EQ(from_file.address_of(n), from_text.address_of(n));
    EXPECT_EQ(from_file.has_code(n), from_text.has_code(n));
  }
  const int32_t load = line_with(from_file, "LD A,05H");
  EXPECT_NE(from_file.line(load).value_or("").find("LD A,05H        ; load"), std::string::npos) << "TABs expanded";
  // Assembled again, as a build writes it: into a new file put in the old one's place.
  assemble("\t.ORG 0200H\n\tXOR A\n");
  EXPECT_EQ(from_file.line(load), from_text.line(load));

  std::ofstream(folder_ / "demo.lst", std::ios::binary) << std::string(
      "\xFF\xFE"
      "a\0b\0",
      6);
  EXPECT_EQ(from_file.load_listing_file(folder_ / "demo.lst").fault, InputFileFault::not_text);
  EXPECT_EQ(from_file.listing_line_count(), 0);
}

// A listing file written over in place since it was read (the same file, the listing held open):
// a line is shown as it was or not at all, never as the bytes now at its place; and the listing
// knows it changed. A rewrite of the same size within the clock's tick keeps the file's size and
// time of last write: the line's own bytes tell.
TEST_F(AssemblerListing, ALineWrittenOverInPlaceIsShownAsItWasOrNotAtAll) {
  const std::string text = assemble("\t.ORG 0100H\n\tLD A,05H\n\tNOP\n\tNOP\n");
  std::string same_size = text;
  same_size.replace(same_size.find("LD A,05H"), 8, "LD A,06H");
  const std::pair<const char*, std::string> rewrites[] = {
      {"shorter", same_size.substr(0, same_size.size() / 2)},
      {"longer", "; a line more\r\n" + same_size},
      {"same size", same_size},
  };
  for (const auto& [name, bytes] : rewrites) {
    BreakpointsListing listing;
    ASSERT_TRUE(listing.load_listing_file(folder_ / "demo.lst").ok());
    const int32_t load = line_with(listing, "LD A,05H");
    const std::optional<std::string> before = listing.line(load);
    ASSERT_TRUE(before);
    ASSERT_TRUE(listing.file_unchanged());
    std::ofstream(folder_ / "demo.lst", std::ios::binary | std::ios::trunc) << bytes;
    const std::optional<std::string> after = listing.line(load);
    EXPECT_TRUE(!after || after == before) << name << ": " << *after;
    EXPECT_TRUE(!after || !listing.file_unchanged()) << name;
    std::ofstream(folder_ / "demo.lst", std::ios::binary | std::ios::trunc) << text;
  }
}

TEST(BreakpointsListing, EveryDisassembledLineHasItsAddress) {
  std::vector<uint8_t> image(0x10000);
  const std::vector<uint8_t> code = {0x3E, 0x05, 0xCD, 0x09, 0x01, 0x18, 0xFE, 0xDD, 0x00, 0xC9};
  std::copy(code.begin(), code.end(), image.begin() + 0x100);
  BreakpointsListing listing;
  listing.load_listing_text(disassembly_listing(image, 0x10A, 0x100, ListingLayout::listing, {}));
  EXPECT_TRUE(listing.disassembler_layout());
  const std::vector<int32_t> starts = {0x100, 0x102, 0x105, 0x107, 0x108, 0x109};
  for (size_t i = 0; i < starts.size(); ++i) {
    const int32_t n = 6 + static_cast<int32_t>(i);
    EXPECT_TRUE(listing.clickable(n)) << listing.line(n).value_or("");
    EXPECT_EQ(listing.address_of(n), starts[i]) << listing.line(n).value_or("");
    EXPECT_EQ(listing.line_of_address(starts[i]), n);
  }
  // The label table closing the listing names addresses but shows no bytes.
  for (int32_t n = 12; n <= listing.listing_line_count(); ++n)
    EXPECT_FALSE(listing.clickable(n)) << listing.line(n).value_or("");
}

TEST(BreakpointsListing, ShortAndEmptyListings) {
  BreakpointsListing listing;
  listing.load_listing_text("");
  EXPECT_EQ(listing.listing_line_count(), 0);
  listing.load_listing_text("----------\n");
  EXPECT_FALSE(listing.disassembler_layout());
  EXPECT_FALSE(listing.has_code(1));
}

}  // namespace
}  // namespace corvanta
