// The encoding of the compiled .asm: every character of an inline assembly string gets its
// Western Windows code page byte whatever the other lines of the program hold, compiled and
// then assembled as the BASIC window's build does.
#include <gtest/gtest.h>

#include "assembler/error_list.h"
#include "basic_program_fixture.h"
#include "foundation/source_file_text.h"

namespace corvanta::testing {
namespace {

struct EncodingCase {
  const char* name;
  std::string source;                                      // the program, UTF-8 as the editor hands it over
  std::vector<std::pair<std::string, std::string>> files;  // included files, as bytes
  std::string bytes;                                       // the string's bytes in the object file
};

class AsmFileEncoding : public BasicProgramTest, public ::testing::WithParamInterface<EncodingCase> {
 protected:
  // The bytes between the markers FD FD FD and FE of the object file.
  std::string marked_bytes() const {
    const std::string object = read("prog.obj");
    const size_t start = object.find("\xFD\xFD\xFD");
    if (start == std::string::npos) return "no marker";
    const size_t end = object.find('\xFE', start + 3);
    return object.substr(start + 3, end == std::string::npos ? std::string::npos : end - start - 3);
  }
};

constexpr char kMarker[] = "ASM: DB 0FDh,0FDh,0FDh\r\n";
constexpr char kEnd[] = "ASM: DB 0FEh\r\n";

TEST_P(AsmFileEncoding, EveryCharacterTakesItsCodePageByte) {
  const EncodingCase& c = GetParam();
  for (const auto& [name, content] : c.files) write(name, content);
  ASSERT_NE(compile(c.source), "") << (host_.messages.empty() ? "" : host_.messages.front());
  ASSERT_EQ(assemble(), 0) << listing();
  EXPECT_EQ(marked_bytes(), c.bytes) << listing();
  // One file, one encoding: the editors and the assembler read it alike, as UTF-8.
  EXPECT_TRUE(source_text_is_utf8(listing())) << listing();
}

INSTANTIATE_TEST_SUITE_P(
    Programs, AsmFileEncoding,
    ::testing::Values(
        // "Ã©" typed in the editor: two characters, two bytes.
        EncodingCase{"two_characters",
                     std::string(kMarker) + "ASM: DB \"\xC3\x83\xC2\xA9\",0\r\n" + kEnd,
                     {},
                     std::string("\xC3\xA9\x00", 3)},
        EncodingCase{"euro_alone",
                     std::string(kMarker) + "ASM: DB \"\xE2\x82\xAC\",0\r\n" + kEnd,
                     {},
                     std::string("\x80\x00", 2)},
        EncodingCase{"euro_before_e_acute",
                     std::string(kMarker) + "ASM: DB \"\xE2\x82\xAC\",0\r\nASM: DB \"\xC3\xA9\",0\r\n" + kEnd,
                     {},
                     std::string("\x80\x00\xE9\x00", 4)},
        // A code page file: its bytes C3 A9 are the characters Ã©, whatever its comment holds.
        EncodingCase{"code_page_include",
                     "IncludeASM \"lib.asm\"\r\n",
                     {{"lib.asm", " DB 0FDh,0FDh,0FDh\r\n; caf\xE9\r\n DB \"\xC3\xA9\",0\r\n DB 0FEh\r\n"}},
                     std::string("\xC3\xA9\x00", 3)},
        // Comments beside the string: a Cyrillic "е" (D0 B5) and a micro sign stay what they are.
        EncodingCase{"comments_of_other_letters",
                     "' \xD1\x82\xD0\xB5\xD1\x81\xD1\x82 5 \xC2\xB5s\r\n" + std::string(kMarker) +
                         "ASM: DB \"\xC3\xA9\xC2\xB5\",0 ; \xD0\xB5\r\n" + kEnd,
                     {},
                     std::string("\xE9\xB5\x00", 3)}),
    case_name<EncodingCase>);

// A character the code page lacks is refused by the assembler, named as it was typed.
TEST_F(AsmFileEncoding, ACharacterWithoutACodePageByteIsRefusedByName) {
  ASSERT_NE(compile("ASM: DB \"a\xCE\xA9\",0\r\nASM: DB \"\xC3\xA9\",0\r\n"), "");
  Assembler assembler(asm_host_);
  int32_t mode = kQuietMode;
  assembler.assemble_file("prog.asm", mode);
  EXPECT_EQ(mode, 1);
  EXPECT_NE(assembler_error_list_text(assembler.asm_error_list)
                .find("The character '\xCE\xA9' has no byte in the Windows-1252 code page."),
            std::string::npos)
      << assembler_error_list_text(assembler.asm_error_list);
}

}  // namespace
}  // namespace corvanta::testing
