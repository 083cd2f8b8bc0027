// Protected library lines: scrambling and restoring them in step, and pass 1 reading them.
#include "assembler/line_protection.h"

#include <gtest/gtest.h>

#include "assembly_fixture.h"

namespace corvanta {
namespace {

TEST(LineProtection, RestoresWhatItScrambledInTheSameOrder) {
  const std::vector<std::string> lines = {"print_text: LD A,(HL)\t; \"quoted\" and 'single'",
                                          "",
                                          " DB \"a;b\",0",
                                          std::string("x\0y", 3),
                                          "\x7F\xC3\xA9\xFF",
                                          " RET"};
  LineProtection writer;
  std::vector<std::string> protected_lines;
  for (const auto& line : lines) protected_lines.push_back(writer.protect_line(line));
  LineProtection reader;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& scrambled = protected_lines[i];
    EXPECT_TRUE(scrambled.starts_with(kProtectedMarker));
    EXPECT_EQ(scrambled.size(), kProtectedMarker.size() + lines[i].size());
    EXPECT_EQ(scrambled.find_first_of("\r\n", kProtectedMarker.size()), std::string::npos);
    if (!lines[i].empty()) {
      EXPECT_NE(scrambled.substr(kProtectedMarker.size()), lines[i]);
    }
    EXPECT_EQ(reader.unprotect_line(scrambled), lines[i]);
  }
}

TEST(LineProtection, OnlyLinesBeginningWithTheMarkerAreRestored) {
  LineProtection protection;
  EXPECT_EQ(protection.unprotect_line(" nop ;protected:x"), " nop ;protected:x");
  EXPECT_EQ(protection.protect_key_pos(), 0);
  EXPECT_EQ(protection.unprotect_line(";protected:"), "");
  EXPECT_EQ(protection.protect_key_pos(), 0);
  EXPECT_EQ(protection.protect_line("abc", true), "abc");
}

TEST(LineProtection, TheKeyPositionRunsOnFromLineToLine) {
  LineProtection protection;
  const std::string first = protection.protect_line("AAAA");
  EXPECT_EQ(protection.protect_key_pos(), 4);
  const std::string second = protection.protect_line("AAAA");
  EXPECT_NE(first, second);
  protection.reset_line_protection();
  EXPECT_EQ(protection.protect_line("AAAA"), first);
}

class ProtectedSourceTest : public AssemblyTest {};

TEST_F(ProtectedSourceTest, PassOneRestoresProtectedLinesAndTheListingKeepsThemScrambled) {
  LineProtection compiler;
  const std::string library = compiler.protect_line("lib: LD A,300 ; library");
  const std::string ok = compiler.protect_line(" RET");
  EXPECT_EQ(assemble(" CALL lib\r\n;crypt_start\r\n" + library + "\r\n" + ok + "\r\n;crypt_stop\r\n"), 1);
  EXPECT_EQ(line(1).opcodes, "CD 03 00");
  EXPECT_EQ(line(4).opcodes, "C9");
  const std::string listing = read("test.lst");
  EXPECT_NE(listing.find(library), std::string::npos);
  EXPECT_EQ(listing.find("lib: LD A,300"), std::string::npos);
  EXPECT_NE(assembler_error_list_text(assembler_.asm_error_list).find("Line 0003:     lib: LD A,300          Error:"),
            std::string::npos);
}

// A line scrambled from the code page's bytes (é as E9) restores to the same characters as one
// scrambled from UTF-8, in a UTF-8 source and in a code page source; the error list shows the
// restored text in UTF-8.
TEST_F(ProtectedSourceTest, ALineScrambledFromCodePageBytesGivesTheSameBytes) {
  struct HostCase {
    const char* name;
    const char* other_line;  // decides the source's encoding
  };
  const HostCase hosts[] = {{"utf8", " DB \"\xC3\xA9\"\r\n"}, {"code page", " DB \"\xE9\"\r\n"}};
  const char* scrambled_texts[] = {" DB \"\xE9\",'\xE9'", " DB \"\xC3\xA9\",'\xC3\xA9'"};
  for (const HostCase& host : hosts) {
    for (const char* text : scrambled_texts) {
      LineProtection compiler;
      EXPECT_EQ(assemble(host.other_line + compiler.protect_line(text) + "\r\n"), 0) << host.name << " / " << text;
      EXPECT_EQ(line(2).opcodes, "E9 E9") << host.name << " / " << text;
    }
    LineProtection compiler;
    EXPECT_EQ(assemble(host.other_line + compiler.protect_line("l\xE9: LD A,300") + "\r\n"), 1) << host.name;
    EXPECT_NE(
        assembler_error_list_text(assembler_.asm_error_list).find("Line 0002:     l\xC3\xA9: LD A,300          Error:"),
        std::string::npos)
        << assembler_error_list_text(assembler_.asm_error_list);
  }
}

}  // namespace
}  // namespace corvanta
