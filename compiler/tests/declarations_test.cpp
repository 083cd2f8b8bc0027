// Declarations through whole compiles: placement, priorities, unused items, errors and the
// lookups behind VarAddr.
#include <gtest/gtest.h>

#include "basic_program_fixture.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/ram_map.h"
#include "compiler_core/symbol_lookup.h"

namespace corvanta::testing {
namespace {

using DeclarationTest = BasicProgramTest;

// Compiles small sources and checks what is left in the compile context, the host and the listing,
// then calls the RAM map, label and name lookup functions directly on a bare state. Variable
// places are offsets below a base address, so a real one is negative and the search here can use 0
// for a name that was not declared. Tests that compile twice change a host setting in between and
// read the context again after the second compile. Two suites share one error table type: one
// looks at the first message, the other also demands that it be the only one.
int32_t offset_of(const CompileContext& c, const std::string& name) {
  for (const VariableEntry& v : c.variables)
    if (v.var_names == name) return v.var_offsets;
  // Scope is not looked at above, so with the same name in two scopes the first entry would be
  // returned.
  return 0;
}

// n inline assembly lines that each use the variable once.
std::string uses(const std::string& name, int n) {
  std::string text;
  // The name stands as a bare operand, and these lines are what raises the use count the placement
  // tests depend on.
  for (int i = 0; i < n; ++i) text += "ASM: ld hl," + name + "\r\n";
  return text;
}

// The quoted priorities, here and in the next test, all fit a quarter of the uses plus 25 less the
// size in bytes, with that second part not below 0: i has 100 / 4 + 23 = 48, b has 40 / 4 + 24 =
// 34 and arr has 200 / 4 + 0 = 50. An offset names the lowest byte of a variable, so arr fills -30
// to -1, i takes -32 and -31, and b gets -33.
TEST_F(DeclarationTest, OptimizedPlacementPutsMostUsedAndSmallestNearestTheBase) {
  const std::string source = "Dim b As Byte\r\nDim i As Integer\r\nDim arr(30) As Byte\r\n" + uses("b", 40) +
                             uses("i", 100) + uses("arr", 200);
  ASSERT_NE(compile(source), "") << host_.messages[0];
  // Priorities: arr 50, i 48, b 34.
  EXPECT_EQ(offset_of(context_, "arr"), -30);
  EXPECT_EQ(offset_of(context_, "i"), -32);
  EXPECT_EQ(offset_of(context_, "b"), -33);
  // The comment lines keep the declaration order.
  const std::string text = listing();
  EXPECT_LT(text.find("'b' (ushort)"), text.find("'i' (integer)"));
  EXPECT_LT(text.find("'i' (integer)"), text.find("'arr' (array 30)"));

  // Without the optimization the declaration order decides: b at -1, i two bytes lower at -3, arr
  // thirty lower at -33.
  host_.number_settings["Optimize Variables"] = 0;
  ASSERT_NE(compile(source), "");
  EXPECT_EQ(offset_of(context_, "b"), -1);
  EXPECT_EQ(offset_of(context_, "i"), -3);
  EXPECT_EQ(offset_of(context_, "arr"), -33);
}

// The size that sets the priority reads the element count in any literal form: 18h is 24.
TEST_F(DeclarationTest, OptimizedPlacementReadsAHexadecimalElementCount) {
  // With equal use counts the size alone decides. Read as 18, big would be the smaller of the two
  // and would rank first; as 24 bytes it goes below small, at -20 - 24 = -44.
  const std::string source = "Dim big(18h) As Byte\r\nDim small(20) As Byte\r\n" + uses("big", 4) + uses("small", 4);
  ASSERT_NE(compile(source), "") << host_.messages[0];
  // Priorities: small 1 + 5, big 1 + 1.
  EXPECT_EQ(offset_of(context_, "small"), -20);
  EXPECT_EQ(offset_of(context_, "big"), -44);
}

TEST_F(DeclarationTest, UnusedDeclarationsWarnAndMayBeLeftOut) {
  const std::string source = "Dim v1 As Byte\r\nDim v2, v3 As Byte\r\nDim v4 As Byte\r\nASM: ld a,(v4)\r\n";
  ASSERT_NE(compile(source), "");
  EXPECT_EQ(context_.warnings_text, "Line 1: Unused declaration: Dim v1 As Byte\r\n");
  EXPECT_TRUE(host_.warnings_box_enabled);
  EXPECT_EQ(offset_of(context_, "v4"), -4);

  host_.number_settings["Do Not Compile Unused"] = 1;
  ASSERT_NE(compile(source), "");
  EXPECT_EQ(context_.warnings_text, "Line 1: Unused declaration. Not compiled: Dim v1 As Byte\r\n");
  EXPECT_NE(listing().find("; 1: 'NOT COMPILED: Dim v1 As Byte\r\n; 2:"), std::string::npos);
  EXPECT_EQ(offset_of(context_, "v1"), 0);  // never declared
  EXPECT_EQ(offset_of(context_, "v4"), -3);

  // An unused declaration does not bring the warnings box back when the setting is off, unlike the
  // index warning in the VarAddr test.
  host_.number_settings["Show Warnings"] = 0;
  ASSERT_NE(compile(source), "");
  EXPECT_FALSE(host_.warnings_box_enabled);
}

// Arguments split at commas whatever the spacing: "bb" keeps its first letter.
// A statement after End is named as written; the lines of an IncludeASM file are assembly, not
// statements, and get no such warning.
TEST_F(DeclarationTest, StatementsOutsideRoutinesAreNamedAsWrittenAndIncludedAssemblyIsNot) {
  write("inc.bas", "Print 1, \"c\"\r\n");
  write("lib.asm", " nop\r\nagain: ld a,\"q\"\r\n jr again\r\n");
  ASSERT_NE(compile("Print 1, \"a\"\r\nEnd\r\nInclude \"inc.bas\"\r\nIncludeASM \"lib.asm\"\r\n"), "")
      << host_.messages[0];
  const std::string outside = ": Executable statement found outside any Sub, Proc, or Function: ";
  EXPECT_EQ(context_.warnings_text, "Line 3" + outside + "Include \"inc.bas\"\r\nLine 4" + outside +
                                        "IncludeASM \"lib.asm\"\r\nLine 8" + outside + "Print 1, \"c\"\r\n");
}

TEST_F(DeclarationTest, ProcedureArgumentsAreSplitAtCommasAndTrimmed) {
  // The prescan reads the header; the Proc statement itself is not compiled yet.
  compile("Proc p(a As Byte,bb As Byte ,  ByRef s As String)\r\nEnd Proc\r\n");
  // The result of the compile is ignored on purpose; these size checks stop the test before an
  // index could run past the end.
  ASSERT_EQ(context_.procedures.size(), 1u);
  const auto& arguments = context_.procedures[0].arguments;
  ASSERT_EQ(arguments.size(), 3u);
  EXPECT_EQ(arguments[0].name, "a");
  EXPECT_EQ(arguments[1].name, "bb");
  EXPECT_EQ(arguments[1].type, 12);
  EXPECT_EQ(arguments[2].name, "s");
  EXPECT_EQ(arguments[2].type, 10);  // a String by reference travels as its address
  EXPECT_EQ(arguments[2].mode, 0);
}

// The internal label gets a line of its own in the listing, and the source line keeps only what
// follows the user's label. The colon of "ASM:" must not be taken for a second label. A label
// alone on its line leaves an empty statement but still gets its number.
TEST_F(DeclarationTest, LineLabelsGetInternalLabels) {
  ASSERT_NE(compile("start: ASM: nop\r\nagain:\r\n"), "") << host_.messages[0];
  EXPECT_EQ(context_.line(1).xlinelabel1, "L0001");
  EXPECT_EQ(context_.line(1).xlinelabel2, "start");
  EXPECT_EQ(context_.line(1).xlinija, "ASM: nop");
  EXPECT_EQ(context_.line(2).xlinija, "");
  EXPECT_NE(listing().find("; 1: start: ASM: nop\r\nL0001:\t\r\n\tNOP\r\n; 2: again:\r\nL0002:\t\r\n"),
            std::string::npos);
}

// The message is compared without its heading, and the line counts from 1 in the source given, so
// a case whose fault is on its second line expects 2.
struct ErrorCase {
  const char* name;
  std::string source;
  std::string first_message;  // after the line heading
  int32_t line;
};

class DeclarationErrors : public BasicProgramTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DeclarationErrors, NameTheLineAndLeaveNoFile) {
  // An output file from an earlier compile is put in place first, so the last check can show that
  // a failed compile leaves it untouched.
  write("prog.asm", "old");
  EXPECT_EQ(compile(GetParam().source), "");
  ASSERT_FALSE(host_.messages.empty());
  const std::string& message = host_.messages[0];
  // The heading takes two lines, the error line and the quoted source line. The inner find gives
  // the end of the first, the outer one the end of the second, and the + 2 steps over that CRLF.
  EXPECT_EQ(message.substr(message.find("\r\n", message.find("\r\n") + 2) + 2), GetParam().first_message);
  EXPECT_EQ(context_.error_line, GetParam().line);
  EXPECT_EQ(listing(), "old");
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DeclarationErrors,
    ::testing::Values(
        ErrorCase{"zero_length", "Dim s[0] As String", "Incorrect variable declaration.\r\n's[0]'", 1},
        ErrorCase{"leading_zero_length", "Dim s[016] As String", "Incorrect variable declaration.\r\n's[016]'", 1},
        ErrorCase{"negative_length", "Dim s[-5] As String", "Incorrect variable declaration.\r\n's[-5]'", 1},
        ErrorCase{"length_of_a_byte", "Dim b[5] As Byte", "Incorrect variable declaration.\r\n'b[5]'", 1},
        ErrorCase{"length_above_maximum", "Dim s[20] As String",
                  "Incorrect variable declaration.\r\n's[20]'\r\nMaximal number of characters in any string "
                  "variable is: 16.\r\nUse #define directive to change STRING_MAX_LENGTH parameter value.",
                  1},
        ErrorCase{"empty_array", "Dim a(0) As Byte", "Incorrect array declaration.\r\n'a'", 1},
        ErrorCase{"huge_array", "Dim a(65536) As Byte", "Incorrect array declaration.\r\n'a'", 1},
        ErrorCase{"string_array", "Dim s(3) As String", "Arrays are not supported for String variables.", 1},
        ErrorCase{"no_blank_after_comma", "Dim a,b As Integer", "Incorrect variable name.\r\n'a,b'", 1},
        ErrorCase{"reserved_word", "Dim x As Byte\r\nDim PRINT As Byte",
                  "Reserved system keyword 'Print' used for user element name.", 2},
        ErrorCase{"duplicate", "Dim x As Byte\r\nDim X As Byte\r\nDim x As Word",
                  "User element name already used within the same scope.", 3},
        ErrorCase{"reserved_prefix", "Dim quillmoor_tempx As Byte",
                  "You tried to use the reserved name... Shame on you ;-)", 1},
        ErrorCase{"names_missing", "Dim As Byte", "Variable name(s) missing in Dim statement.", 1},
        ErrorCase{"no_ram_left", "#define RAMEND = 2047\r\nDim big(600) As Byte",
                  "Not enough RAM memory available for this declaration.", 2},
        ErrorCase{"bad_constant_name", "Const 9x = 5", "Incorrect constant name.", 1},
        ErrorCase{"constant_too_large", "Const X = 4294967296",
                  "Argument '4294967296' is not a valid ULong type constant.", 1},
        ErrorCase{"label_missing", ": ASM: nop", "Label name missing.", 1},
        ErrorCase{"bad_label", "9go: ASM: nop", "Incorrect line label name.", 1},
        ErrorCase{"too_many_arguments",
                  "Proc p(a0 As Byte, a1 As Byte, a2 As Byte, a3 As Byte, a4 As Byte, a5 As Byte, a6 As Byte, "
                  "a7 As Byte, a8 As Byte, a9 As Byte, b0 As Byte, b1 As Byte, b2 As Byte, b3 As Byte, b4 As Byte, "
                  "b5 As Byte, b6 As Byte, b7 As Byte, b8 As Byte, b9 As Byte, c0 As Byte, c1 As Byte, c2 As Byte, "
                  "c3 As Byte, c4 As Byte, c5 As Byte, c6 As Byte, c7 As Byte, c8 As Byte, c9 As Byte, d0 As Byte)",
                  "Too many arguments of the procedure (30 max).", 1},
        ErrorCase{"function_clause", "Function f(a As Integer) Long", "Incorrect function declaration: 'Long'.", 1},
        ErrorCase{"procedure_parenthesis", "Proc p(a As Byte", "Incorrect procedure declaration.", 1},
        ErrorCase{"varaddr_blank", "Dim x As Byte\r\nASM: ld hl,VarAddr (x)",
                  "Syntax error in 'VarAddr'. Improper use of parentheses.", 2},
        ErrorCase{"varaddr_variable_index", "Dim a(4) As Byte\r\nDim i As Byte\r\nASM: ld hl,VarAddr(a(i))",
                  "Error in 'VarAddr'. Incorrect variable name: 'a(i)'.", 3},
        // An index with parentheses of its own is quoted whole, as it has no address either.
        ErrorCase{"varaddr_element_index",
                  "Dim a(4) As Byte\r\nDim b(4) As Byte\r\nDim i As Byte\r\nDim w As Word\r\nw = VarAddr(a(b(i)))",
                  "Error in 'VarAddr'. Incorrect variable name: 'a(b(i))'.", 5},
        ErrorCase{"varaddr_expression_index",
                  "Dim a(4) As Byte\r\nDim b(4) As Byte\r\nDim i As Byte\r\nASM: ld hl,VarAddr(a(b(i) + 0))",
                  "Error in 'VarAddr'. Incorrect variable name: 'a(b(i) + 0)'.", 4},
        ErrorCase{"varaddr_unclosed_index", "Dim a(4) As Byte\r\nASM: ld hl,VarAddr(a(1)",
                  "Syntax error in 'VarAddr'. Improper use of parentheses.", 2},
        ErrorCase{"line_too_long", "ASM:" + std::string(300, ' ') + "x", "Line too long.", 1}),
    case_name<ErrorCase>);

// A name the name rules refuse with their own message gets no second one from the
// declaration; a refusal without a message (a variable named after its routine) gets the
// declaration's.
class RefusedNames : public BasicProgramTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(RefusedNames, ShowOneMessage) {
  EXPECT_EQ(compile(GetParam().source), "");
  // The count is the point of this suite: a second message from the declaration would fail here,
  // where the suite above would not notice it.
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(error_text(host_.messages[0]), GetParam().first_message);
  EXPECT_EQ(context_.error_line, GetParam().line);
}

// These strings are read while the instantiation below is initialized, so they must be defined
// before it.
const std::string kReservedPrint = "Reserved system keyword 'Print' used for user element name.";
const std::string kReservedPrefix = "You tried to use the reserved name... Shame on you ;-)";

INSTANTIATE_TEST_SUITE_P(
    Sources, RefusedNames,
    ::testing::Values(ErrorCase{"variable", "Dim print As Byte", kReservedPrint, 1},
                      ErrorCase{"array", "Dim PRINT(4) As Byte", kReservedPrint, 1},
                      ErrorCase{"constant", "Const Print = 5", kReservedPrint, 1},
                      ErrorCase{"constant_with_prefix", "Const quillmoor_tempc = 5", kReservedPrefix, 1},
                      ErrorCase{"label", "print: ASM: nop", kReservedPrint, 1},
                      ErrorCase{"subroutine_with_prefix", "End\r\nSub quillmoor_temps\r\nReturn", kReservedPrefix, 2},
                      ErrorCase{"variable_named_after_its_routine", "Proc p(a As Byte)\r\nDim p As Byte\r\nEnd Proc",
                                "Incorrect variable name.\r\n'p'", 2}),
    case_name<ErrorCase>);

TEST_F(DeclarationTest, VarAddrGivesTheAbsoluteAddressAndWarnsAboutIndexes) {
  // Warnings start switched off so that the checks at the end can show that an index out of range
  // turns them on again.
  host_.number_settings["Show Warnings"] = 0;
  ASSERT_NE(compile("Dim x As Byte\r\nDim a(10) As Integer\r\nASM: ld hl,VarAddr(x)\r\n"
                    "ASM: ld de,VarAddr(a(3))\r\nASM: ld bc,VarAddr(a(12))\r\n"),
            "")
      << host_.messages[0];
  const std::string text = listing();
  // The base is 0FF00H and x lies at -1, hence 0FEFFH. The array takes the 20 bytes below it and
  // starts at -21, so element 3 is at -15, which is 0FEF1H.
  EXPECT_NE(text.find("\tLD hl,0FEFFH\r\n"), std::string::npos);
  EXPECT_NE(text.find("\tLD de,0FEF1H\r\n"), std::string::npos);  // -21 + 2 * 3
  EXPECT_NE(text.find("\tLD bc,0FEFFH\r\n"), std::string::npos);  // beyond the array: -1
  EXPECT_EQ(context_.warnings_text,
            "Line 5: Array index out of declared range: 'a(12)'. Expected index range 0-9.\r\n");
  EXPECT_TRUE(host_.show_warnings_checked);
  EXPECT_EQ(host_.number_settings["Show Warnings"], 1);
  EXPECT_TRUE(host_.warnings_box_enabled);
}

TEST(RamMap, PlacesDownwardFromTheBaseAndNeverOverlaps) {
  MemoryCompilerHost host;
  CompileState state(host);
  // Places are handed out in the second run only; without this each call would give -1, as the
  // next test shows.
  state.second_run = true;
  init_ram_map(state);
  EXPECT_EQ(alloc_ram(state, 1), -1);
  EXPECT_EQ(alloc_ram(state, 2), -3);
  EXPECT_EQ(alloc_ram(state, 1), -4);
  EXPECT_EQ(alloc_ram(state, 2), -6);
  EXPECT_EQ(state.ram_reserved, 6);
  // The lowest address handed out is RAMSTART + 256.
  EXPECT_EQ(alloc_ram(state, 0xFF00 - 6 - 0x4100), 0x4100 - 0xFF00);
  // The area is now full, and 0 reports it; a successful call gives a negative offset.
  EXPECT_EQ(alloc_ram(state, 1), 0);
}

// A first run has to learn how much is needed before anything is placed, so the sizes add up to
// 105 while the offset returned stays -1.
TEST(RamMap, FirstRunPlacesNothingButCountsTheStack) {
  MemoryCompilerHost host;
  CompileState state(host);
  init_ram_map(state);
  EXPECT_EQ(alloc_ram(state, 100), -1);
  EXPECT_EQ(alloc_ram(state, 5), -1);
  EXPECT_EQ(state.ram_reserved, 105);
}

struct BoundsCase {
  int32_t romend, ramstart, ramend;
  int32_t expected_ramstart, expected_ramend, expected_ix_base;
};

// RAMSTART is raised to the byte after ROMEND, 3FFFH giving 4000H. RAMEND is raised when too
// little is left: 4100H becomes 43FFH, 1024 bytes from the start. The base then lies 255 below the
// end, so 43FFH gives 4300H.
TEST(RamMap, BoundsAreMadeConsistent) {
  for (const BoundsCase& b : {BoundsCase{0x3FFF, 0x3000, 0xFFFF, 0x4000, 0xFFFF, 0xFF00},
                              BoundsCase{0x7FFF, 0x4000, 0xFFFF, 0x8000, 0xFFFF, 0xFF00},
                              BoundsCase{0x3FFF, 0x4000, 0x4100, 0x4000, 0x43FF, 0x4300}}) {
    MemoryCompilerHost host;
    CompileState state(host);
    state.romend = b.romend, state.ramstart = b.ramstart, state.ramend = b.ramend;
    apply_ram_bounds(state);
    EXPECT_EQ(state.ramstart, b.expected_ramstart);
    EXPECT_EQ(state.ramend, b.expected_ramend);
    EXPECT_EQ(state.ix_base, b.expected_ix_base);
  }
}

TEST(Labels, KeepCountingPastL9999) {
  MemoryCompilerHost host;
  CompileState state(host);
  EXPECT_EQ(new_label_name(state), "L0001");
  // The counter holds the last number used, so 9998 gives L9999 next. Four digits are the least
  // width, not the most, and the name then grows to L10000.
  state.label_counter = 9998;
  EXPECT_EQ(new_label_name(state), "L9999");
  EXPECT_EQ(new_label_name(state), "L10000");
}

TEST(Lookup, ElementAddressesOfLargeArraysKeepAllDigits) {
  MemoryCompilerHost host;
  CompileState state(host);
  state.current_scope = "global";
  state.variables.push_back({"big", -30000, 30000, 12, "global"});
  state.variables.push_back({"i", -30001, 0, 13, "global"});
  state.variables.push_back({"n", -30005, 0, 3, "global"});
  EXPECT_EQ(lookup_variable(state, "big(i)", 1, 0), 12);
  // An element with a variable index packs two distances below the base into one number, the
  // array's times 100000 plus the index variable's. Five digits are kept for the second, and
  // 3000030001 needs more than 32 bits.
  EXPECT_EQ(state.lookup_address, int64_t{30000} * 100000 + 30001);
  EXPECT_EQ(lookup_variable(state, "big(i).LB", 1, 0), 0);
  // The high byte of n is one above its low byte, so -30005 becomes -30004 and the type is that of
  // a byte. A two-byte variable has no high word, so the next lookup gives 0.
  EXPECT_EQ(lookup_variable(state, "n.HB", 1, 0), 12);
  EXPECT_EQ(state.lookup_address, -30004);
  EXPECT_EQ(lookup_variable(state, "n.HW", 1, 0), 0);
  // With 0 as the third argument a name that is found gives 2 instead of its type code. The
  // constant index is added at once: -30000 + 2.
  EXPECT_EQ(lookup_variable(state, "big(2)", 0, 0), 2);
  EXPECT_EQ(state.lookup_address, -29998);
}

TEST(Lookup, RoutineScopeHidesGlobalNames) {
  MemoryCompilerHost host;
  CompileState state(host);
  state.variables.push_back({"x", -1, 0, 12, "global"});
  // The routine's entry comes after the global one, so a search that took the first match by name
  // alone would wrongly give 12.
  state.variables.push_back({"x", -3, 0, 3, "p"});
  state.current_scope = "p";
  EXPECT_EQ(lookup_variable(state, "x", 1, 0), 3);
  state.current_scope = "global";
  EXPECT_EQ(lookup_variable(state, "x", 1, 0), 12);
  // Routine q has no x of its own, so the global one must still be found.
  state.current_scope = "q";
  EXPECT_EQ(lookup_variable(state, "x", 0, 0), 2);
}

}  // namespace
}  // namespace corvanta::testing
