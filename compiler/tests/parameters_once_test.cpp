// A compiler parameter set by #define has one value for the whole compile, the last one the
// source sets, wherever the directives stand and whether or not their routine is compiled: the
// print buffer, the print routine, every "#" text, the Strings and the placement all take it.
// Each program keeps Long guards on both sides of what it writes, which print unchanged when
// nothing was written past it.
#include <functional>

#include "program_cases.h"

namespace corvanta::testing {
namespace {

// Where a parameter's directives stand: before the code, last in the main program, in a routine
// no one calls.
struct Placement {
  std::string name;
  std::string first;  // the value set before the code; "" for none
  std::string last;   // set after it; "" for none
  bool in_unused_routine = false;
  std::string value;           // the value that holds
  std::string last_name = {};  // the parameter's other name, when the last value is set by it
};

const std::string kGuards = "|123456789|987654321";
const std::string kSetGuards = "g = 123456789\ny = 987654321\n";

// The program with its code between the placement's directives and the guards printed after
// them.
std::string placed(const std::string& parameter, const Placement& p, const std::string& declarations,
                   const std::string& code, const std::string& routines = "") {
  const std::string last =
      p.last.empty() ? "" : "#define " + (p.last_name.empty() ? parameter : p.last_name) + " = " + p.last + "\n";
  std::string program = (p.first.empty() ? "" : "#define " + parameter + " = " + p.first + "\n") + declarations + code;
  if (!p.in_unused_routine) program += last;
  program += "Print 1, \"|\", g, \"|\", y\nEnd\n" + routines;
  if (p.in_unused_routine) program += "Proc unused()\n" + last + "End Proc\n";
  return program;
}

// Each placement once as it stands and once with the routines nobody calls left out; and in
// either placement order of the variables.
std::vector<RunCase> under_both_unused_options(std::vector<RunCase> cases) {
  std::vector<RunCase> all;
  for (const char* unused : {"", "NotCompiledUnused"})
    for (const char* order : {"", "InDeclarationOrder"})
      for (RunCase c : cases) {
        c.name += std::string(unused) + order;
        c.settings["Do Not Compile Unused"] = *unused ? 1 : 0;
        if (*order) c.settings["Optimize Variables"] = 0;
        all.push_back(c);
      }
  return all;
}

// The placements of a low and a high value.
std::vector<Placement> placements_of(const std::string& low, const std::string& high) {
  return {{"OneValue", low, "", false, low},
          {"RaisedLater", low, high, false, high},
          {"LoweredLater", high, low, false, low},
          {"InAnUnusedRoutine", high, low, true, low}};
}

// A case for each placement: the program around the code, and what it prints under the value
// that holds, the guards after it.
std::vector<RunCase> placed_cases(const std::string& parameter, const std::vector<Placement>& placements,
                                  const std::string& declarations, const std::string& code, const std::string& routines,
                                  const std::function<std::string(const std::string&)>& printed,
                                  const std::string& name = "") {
  std::vector<RunCase> cases;
  for (const Placement& p : placements)
    cases.push_back(
        {p.name + name, placed(parameter, p, declarations, kSetGuards + code, routines), printed(p.value) + kGuards});
  return cases;
}

// -12345.5 with the fraction digits.
std::string single_text(const std::string& digits) { return "-12345.5" + std::string(std::stoul(digits) - 1, '0'); }

std::vector<RunCase> single_digits_cases() {
  std::vector<Placement> placements = placements_of("2", "6");
  placements.push_back({"LoweredByTheOtherName", "6", "1", false, "1", "SINGLE_DECIMAL_PLACES"});
  placements.push_back({"InAnUnusedRoutineByTheOtherName", "5", "3", true, "3", "SINGLE_DECIMAL_PLACES"});
  struct Use {
    std::string name;
    std::string code;
    std::string (*printed)(const std::string& text);
  };
  const Use kUses[] = {
      {"Print", "Print 1, x\n", [](const std::string& t) { return t; }},
      {"TextAlone", "s = #x\nPrint 1, s\n", [](const std::string& t) { return t; }},
      {"Concatenated", "s = \"v=\" + #x\nPrint 1, s, \"|\"\ns = #x + \"!\"\nPrint 1, s\n",
       [](const std::string& t) { return "v=" + t + "|" + t + "!"; }},
      {"Length", "n = Len(#x)\nPrint 1, n\n", [](const std::string& t) { return std::to_string(t.size()); }},
  };
  std::vector<RunCase> cases;
  for (const Use& use : kUses) {
    const std::vector<RunCase> used = placed_cases(
        "PRINT_SINGLE_DIGITS", placements,
        "Dim x As Single\nDim n As Byte\nDim g As Long\nDim s As String\nDim y As Long\n", "x = -12345.5\n" + use.code,
        "", [&](const std::string& digits) { return use.printed(single_text(digits)); }, use.name);
    cases.insert(cases.end(), used.begin(), used.end());
  }
  return under_both_unused_options(cases);
}

INSTANTIATE_TEST_SUITE_P(SingleDigits, ExpressionRuns, ::testing::ValuesIn(single_digits_cases()), case_name<RunCase>);

// A routine fills a String through a StrPtr, which lets it write up to STRING_MAX_LENGTH
// characters.
std::vector<RunCase> string_length_cases() {
  return under_both_unused_options(placed_cases(
      "STRING_MAX_LENGTH", placements_of("8", "40"), "Dim g As Long\nDim b As String\nDim y As Long\nDim q As StrPtr\n",
      "SetStrPtr q = b\nCall fill(q)\nPrint 1, b\n", "Proc fill(ByRef t As String)\nt = FillStr(67, 50)\nEnd Proc\n",
      [](const std::string& length) { return std::string(std::stoul(length), 'C'); }));
}

INSTANTIATE_TEST_SUITE_P(StringLength, ExpressionRuns, ::testing::ValuesIn(string_length_cases()), case_name<RunCase>);

// The variables are placed before the first line with the compile's IX base; code compiled with
// another base looks for them elsewhere, which the guards printed after the last directive show.
// An ASM line reads a variable at its address as the compiled code does.
std::vector<RunCase> ram_end_cases() {
  return under_both_unused_options(
      placed_cases("RAMEND", placements_of("0BFFFh", "0FFFFh"),
                   "Dim g As Long\nDim n As Byte\nDim s As String\nDim t As String\nDim y As Long\n",
                   "n = 42\nASM: ld a,(n)\nASM: out (1),a\nt = \"defgh\"\ns = \"abc\" + t\ns = s + #y\nPrint 1, s\n",
                   "", [](const std::string&) { return std::string("*abcdefgh98765432"); }));
}

INSTANTIATE_TEST_SUITE_P(RamEnd, ExpressionRuns, ::testing::ValuesIn(ram_end_cases()), case_name<RunCase>);

// Every directive line of the listing shows the value the compile holds.
struct ShownCase {
  std::string name;
  std::string parameter;
  Placement placement;
  std::string shown;
};

class ParameterLines : public BasicProgramTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ParameterLines, ShowTheValueThatHolds) {
  const ShownCase& c = GetParam();
  for (const int32_t unused : {0, 1}) {
    SCOPED_TRACE("Do Not Compile Unused " + std::to_string(unused));
    host_.number_settings["Do Not Compile Unused"] = unused;
    ASSERT_NE(compile(crlf_lines(placed(c.parameter, c.placement, "Dim g As Byte\nDim y As Byte\n", "g = 1\n"))), "")
        << host_.messages.front();
    const std::string line = ";       The value of '" + c.parameter + "' is ";
    const std::string text = listing();
    int shown = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1), ++shown)
      EXPECT_EQ(text.substr(at + line.size(), text.find("\r\n", at) - at - line.size()), c.shown);
    EXPECT_GT(shown, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Directives, ParameterLines,
    ::testing::Values(ShownCase{"Digits", "PRINT_SINGLE_DIGITS", {"", "2", "5", false, ""}, "5/0005H"},
                      ShownCase{"DigitsUnused", "SINGLE_DECIMAL_PLACES", {"", "5", "2", true, ""}, "2/0002H"},
                      ShownCase{"Length", "STRING_MAX_LENGTH", {"", "40", "20", false, ""}, "20/0014H"},
                      ShownCase{"Romend", "ROMEND", {"", "7FFFh", "3FFFh", true, ""}, "16383/3FFFH"},
                      ShownCase{"Ramstart", "RAMSTART", {"", "8000h", "4000h", false, ""}, "16384/4000H"},
                      ShownCase{"Ramend", "RAMEND", {"", "0BFFFh", "0FFFFh", true, ""}, "65535/FFFFH"}),
    case_name<ShownCase>);

}  // namespace
}  // namespace corvanta::testing
