// Programs with Single variables, compiled, assembled and run on the engine: arithmetic mixed
// with integer types, comparisons, conversions both ways and Print with its decimals.
#include "program_cases.h"

namespace corvanta::testing {
namespace {

const RunCase kSingleProgramsRuns[] = {
    {"ProductPrintsWithThreeDecimals", "Dim x As Single\nx = 1.5\nx = x * 2.25\nPrint 1, x", "3.375"},
    {"NegativeToIntegerTruncates", "Dim x As Single\nDim i As Integer\nx = -2.7\ni = x\nPrint 1, i", "-2"},
    {"SingleToLongAndBack",
     "Dim x As Single\nDim l As Long\nx = -123456.7\nl = x\nPrint 1, l, \" \"\nl = 40000\nx = l\nPrint 1, x",
     "-123456 40000.000"},
    {"IntegerOperandsWidenToSingle",
     "Dim x As Single\nDim i As Integer\nDim b As Byte\ni = 3\nb = 4\nx = i + 0.5\nPrint 1, x, \" \"\nx = x / b\n"
     "Print 1, x, \" \"\nx = x - i\nPrint 1, x",
     "3.500 0.875 -2.125"},
    {"ULongToSingle", "Dim u As ULong\nDim x As Single\nu = 3000000000\nx = u\nx = x / 1000\nPrint 1, x", "3000000"},
    {"ComparisonsOfSingles",
     "Dim x As Single\nDim y As Single\nDim f As Bit\nx = 1.5\ny = -2\nf = x < y\nPrint 1, f\nf = x > y\nPrint 1, f\n"
     "f = x >= 1.5\nPrint 1, f\nf = x <= 1.25\nPrint 1, f\nf = x == 1.5\nPrint 1, f\nf = x <> y\nPrint 1, f",
     "011011"},
    {"ComparisonWithAnInteger",
     "Dim x As Single\nDim i As Integer\nDim f As Bit\nx = 2.5\ni = 3\nf = x < i\nPrint 1, f", "1"},
    {"PrintOfAnExpression", "Dim x As Single\nx = 1.25\nPrint 1, x * 2 + 1", "3.500"},
    {"CompoundAssignmentAndNegation", "Dim x As Single\nDim y As Single\nx = 1.5\nx += 1\nx *= 2\ny = -x\nPrint 1, y",
     "-5.000"},
    {"ZeroPrintsItsDecimals", "Dim x As Single\nx = 0\nPrint 1, x, \" \"\nx = x * -1\nPrint 1, x", "0.000 0.000"},
    {"DecimalsDirective", "#define SINGLE_DECIMAL_PLACES = 1\nDim x As Single\nx = -0.25\nPrint 1, x", "-0.2"},
    // The error word lies at the IX base, RAMEND - 255.
    {"ErrorWordAtTheBase",
     "#define RAMEND = 32767\nDim x As Single\nDim y As Single\nDim e As Byte\ny = 0\nx = 1 / y\ne = Peek(32512)\n"
     "Print 1, e, \" \"\nx = 1000000000\nx = x * x\nx = x * x\nx = x * x\ne = Peek(32512)\nPrint 1, e",
     "1 2"},
    // The text needs 14 bytes; the variables above the print buffer keep their values.
    {"FiveDigitsWithSixDecimalsKeepTheVariables",
     "#define SINGLE_DECIMAL_PLACES = 6\nDim k As Integer\nDim j As Integer\nDim x As Single\nk = 7\nj = 9\n"
     "x = -12345.5\nPrint 1, x, \" \", k, \" \", j",
     "-12345.500000 7 9"},
};

INSTANTIATE_TEST_SUITE_P(Singles, ExpressionRuns, ::testing::ValuesIn(kSingleProgramsRuns), case_name<RunCase>);

// A Single's "#" text is one text wherever it stands: alone, on either side of a concatenation
// and as a string function's argument, in full for every number of fraction digits.
std::vector<RunCase> decimal_texts_of_a_single() {
  std::vector<RunCase> cases;
  for (int32_t digits = 1; digits <= 6; ++digits) {
    const std::string text = "-12345.5" + std::string(static_cast<size_t>(digits - 1), '0');
    cases.push_back({"Digits" + std::to_string(digits),
                     "#define PRINT_SINGLE_DIGITS = " + std::to_string(digits) +
                         "\nDim x As Single\nDim s As String\nDim n As Byte\nx = -12345.5\ns = #x\nPrint 1, s, \"|\"\n"
                         "s = \"v=\" + #x\nPrint 1, s, \"|\"\ns = #x + \"!\"\nPrint 1, s, \"|\"\ns = LeftStr(#x, 16)\n"
                         "Print 1, s, \"|\"\nn = Len(#x)\nPrint 1, n",
                     text + "|v=" + text + "|" + text + "!|" + text + "|" + std::to_string(text.size())});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(SingleDecimalTexts, ExpressionRuns, ::testing::ValuesIn(decimal_texts_of_a_single()),
                         case_name<RunCase>);

const ErrorCase kNoFractionDigits[] = {
    {"ZeroDigits", "#define PRINT_SINGLE_DIGITS = 0", "Invalid value of parameter [1-6 allowed range]."},
};

INSTANTIATE_TEST_SUITE_P(SingleDecimalTexts, ExpressionErrors, ::testing::ValuesIn(kNoFractionDigits),
                         case_name<ErrorCase>);

}  // namespace
}  // namespace corvanta::testing
