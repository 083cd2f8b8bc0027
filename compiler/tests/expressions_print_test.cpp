// Straight-line programs with expressions, assignments and Print, compiled, assembled and run
// on the engine; each case gives the bytes the program writes to its ports.
#include "basic_program_fixture.h"
#include "compile_reports.h"

namespace corvanta::testing {
namespace {

struct RunCase {
  std::string name;
  std::string program;  // lines joined with CRLF by the test
  std::string port1;    // the bytes written to port 1
};

class ExpressionRuns : public BasicProgramTest, public ::testing::WithParamInterface<RunCase> {};

std::string join_lines(const std::string& program) {
  std::string text;
  for (size_t start = 0; start < program.size();) {
    const size_t end = program.find('\n', start);
    text += program.substr(start, end - start) + "\r\n";
    start = end == std::string::npos ? program.size() : end + 1;
  }
  return text;
}

TEST_P(ExpressionRuns, WritesThePortBytes) {
  const ProgramRun run = compile_and_run(join_lines(GetParam().program));
  EXPECT_TRUE(run.halted) << listing();
  std::string port1;
  for (const auto& [port, byte] : run.port_writes)
    if (port == 1) port1 += static_cast<char>(byte);
  EXPECT_EQ(port1, GetParam().port1) << listing();
}

const RunCase kRuns[] = {
    {"IntegerDivisionAndMod",
     "Dim a As Integer\nDim b As Integer\na = -7\nb = 2\nPrint 1, a / b, \",\", a Mod b", "-3,1"},
    {"IntegerDivisionByNegative", "Dim a As Integer\na = 7\na = a / -2\nPrint 1, a", "-3"},
    {"IntegerProductWraps", "Dim a As Integer\na = 300\na = a * 300\nPrint 1, a", "24464"},
    {"IntegerPrintOfMinimumAndZero", "Dim a As Integer\nDim z As Integer\na = -32768\nz = 0\nPrint 1, a, \" \", z",
     "-32768 0"},
    {"LongDivisionOfMinimum",
     "Dim a As Long\nDim b As Long\na = -2147483648\nb = -1\na = a / b\nPrint 1, a", "-2147483648"},
    {"ULongDivisionAndMod",
     "Dim a As ULong\nDim r As ULong\na = 4294967295\nr = a Mod 10\na = a / 10\nPrint 1, a, \" \", r",
     "429496729 5"},
    {"ShortDivisionAndProduct",
     "Dim s As Short\nDim m As Short\ns = -128\ns = s / -1\nm = 16\nm = m * 16\nPrint 1, s, \" \", m", "-128 0"},
    {"ByteSumWraps", "Dim b As Byte\nb = 200\nb = b + 100\nPrint 1, b", "44"},
    {"ShortSumWraps", "Dim s As Short\ns = 127\ns = s + 1\nPrint 1, s", "-128"},
    {"LongAndULongLimits", "Dim l As Long\nDim u As ULong\nl = -2147483648\nu = 4294967295\nPrint 1, l, \" \", u",
     "-2147483648 4294967295"},
    {"PrecedenceAndParentheses",
     "Dim x As Integer\nDim a As Integer\na = 3\nx = a + a * 2\nPrint 1, x, \" \"\nx = (a + a) * 2\nPrint 1, x",
     "9 12"},
    {"WideningIntoLong", "Dim l As Long\nDim a As Integer\na = 300\nl = a * a\nPrint 1, l", "90000"},
    {"ComparisonsIntoBits",
     "Dim a As Integer\nDim b As Integer\nDim f As Bit\na = -1\nb = 1\nf = a < b\nPrint 1, f\nf = a > b\nPrint 1, f\n"
     "f = a == -1\nPrint 1, f",
     "101"},
    {"SignedAgainstUnsignedComparison",
     "Dim s As Short\nDim u As Byte\nDim f As Bit\ns = -1\nu = 255\nf = s < u\nPrint 1, f\nf = s < 300\nPrint 1, f",
     "01"},  // Short with Byte compares as Short (255 reads -1); with 300 as Integer
    {"ComparisonReadingItsDestination", "Dim x As Integer\nx = 3\nx = x < 5\nPrint 1, x\nx = 9\nx = 7 < x\nPrint 1, x",
     "11"},
    {"LogicAndComplement",
     "Dim a As Integer\nDim b As Integer\na = 12\nb = 10\na = a And b\nPrint 1, a, \" \"\na = a Or 1\nPrint 1, a, \" \"\n"
     "a = Not a\nPrint 1, a",
     "8 9 -10"},
    {"BitLogic", "Dim p As Bit\nDim q As Bit\nDim r As Bit\np = 1\nq = 0\nr = p Or q\nPrint 1, r\nr = p And q\nPrint 1, r",
     "10"},
    {"Shifts",
     "Dim a As Integer\nDim n As Byte\na = 3\nn = 4\na = a << n\nPrint 1, a, \" \"\na = a >> 2\nPrint 1, a, \" \"\n"
     "n = 0\na = a << n\nPrint 1, a",
     "48 12 12"},
    {"NegationAndIncrements",
     "Dim a As Integer\nDim b As Integer\na = 5\nb = -a\nPrint 1, b, \" \"\na++\nPrint 1, a, \" \"\nb = a++\nPrint 1, b, \" \", a, \" \"\n"
     "b = ++a\nPrint 1, b",
     "-5 6 6 7 8"},
    {"CompoundAssignments", "Dim a As Integer\na = 10\na += 5\na -= 1\na *= 3\na /= 7\nPrint 1, a", "6"},
    {"PrintOfConstantsAndDecimalMark", "Dim a As Integer\na = 42\nPrint 1, 300, \" \", #a, \" \", -1", "300 42 -1"},
};

INSTANTIATE_TEST_SUITE_P(Programs, ExpressionRuns, ::testing::ValuesIn(kRuns), case_name<RunCase>);

}  // namespace
}  // namespace corvanta::testing
