// A string literal takes one Windows-1252 byte per character, from a source in UTF-8 (as the
// editor hands it over) and from a source's Windows-1252 bytes alike; a character that code
// page lacks is refused by name.
#include "program_cases.h"

namespace corvanta::testing {
namespace {

// "é€ü", "ÿŒ" and "Ã©" in UTF-8 and in the code page.
const std::string kUtf8[] = {"\xC3\xA9\xE2\x82\xAC\xC3\xBC", "\xC3\xBF\xC5\x92", "\xC3\x83\xC2\xA9"};
const std::string kCodePage[] = {"\xE9\x80\xFC", "\xFF\x8C", "\xC3\xA9"};
const std::string kBytes = "\xE9\x80\xFC|\xFF\x8C|\xC3\xA9|";

std::string print_all(const std::string (&texts)[3]) {
  return "Print 1, \"" + texts[0] + "\", \"|\", \"" + texts[1] + "\", \"|\", \"" + texts[2] + "\", \"|\"";
}

const RunCase kLiterals[] = {
    {"printed_from_utf8", print_all(kUtf8), kBytes},
    {"printed_from_the_code_page", print_all(kCodePage), kBytes},
    {"length_from_utf8", "Print 1, Len(\"" + kUtf8[0] + "\")", "3"},
    {"length_from_the_code_page", "Print 1, Len(\"" + kCodePage[0] + "\")", "3"},
    {"assigned_to_a_string", "Dim s As String\ns = \"" + kUtf8[0] + "\"\nPrint 1, s, Len(s)",
     "\xE9\x80\xFC"
     "3"},
    // A constant's value is read once: "Ã©" stays two characters.
    {"string_constant", "Const T = \"" + kUtf8[2] + kUtf8[1] + "\"\nPrint 1, T", "\xC3\xA9\xFF\x8C"},
    {"constant_of_a_constant", "Const T = \"" + kUtf8[0] + "\"\nConst U = T\nPrint 1, U", "\xE9\x80\xFC"},
};
INSTANTIATE_TEST_SUITE_P(StringLiterals, ExpressionRuns, ::testing::ValuesIn(kLiterals), case_name<RunCase>);

const std::string kNoByte = "The character '\xCE\xA9' has no byte in the Windows-1252 code page.";

const ErrorCase kCharactersWithoutAByte[] = {
    {"printed", "Print 1, \"\xCE\xA9\"", kNoByte},
    {"constant", "Const T = \"a\xCE\xA9\"", kNoByte},
    {"joined", "Dim s As String\ns = \"x\" + \"\xCE\xA9\"", kNoByte},
    {"beyond_the_first_plane", "Print 1, \"\xF0\x9F\x98\x80\"",
     "The character '\xF0\x9F\x98\x80' has no byte in the Windows-1252 code page."},
};
INSTANTIATE_TEST_SUITE_P(StringLiterals, ExpressionErrors, ::testing::ValuesIn(kCharactersWithoutAByte),
                         case_name<ErrorCase>);

}  // namespace
}  // namespace corvanta::testing
