// The print groups of the run-time library (notation of runtime_listing.h): a print routine
// formats a value into PRINT_STR, P001 sends it to the port in C, P002 sends the text at HL.
#include "runtime_groups.h"

namespace corvanta {

namespace {

// P011 first raises PRINT_IND, then stores A that many bytes after it. The first character after
// P021 thus lands at PRINT_IND + 1, so PRINT_STR has to follow the index byte directly. P011
// destroys HL but keeps DE.
constexpr std::string_view kPrintBuffer[] = {
    "; Print Routine", "[P001]", "LD HL,PRINT_STR", "[P002]", "LD A,(HL)", "CP 00H", "RET Z", "OUT (C),A",
    "INC HL", "JR P002", "[P011]", "PUSH DE", "LD HL,PRINT_IND", "INC (HL)", "LD E,(HL)", "LD D,00H",
    "ADD HL,DE", "LD (HL),A", "POP DE", "RET", "[P021]", "XOR A", "LD (PRINT_IND),A", "RET", "[P031]",
    "XOR A", "CALL P011", "RET", "[P041]", "LD HL,PRINT_IND", "DEC (HL)", "RET"};

// P101 is the signed entry, P111 the unsigned one. B is 0 until a non-zero digit sets it to 30H,
// and a digit whose sum with B is 0 is skipped. 205 skips two zeros, then prints 2, 0 and 5.
constexpr std::string_view kIntegerPrint[] = {
    "; Integer Print Routine", "[P111]", "CALL P021", "JR P102", "[P101]", "CALL P021", "BIT 7,D",
    "JR Z,P102", "XOR A", "SUB E", "LD E,A", "LD A,00H", "SBC A,D", "LD D,A", "LD A,2DH", "CALL P011",
    "[P102]", "LD B,00H", "EX DE,HL", "LD DE,10000", "CALL P103", "LD DE,1000", "CALL P103", "LD DE,100",
    "CALL P103", "LD DE,10", "CALL P103", "LD A,L", "ADD A,30H", "CALL P011", "CALL P031", "RET", "[P103]",
    "PUSH BC", "CALL D011", "POP BC", "LD A,L", "CP 00H", "JR Z,P104", "LD B,30H", "[P104]", "ADD A,B",
    "JR Z,P105", "CALL P011", "[P105]", "EX DE,HL", "RET"};

// LD E,H saves the remainder before P011 destroys HL. A skipped digit bypasses it, which works
// because a quotient of 0 leaves the value unchanged and E still holds it; D11 must therefore keep
// E.
constexpr std::string_view kShortPrint[] = {
    "; Short Print Routine", "[P211]", "CALL P021", "JR P202", "[P201]", "CALL P021", "BIT 7,E", "JR Z,P202",
    "LD A,E", "NEG", "LD E,A", "LD A,2DH", "CALL P011", "[P202]", "LD B,00H", "LD L,E", "LD H,100",
    "CALL P203", "LD H,10", "CALL P203", "LD A,L", "ADD A,30H", "CALL P011", "CALL P031", "RET", "[P203]",
    "PUSH BC", "CALL D11", "POP BC", "LD A,L", "CP 00H", "JR Z,P204", "LD B,30H", "[P204]", "ADD A,B",
    "JR Z,P205", "LD E,H", "CALL P011", "[P205]", "LD L,E", "RET"};

// Any non-zero E prints as 1.
constexpr std::string_view kBitPrint[] = {
    "; Bit Print Routine", "[P301]", "CALL P021", "LD A,E", "OR A", "JR Z,P302", "LD A,31H", "JR P303",
    "[P302]", "LD A,30H", "[P303]", "CALL P011", "CALL P031", "RET"};

// The nine digit steps divide by 10^9 .. 10^1; P401_k enters with k digit positions left.
#define CORVANTA_DIGIT_STEP(divisor) \
  "PUSH BC", "PUSH DE", "LD BC,highw " divisor, "LD DE,loww " divisor, "CALL D121", "CALL P403"

// The value fills BCDE, so the leading-zero state lives in REG_R0. REG_R1 starts at 1 for the
// units digit and rises with each digit printed before it: 205 ends with 3.
constexpr std::string_view kLongPrint[] = {
    "; Long Print Routine", "[P411]", "CALL P021", "JR P402", "[P401]", "CALL P021", "BIT 7,B", "JR Z,P402",
    "CALL D104", "LD A,2DH", "CALL P011", "[P402]", "XOR A", "LD (REG_R0),A", "LD A,1", "LD (REG_R1),A",
    CORVANTA_DIGIT_STEP("1000000000"), CORVANTA_DIGIT_STEP("100000000"), CORVANTA_DIGIT_STEP("10000000"),
    "[P401_7]", CORVANTA_DIGIT_STEP("1000000"), "[P401_6]", CORVANTA_DIGIT_STEP("100000"),
    "[P401_5]", CORVANTA_DIGIT_STEP("10000"), "[P401_4]", CORVANTA_DIGIT_STEP("1000"),
    "[P401_3]", CORVANTA_DIGIT_STEP("100"), "[P401_2]", CORVANTA_DIGIT_STEP("10"),
    "[P401_1]", "LD A,E", "ADD A,30H", "CALL P011", "CALL P031", "RET", "[P403]", "LD A,E", "CP 00H",
    "JR Z,P404", "LD A,30H", "LD (REG_R0),A", "[P404]", "LD A,(REG_R0)", "ADD A,E", "JR Z,P405",
    "CALL P011", "LD A,(REG_R1)", "INC A", "LD (REG_R1),A", "[P405]", "EXX", "RET"};

#undef CORVANTA_DIGIT_STEP

}  // namespace

// The numbers are the flags emit_group compares; the output order comes from kAppendOrder, not
// from this list.
const std::vector<RoutineGroup>& print_groups() {
  static const std::vector<RoutineGroup> groups = {
      {40, kPrintBuffer}, {41, kIntegerPrint}, {42, kShortPrint}, {43, kBitPrint}, {44, kLongPrint},
  };
  // The static list outlives the call, so emit_group may keep its address while it loops.
  return groups;
}

}  // namespace corvanta
