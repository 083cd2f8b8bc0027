// The integer, Short and Long arithmetic groups of the run-time library, one line table per
// group (notation of runtime_listing.h). Operands: Short in A and L, Integer in HL and DE,
// Long in BCDE with the first of two Long operands on the stack.
#include "runtime_groups.h"

namespace corvanta {

namespace {

// HL times DE, low 16 bits in HL, which are the same for signed and unsigned operands. DE is
// scanned from its top bit: HL doubles each step and BC is added when a 1 falls out. For 5 * 3 the
// last two steps give 5, then 15.
constexpr std::string_view kIntegerMultiplication[] = {
    "; Integer Multiplication Routine", "[M001]", "LD B,H", "LD C,L", "LD HL,0000H", "LD A,10H", "[M002]",
    "ADD HL,HL", "RL E", "RL D", "JR NC,M003", "ADD HL,BC", "[M003]", "DEC A", "JR NZ,M002", "RET"};

// D001 divides HL by DE with sign: it saves the sign of the quotient, divides magnitudes in D011
// and negates if needed, so -7 / 2 gives -3. D011 is the unsigned part, with quotient in HL and
// remainder in DE; a zero divisor yields FFFFH. The negations use LD A,00H because XOR A would
// clear the borrow.
constexpr std::string_view kIntegerDivision[] = {
    "; Integer Division Routine", "[D001]", "LD A,D", "XOR H", "PUSH AF", "BIT 7,H", "JR Z,D002", "XOR A",
    "SUB L", "LD L,A", "LD A,00H", "SBC A,H", "LD H,A", "[D002]", "BIT 7,D", "JR Z,D003", "XOR A", "SUB E",
    "LD E,A", "LD A,00H", "SBC A,D", "LD D,A", "[D003]", "CALL D011", "POP AF", "RET P", "XOR A", "SUB L",
    "LD L,A", "LD A,00H", "SBC A,H", "LD H,A", "RET", "[D011]", "LD B,D", "LD C,E", "EX DE,HL",
    "LD HL,0000H", "LD A,10H", "[D012]", "ADD HL,HL", "SLA E", "RL D", "JR NC,D013", "INC L", "OR A",
    "[D013]", "SBC HL,BC", "JR NC,D014", "ADD HL,BC", "JR D015", "[D014]", "INC E", "[D015]", "DEC A",
    "JR NZ,D012", "EX DE,HL", "RET"};

// Carry means HL < DE and zero means equal. With unlike signs, CP 7FH sets carry from the sign of
// DE alone; with like signs, XOR has cleared carry for the SBC.
constexpr std::string_view kIntegerComparison[] = {
    "; Integer Comparison Routine", "[C001]LD A,H", "XOR D", "JP P,C002", "XOR H", "AND 80H", "CP 7FH", "RET",
    "[C002]SBC HL,DE", "RET"};

// The return address is lifted off to pop the first operand into the alternate registers, then put
// back. EXX and LD leave the flags alone, so carry passes from byte to byte.
constexpr std::string_view kLongAddition[] = {
    "; Long Addition Routine", "[A101]EXX", "POP HL", "POP DE", "POP BC", "PUSH HL", "LD A,E", "EXX",
    "ADD A,E", "LD E,A", "EXX", "LD A,D", "EXX", "ADC A,D", "LD D,A", "EXX", "LD A,C", "EXX", "ADC A,C",
    "LD C,A", "EXX", "LD A,B", "EXX", "ADC A,B", "LD B,A", "RET"};

// First operand minus BCDE. The first step is already SBC, so carry must be clear on entry. At the
// end carry means less and zero means equal; INC A at S103 clears a zero flag that reflects the
// top byte only, and keeps carry.
constexpr std::string_view kLongSubtraction[] = {
    "; Long Subtraction Routine", "[S101]EXX", "POP HL", "POP DE", "POP BC", "PUSH HL", "[S102]LD A,E", "EXX",
    "SBC A,E", "LD E,A", "EXX", "LD A,D", "EXX", "SBC A,D", "LD D,A", "EXX", "LD A,C", "EXX", "SBC A,C",
    "LD C,A", "EXX", "LD A,B", "EXX", "SBC A,B", "LD B,A", "JR C,S103", "OR C", "OR D", "OR E", "RET",
    "[S103]RET NZ", "INC A", "RET"};

// Product modulo 2^32 in BCDE, with low words in one register set and high words in the other.
// M102 handles one byte of the first operand, lowest first, and is called four times; B is its
// counter, so that byte is moved to C beforehand.
constexpr std::string_view kLongMultiplication[] = {
    "; Long Multiplication Routine", "[M101]LD H,B", "LD L,C", "EX DE,HL", "EX (SP),HL", "EXX", "POP DE",
    "POP BC", "EXX", "POP BC", "PUSH HL", "LD HL,0000H", "EXX", "LD HL,0000H", "LD A,C", "LD C,B",
    "CALL M102", "LD A,C", "CALL M102", "EXX", "LD A,C", "EXX", "CALL M102", "EXX", "LD A,B", "EXX",
    "CALL M102", "PUSH HL", "EXX", "POP DE", "LD B,H", "LD C,L", "RET", "[M102]LD B,08H", "[M104]SRL A",
    "JR NC,M103", "ADD HL,DE", "EXX", "ADC HL,DE", "EXX", "[M103]EX DE,HL", "ADD HL,HL", "EX DE,HL", "EXX",
    "EX DE,HL", "ADC HL,HL", "EX DE,HL", "EXX", "DJNZ M104", "RET"};

// D101 is the signed entry and D121 the unsigned one; both reach D111, which runs 32 steps and
// leaves the quotient in BCDE and the remainder in the other register set. CCF makes the quotient
// bit, and DEC A keeps carry until the next RL shifts it in.
constexpr std::string_view kLongDivision[] = {
    "; Long Division Routine", "[D104]", "XOR A", "SUB E", "LD E,A", "LD A,00H", "SBC A,D", "LD D,A",
    "LD A,00H", "SBC A,C", "LD C,A", "LD A,00H", "SBC A,B", "LD B,A", "RET", "[D101]", "EXX", "POP HL",
    "POP DE", "POP BC", "PUSH HL", "CALL D103", "RET", "[D103]", "LD A,B", "EXX", "XOR B", "PUSH AF",
    "BIT 7,B", "CALL NZ,D104", "EXX", "BIT 7,B", "CALL NZ,D104", "CALL D111", "POP AF", "RET P",
    "CALL D104", "RET", "[D121]", "EXX", "POP HL", "POP DE", "POP BC", "PUSH HL", "CALL D111", "RET",
    "[D111]", "PUSH BC", "LD B,D", "LD C,E", "EXX", "EX DE,HL", "LD D,B", "LD E,C", "POP BC", "PUSH HL",
    "LD HL,0000H", "EXX", "POP DE", "LD HL,0000H", "LD A,20H", "OR A", "[D112]", "RL C", "RL B", "EXX",
    "RL C", "RL B", "EXX", "ADC HL,HL", "EXX", "ADC HL,HL", "EXX", "SBC HL,DE", "EXX", "SBC HL,DE", "EXX",
    "JR NC,D113", "ADD HL,DE", "EXX", "ADC HL,DE", "EXX", "[D113]", "CCF", "DEC A", "JR NZ,D112", "RL C",
    "RL B", "EXX", "RL C", "RL B", "EXX", "LD D,B", "LD E,C", "PUSH HL", "EXX", "POP DE", "PUSH BC",
    "LD B,H", "LD C,L", "EXX", "POP BC", "RET"};

// Like signs jump into S102, so this group needs the Long subtraction group as well. S102 expects
// the first operand in the active set and carry clear, which XOR B ensures.
constexpr std::string_view kLongComparison[] = {
    "; Long Comparison Routine", "[C101]EXX", "POP HL", "POP DE", "POP BC", "PUSH HL", "EXX", "LD A,B", "EXX",
    "XOR B", "JP P,C102", "XOR B", "AND 80H", "CP 7FH", "RET", "[C102]CALL S102", "RET"};

// A times L. Only L is meaningful afterwards, because D received whatever was in H.
constexpr std::string_view kShortMultiplication[] = {
    "; Short Multiplication Routine", "[M01]", "EX DE,HL", "LD L,00H", "LD B,08H", "[M02]", "ADD HL,HL",
    "RLCA", "JR NC,M03", "ADD HL,DE", "[M03]", "DJNZ M02", "RET"};

// A divided by L, with the signed quotient in A and the remainder's magnitude in H: 100 / -7 gives
// -14 and 2. LD A,L comes before RET P because it keeps the saved sign flag.
constexpr std::string_view kShortDivision[] = {
    "; Short Division Routine", "[D01]", "LD H,L", "LD L,A", "XOR H", "PUSH AF", "BIT 7,L", "JR Z,D02",
    "LD A,L", "NEG", "LD L,A", "[D02]", "BIT 7,H", "JR Z,D03", "LD A,H", "NEG", "LD H,A", "[D03]",
    "CALL D11", "POP AF", "LD A,L", "RET P", "NEG", "RET", "[D11]", "XOR A", "LD B,08H", "[D12]",
    "ADD A,A", "SLA L", "JR NC,D13", "INC A", "[D13]", "CP H", "JR C,D14", "SUB H", "INC L", "[D14]",
    "DJNZ D12", "LD H,A", "RET"};

// Same flag results as the Integer comparison, for A against L.
constexpr std::string_view kShortComparison[] = {
    "; Short Comparison Routine", "[C01]LD H,A", "XOR L", "JP P,C02", "XOR H", "AND 80H", "CP 7FH", "RET",
    "[C02]LD A,H", "SUB L", "RET"};

}  // namespace

const std::vector<RoutineGroup>& arithmetic_groups() {
  // The numbers are routine_group::Flag values and have to match that enumeration; the list order
  // is the order of appending.
  static const std::vector<RoutineGroup> groups = {
      {1, kIntegerMultiplication}, {2, kIntegerDivision},    {3, kIntegerComparison},
      {4, kLongAddition},          {5, kLongSubtraction},    {6, kLongMultiplication},
      {7, kLongDivision},          {8, kLongComparison},     {15, kShortMultiplication},
      {16, kShortDivision},        {17, kShortComparison},
  };
  return groups;
}

}  // namespace corvanta
