// Decimal constants written in the program ("1.5", "-0.25", a Const holding one) are Single
// values wherever a constant is typed: Print items, arithmetic, comparisons, For limits and
// steps. Each program runs on the engine; the same table runs again under a locale with a
// decimal comma, which must change nothing in the compiled program.
#include "foundation/tests/comma_decimal_locale.h"
#include "program_cases.h"

namespace corvanta::testing {
namespace {

const RunCase kDecimalConstantsRuns[] = {
    {"PrintOfADecimalConstant", "Print 1, 0.5, \" \", -0.25, \" \", 1, 1.5", "0.500 -0.250 11.500"},
    {"SumOfTwoDecimalConstants", "Dim s As Single\ns = 1.5 + 2.25\nPrint 1, s", "3.750"},
    {"PrintOfAConstantExpression", "Print 1, 1.5 * 3", "4.500"},
    {"IntegerTimesADecimalIntoAnInteger", "Dim a As Integer\nDim i As Integer\na = 3\ni = a * 1.5\nPrint 1, i", "4"},
    {"IntegerTimesADecimalIntoASingle", "Dim a As Integer\nDim s As Single\na = 3\ns = a * 1.5\nPrint 1, s", "4.500"},
    {"IntegerBelowADecimal",
     "Dim a As Integer\na = 3\nIf a < 3.5 Then\nPrint 1, \"T\"\nElse\nPrint 1, \"F\"\nEndif\nIf a > 3.5 Then\n"
     "Print 1, \"T\"\nElse\nPrint 1, \"F\"\nEndif",
     "TF"},
    {"ByteEqualToADecimal", "Dim b As Byte\nDim f As Bit\nb = 2\nf = b == 2.0\nPrint 1, f\nf = b <> 2.5\nPrint 1, f",
     "11"},
    {"SelectCaseOnDecimals",
     "Dim a As Integer\na = 3\nSelect Case a\nCase < 2.5\nPrint 1, \"A\"\nCase 2.5 To 3.5\nPrint 1, \"B\"\n"
     "Case Else\nPrint 1, \"C\"\nEndSelect",
     "B"},
    {"WhileBelowADecimal", "Dim i As Integer\nWhile i < 2.5\ni++\nPrint 1, i\nWend", "123"},
    {"ForToADecimalLimit", "Dim i As Integer\nFor i = 1 To 3.5\nPrint 1, i\nNext i", "123"},
    {"ForWithDecimalStartLimitAndStep", "Dim s As Single\nFor s = 0.5 To 2 Step 0.5\nPrint 1, s, \" \"\nNext s",
     "0.500 1.000 1.500 2.000 "},
    {"ForDownWithADecimalStep", "Dim s As Single\nFor s = 1 To 0 Step -0.25\nPrint 1, s, \" \"\nNext s",
     "1.000 0.750 0.500 0.250 0.000 "},
    {"NamedDecimalConstant", "Const HALF = 0.5\nDim s As Single\ns = HALF + 1\nPrint 1, s, \" \", HALF, \" \", -HALF",
     "1.500 0.500 -0.500"},
    {"DecimalsDirectiveOnAConstant", "#define SINGLE_DECIMAL_PLACES = 1\nPrint 1, 2.25 + 1", "3.2"},
};

INSTANTIATE_TEST_SUITE_P(DecimalConstants, ExpressionRuns, ::testing::ValuesIn(kDecimalConstantsRuns),
                         case_name<RunCase>);

class DecimalRunsUnderACommaLocale : public ExpressionRuns {};

TEST_P(DecimalRunsUnderACommaLocale, WriteThePortBytes) {
  const CommaDecimalLocale locale;
  expect_port1_bytes();
}

INSTANTIATE_TEST_SUITE_P(DecimalConstants, DecimalRunsUnderACommaLocale, ::testing::ValuesIn(kDecimalConstantsRuns),
                         case_name<RunCase>);

// A decimal where the destination holds whole numbers only is refused, not truncated.
const ErrorCase kDecimalConstantsErrors[] = {
    {"DecimalStepOfAnIntegerLoop", "Dim i As Integer\nFor i = 1 To 3 Step 0.5\nNext i",
     "Argument '0.5' is not a valid Integer type constant."},
    {"DecimalOfElevenCharacters", "Dim s As Single\ns = 3.141592653 + 1",
     "Argument '3.141592653' is not a valid Single type constant (it is longer than 10 chars)."},
};

INSTANTIATE_TEST_SUITE_P(DecimalConstants, ExpressionErrors, ::testing::ValuesIn(kDecimalConstantsErrors),
                         case_name<ErrorCase>);

}  // namespace
}  // namespace corvanta::testing
