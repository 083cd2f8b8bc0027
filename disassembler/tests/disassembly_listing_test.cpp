// The two layouts of a small image whose every feature shows: labels on listed lines and as
// .EQU, .ORG at the start and after a skipped zero range, undefined opcodes as .DB, re-encoded
// ones as .DB in the source layout only, an instruction cut off by the end of the data, and the
// label table.
#include <gtest/gtest.h>

#include <vector>

#include "disassembler/disassembler.h"
#include "disassembler/disassembly_listing.h"

namespace corvanta {
namespace {

std::vector<uint8_t> small_image() {
  std::vector<uint8_t> image(0x10000);
  const std::vector<uint8_t> code = {
      0x3E, 0x05,                                      // 0100 LD A,05H
      0xCD, 0x10, 0x01,                                // 0102 CALL 0110h, inside the zero run
      0x18, 0xFE,                                      // 0105 JR to itself
      0xDD, 0x00,                                      // 0107 undefined DD, then NOP
      0xC3, 0x00, 0xC0,                                // 0109 JP to C000h, not listed
      0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0,  // 010C twelve zeros: ten listed, two skipped
      0xC9,                                            // 0118 RET
      0xED, 0x63, 0x34, 0x12,                          // 0119 LD (1234H),HL in the form the assembler does not write
      0xCD, 0x00};                                     // 011D a CALL cut off by the end of the data
  std::copy(code.begin(), code.end(), image.begin() + 0x0100);
  return image;
}

constexpr int32_t image_end = 0x011F;

TEST(DisassemblyListing, ListingLayout) {
  const std::string expected =
      "--------------------------------------------------\r\n"
      "Z80 DISASSEMBLER LISTING\r\n"
      "Addr   Opcodes     Label   Instruction\r\n"
      "--------------------------------------------------\r\n"
      "\r\n"
      "0100   3E 05               LD A,05H\r\n"
      "0102   CD 10 01            CALL L0001\r\n"
      "0105   18 FE       L0002:  JR L0002\r\n"
      "0107   DD                  .DB 0DDH ;UNRECOGNIZED\r\n"
      "0108   00                  NOP\r\n"
      "0109   C3 00 C0            JP L0003\r\n"
      "010C   00                  NOP\r\n"
      "010D   00                  NOP\r\n"
      "010E   00                  NOP\r\n"
      "010F   00                  NOP\r\n"
      "0110   00          L0001:  NOP\r\n"
      "0111   00                  NOP\r\n"
      "0112   00                  NOP\r\n"
      "0113   00                  NOP\r\n"
      "0114   00                  NOP\r\n"
      "0115   00                  NOP\r\n"
      "0118   C9                  RET\r\n"
      "0119   ED 63 34 12         LD (1234H),HL\r\n"
      "011D   CD 00               .DB 0CDH, 00H ;CALL 0000H\r\n"
      "\r\n"
      "---------------------------------------------\r\n"
      "LIST OF LABELS\r\n"
      "Sorted by address:      Sorted by name:\r\n"
      "---------------------------------------------\r\n"
      "\r\n"
      "L0002:  0105            L0001:  0110\r\n"
      "L0001:  0110            L0002:  0105\r\n"
      "L0003:  C000            L0003:  C000\r\n";
  EXPECT_EQ(disassembly_listing(small_image(), image_end, 0x0100, ListingLayout::listing, {}), expected);
}

TEST(DisassemblyListing, SourceLayout) {
  const std::string expected =
      ";-------------------------------------------------\r\n"
      ";Z80 DISASSEMBLER LISTING\r\n"
      ";Label  Instruction\r\n"
      ";-------------------------------------------------\r\n"
      "\r\n"
      "L0003:  .EQU 0C000H\r\n"
      "\r\n"
      "        .ORG 0100H\r\n"
      "        LD A,05H\r\n"
      "        CALL L0001\r\n"
      "L0002:  JR L0002\r\n"
      "        .DB 0DDH ;UNRECOGNIZED\r\n"
      "        NOP\r\n"
      "        JP L0003\r\n"
      "        NOP\r\n"
      "        NOP\r\n"
      "        NOP\r\n"
      "        NOP\r\n"
      "L0001:  NOP\r\n"
      "        NOP\r\n"
      "        NOP\r\n"
      "        NOP\r\n"
      "        NOP\r\n"
      "        NOP\r\n"
      "        .ORG 0118H\r\n"
      "        RET\r\n"
      "        .DB 0EDH, 63H, 34H, 12H ;LD (1234H),HL\r\n"
      "        .DB 0CDH, 00H ;CALL 0000H\r\n"
      "\r\n"
      ";--------------------------------------------\r\n"
      ";LIST OF LABELS\r\n"
      ";Sorted by address:      Sorted by name:\r\n"
      ";--------------------------------------------\r\n"
      "\r\n"
      ";L0002:  0105            L0001:  0110\r\n"
      ";L0001:  0110            L0002:  0105\r\n"
      ";L0003:  C000            L0003:  C000\r\n";
  EXPECT_EQ(disassembly_listing(small_image(), image_end, 0x0100, ListingLayout::source, {}), expected);
}

TEST(DisassemblyListing, SkippingOffListsEveryZero) {
  const std::string text =
      disassembly_listing(small_image(), image_end, 0x0100, ListingLayout::listing, {.skip_empty = 0});
  EXPECT_NE(text.find("0117   00                  NOP\r\n"), std::string::npos);
}

// A relative jump whose target lies beyond either end of the 64K: the listing layout names the
// wrapped target's label, the source layout keeps the distance the assembler can reach.
TEST(DisassemblyListing, WrappedRelativeJump) {
  std::vector<uint8_t> image(0x10000);
  image[0] = 0x18;
  image[1] = 0x80;
  const std::string source = disassembly_listing(image, 2, 0, ListingLayout::source, {});
  EXPECT_NE(source.find("        JR -126\r\n"), std::string::npos) << source;
  EXPECT_EQ(source.find("LIST OF LABELS"), std::string::npos);
  const std::string listing = disassembly_listing(image, 2, 0, ListingLayout::listing, {});
  EXPECT_NE(listing.find("0000   18 80               JR L0001\r\n"), std::string::npos) << listing;
  EXPECT_TRUE(listing.ends_with("L0001:  FF82            L0001:  FF82\r\n")) << listing;
}

// The forms the assembler would write with other bytes: the listing layout shows the
// disassembler's own text for each, the source layout a .DB with that text as its comment.
TEST(DisassemblyListing, ReencodedFormsShowTheirInstructionInTheListingLayout) {
  const std::vector<std::vector<uint8_t>> forms = {
      {0xED, 0x6B, 0x34, 0x12}, {0xED, 0x4C}, {0xED, 0x55}, {0xED, 0x4E}, {0xDD, 0xCB, 0x05, 0x40}};
  for (const std::vector<uint8_t>& form : forms) {
    std::vector<uint8_t> image(0x10000);
    std::copy(form.begin(), form.end(), image.begin());
    const auto size = static_cast<int32_t>(form.size());
    const std::string text = disasm_instruction(form[0], form[1], size > 2 ? form[2] : 0, size > 3 ? form[3] : 0, 1, 0);
    const std::string listing =
        disassembly_listing(image, size, 0, ListingLayout::listing, {.unofficial_instructions = 1});
    EXPECT_NE(listing.find("        " + text + "\r\n"), std::string::npos) << listing;
    EXPECT_EQ(listing.find(".DB"), std::string::npos) << listing;
    const std::string source =
        disassembly_listing(image, size, 0, ListingLayout::source, {.unofficial_instructions = 1});
    EXPECT_NE(source.find(" ;" + text + "\r\n"), std::string::npos) << source;
    EXPECT_NE(source.find("        .DB 0"), std::string::npos) << source;
  }
}

TEST(DisassemblyListing, StartAtTheEndGivesOneLine) {
  std::vector<uint8_t> image(0x10000);
  image[0x200] = 0x3E;
  image[0x201] = 0x07;
  const std::string text = disassembly_listing(image, 0x100, 0x200, ListingLayout::listing, {});
  EXPECT_TRUE(text.ends_with("\r\n\r\n0200   3E 07               LD A,07H\r\n")) << text;
}

// Both layouts' heads are known as a disassembly; the assembler's listing and a bare rule are not.
TEST(DisassemblyListing, ReadersKnowTheHeadOfEitherLayout) {
  for (const ListingLayout layout : {ListingLayout::listing, ListingLayout::source}) {
    const std::string text = disassembly_listing(small_image(), image_end, 0x0100, layout, {});
    const size_t first_end = text.find("\r\n");
    const size_t second_end = text.find("\r\n", first_end + 2);
    EXPECT_TRUE(
        is_disassembly_listing_head(text.substr(0, first_end), text.substr(first_end + 2, second_end - first_end - 2)))
        << text.substr(0, second_end);
  }
  EXPECT_FALSE(
      is_disassembly_listing_head("---------------------------------------------", "QUILLMOOR Z80 ASSEMBLER LISTING"));
  EXPECT_FALSE(is_disassembly_listing_head("Z80 DISASSEMBLER LISTING", "Z80 DISASSEMBLER LISTING"));
}

TEST(DisassemblyListing, ProgressCountsTheListedLines) {
  std::vector<int32_t> seen;
  disassembly_listing(small_image(), image_end, 0x0100, ListingLayout::listing, {},
                      [&](int32_t line) { seen.push_back(line); });
  ASSERT_EQ(seen.size(), 19u);
  EXPECT_EQ(seen.front(), 1);
  EXPECT_EQ(seen.back(), 19);
}

}  // namespace
}  // namespace corvanta
