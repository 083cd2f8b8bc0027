// The BASIC editors' auto case and auto format, of one line and of a whole text.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/editor/auto_format.h"
#include "foundation/plain_text.h"

namespace corvanta {
namespace {

std::string_view spelling(std::string_view word) {
  static const std::map<std::string, std::string, std::less<>> keywords{
      {"dim", "Dim"},       {"as", "As"},           {"byte", "Byte"},    {"print", "Print"},
      {"define", "Define"}, {"#define", "#define"}, {"#simio", "#simio"}};
  const auto found = keywords.find(to_lower(word));
  return found == keywords.end() ? std::string_view() : std::string_view(found->second);
}

struct LineCase {
  const char* line;
  const char* cased;
  const char* formatted;
};

class AutoFormatLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(AutoFormatLineTest, CasesAndFormats) {
  const std::string_view line = GetParam().line;
  EXPECT_EQ(auto_case_line(line, EditorLanguage::kBasic, spelling), GetParam().cased);
  EXPECT_EQ(auto_format_line(line, EditorLanguage::kBasic, spelling), GetParam().formatted);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AutoFormatLineTest,
    ::testing::Values(
        LineCase{"dim x as BYTE", "Dim x As Byte", "Dim x As Byte"},
        // The indentation stays; tabs of code become blanks, trailing blanks go.
        LineCase{"\t  dim\tx as byte \t", "\t  Dim\tx As Byte \t", "\t  Dim x As Byte"},
        // Strings and comments keep their spelling and their tabs.
        LineCase{"print \"dim\tas\" ' dim\tas  ", "Print \"dim\tas\" ' dim\tas  ", "Print \"dim\tas\" ' dim\tas"},
        LineCase{"REM dim", "REM dim", "REM dim"},
        // The blanks at the end of an open string belong to it.
        LineCase{"print \"ab  ", "Print \"ab  ", "Print \"ab  "},
        // Names that only contain a keyword are left alone; so are words not in the table.
        LineCase{"dimension = bytes + caf\xC3\xA9", "dimension = bytes + caf\xC3\xA9",
                 "dimension = bytes + caf\xC3\xA9"},
        LineCase{"   ", "   ", ""}, LineCase{"", "", ""},
        // A keyword that begins with "#" is a word of its own, not "#" before a keyword.
        LineCase{"#define STRING_MAX_LENGTH = 32 ", "#define STRING_MAX_LENGTH = 32 ",
                 "#define STRING_MAX_LENGTH = 32"},
        LineCase{"\t#DEFINE x = 1", "\t#define x = 1", "\t#define x = 1"},
        LineCase{"define x = 1", "Define x = 1", "Define x = 1"},
        LineCase{"#SimIO (254) = 1\t' #define", "#simio (254) = 1\t' #define", "#simio (254) = 1 ' #define"},
        LineCase{"#sim (16384) = 5", "#sim (16384) = 5", "#sim (16384) = 5"}));

}  // namespace
}  // namespace corvanta
