// The string routines that move an address by an offset or walk a String byte by byte, with the
// String placed across a 256-byte page: a pad array declared first (variables in declaration
// order from FF00h down) puts s at FDF8h to FE08h, so that offsets from its start carry into the
// high byte. The library routines held as BASIC source take their argument into their work
// block below the variables, and RightStr and MidStr of it: each pad puts the part they reach
// across a page (StrValS reads its digits by index instead). All run under every option set.
#include <vector>

#include "program_cases.h"

namespace corvanta::testing {
namespace {

const std::map<std::string, int32_t> kDeclarationOrder = {{"Optimize Variables", 0}};

// s holds the text; the line r = ... runs and r is printed. 247 pad bytes above s.
RunCase on_string_at_fdf8(const std::string& name, const std::string& text, const std::string& line,
                          const std::string& printed) {
  return {name,
          "Dim pad(246) As Byte\nDim s As String\nDim r As String\nDim n As Byte\npad(0) = 1\ns = \"" + text + "\"\n" +
              line + "\nPrint 1, " + (line.starts_with("n ") ? "n" : "r") + "\nEnd",
          printed, kDeclarationOrder};
}

// The library routine reads its argument from the work block below the variables.
RunCase on_work_block(const std::string& name, int32_t pad, const std::string& type, const std::string& call,
                      const std::string& printed) {
  return {name,
          "Dim pad(" + std::to_string(pad) + ") As Byte\nDim w As " + type + "\npad(0) = 1\nw = " + call +
              "\nPrint 1, w\nEnd",
          printed, kDeclarationOrder};
}

const std::vector<RunCase>& cases() {
  static const std::vector<RunCase> kCases = {
      on_string_at_fdf8("MidStr", "abcdefghijklmnop", "r = MidStr(s, 10, 3)", "jkl"),
      on_string_at_fdf8("RightStr", "abcdefghijklmnop", "r = RightStr(s, 3)", "nop"),
      on_string_at_fdf8("LeftStr", "abcdefghijklmnop", "r = LeftStr(s, 12)", "abcdefghijkl"),
      on_string_at_fdf8("ReverseStr", "abcdefghijklmnop", "r = ReverseStr(s)", "ponmlkjihgfedcba"),
      on_string_at_fdf8("RTrim", "abcdefgh    ", "r = RTrim(s)", "abcdefgh"),
      on_string_at_fdf8("LTrim", "        abcd", "r = LTrim(s)", "abcd"),
      on_string_at_fdf8("InStr", "abcdefghijklmnop", "n = InStr(s, 106)", "10"),
      on_string_at_fdf8("InStrRev", "abcdefghijklmnop", "n = InStrRev(s, 98)", "2"),
      on_string_at_fdf8("LShiftStr", "abcdefghijklmnop", "r = LShiftStr(s, 46)", "bcdefghijklmnop."),
      on_string_at_fdf8("RShiftStr", "abcdefghijklmnop", "r = RShiftStr(s, 46)", ".abcdefghijklmno"),
      on_string_at_fdf8("LRotateStr", "abcdefghijklmnop", "r = LRotateStr(s)", "bcdefghijklmnopa"),
      on_string_at_fdf8("RRotateStr", "abcdefghijklmnop", "r = RRotateStr(s)", "pabcdefghijklmno"),
      on_work_block("StrValW", 235, "Word", "StrValW(\"123\")", "123"),
      on_work_block("StrValB", 235, "Byte", "StrValB(\"123\")", "123"),
      on_work_block("StrValL", 223, "ULong", "StrValL(\"1234567\")", "1234567"),
      on_work_block("StrValS", 235, "Single", "StrValS(\"12.5\")", "12.500"),
      on_work_block("DecFromHex", 210, "Word", "DecFromHex(\"1A2B\")", "6699"),
  };
  return kCases;
}

INSTANTIATE_TEST_SUITE_P(PageCrossingStrings, ExpressionRuns, ::testing::ValuesIn(cases()), case_name<RunCase>);

}  // namespace
}  // namespace corvanta::testing
