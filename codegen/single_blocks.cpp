/*
 * Holds the Z80 text of the Single arithmetic as blocks with neutral labels and writes them under
 * names chosen by the caller. emit_single_block looks up a block's lines, replaces whole words
 * through the map and passes each line on as an instruction or a label line. emit_math_copy does
 * the same with the fixed F labels. The blocks work together through registers: an unpacked value
 * has its sign in B, exponent in C and mantissa in DEHL, and the normalize block rounds and packs
 * it back into BCDE.
 */
#include "single_blocks.h"

#include <span>

#include "compiler_core/name_rules.h"
#include "foundation/number_texts.h"

namespace corvanta {

namespace {

// Unpacking the operand in BCDE: sign in bit 7 of B, biased exponent in C, the mantissa with
// its leading 1 in DEHL (L the guard byte); the zero flag tells an exponent field of 0.
#define CORVANTA_UNPACK "LD L,00H", "LD H,E", "LD E,D", "LD D,C", "SET 7,D", "RL C", "LD A,B", "ADC A,A", "LD C,A"

// The thirteen lines negating BCDE as a Long.
#define CORVANTA_NEGATE_LONG(label)                                                                                    \
  "[" label "]XOR A", "SUB E", "LD E,A", "LD A,00H", "SBC A,D", "LD D,A", "LD A,00H", "SBC A,C", "LD C,A", "LD A,00H", \
      "SBC A,B", "LD B,A", "RET"

// Changes only bit 7 of B, the sign, and runs on into the block that follows.
constexpr std::string_view kSignFlip[] = {"[NEGATE]LD A,B", "XOR 80H", "LD B,A"};

// The return address is lifted off to reach the first operand, which goes into the alternate
// registers, and is then put back. The routine thus removes the operand itself; the caller must
// have pushed BC before DE.
constexpr std::string_view kTwoOperandEntry[] = {"[A201]EXX", "POP HL",    "POP DE",    "POP BC", "PUSH HL", "EXX",
                                                 "PUSH HL",   "CALL A202", "CALL A203", "POP HL", "RET"};

// The operand with the smaller exponent is shifted right until the exponents agree: 4 + 1 has
// exponents 81H and 7FH, so 80H becomes 20H and the sum A0H at 81H is 5. Unequal signs subtract
// the smaller mantissa from the larger, whose sign stays. For 0 + 0 the two implied leading bits
// carry out; the OR chain at A210 finds nothing else set and skips INC C, so the exponent stays 0
// and normalizing gives 0.
constexpr std::string_view kAlignAndAdd[] = {
    "[A202]EXX",    CORVANTA_UNPACK, "EXX",          CORVANTA_UNPACK, "[ALIGN]LD A,C", "EXX",       "SUB C",
    "JR Z,A204",    "JR NC,A205",    "NEG",          "EXX",           "[A205]SRL D",   "RR E",      "RR H",
    "RR L",         "INC C",         "DEC A",        "JR NZ,A205",    "[A204]LD A,B",  "EXX",       "XOR B",
    "EXX",          "JP M,A206",     "LD A,L",       "EXX",           "ADD A,L",       "EXX",       "LD L,A",
    "LD A,H",       "EXX",           "ADC A,H",      "EXX",           "LD H,A",        "LD A,E",    "EXX",
    "ADC A,E",      "EXX",           "LD E,A",       "LD A,D",        "EXX",           "ADC A,D",   "EXX",
    "LD D,A",       "JR NC,A207",    "[A210]LD A,D", "RR D",          "RR E",          "RR H",      "RR L",
    "OR C",         "OR E",          "OR H",         "OR L",          "JR Z,A207",     "INC C",     "JR A207",
    "[A206]LD A,D", "EXX",           "CP D",         "JR C,A208",     "JR NZ,A209",    "LD A,E",    "EXX",
    "CP E",         "JR C,A208",     "JR NZ,A209",   "LD A,H",        "EXX",           "CP H",      "JR C,A208",
    "JR NZ,A209",   "LD A,L",        "EXX",          "CP L",          "JR C,A208",     "[A209]EXX", "[A208]LD A,L",
    "EXX",          "SUB L",         "EXX",          "LD L,A",        "LD A,H",        "EXX",       "SBC A,H",
    "EXX",          "LD H,A",        "LD A,E",       "EXX",           "SBC A,E",       "EXX",       "LD E,A",
    "LD A,D",       "EXX",           "SBC A,D",      "EXX",           "LD D,A",        "JR C,A210", "[A207]RET"};

// Shifts left until bit 7 of D is set, lowering the exponent each time; an exponent of 0 gives an
// all-zero result. That also ends the loop for a mantissa of 0. The guard byte rounds up from 80H:
// FF FF FF 80 carries out of the top, leaving mantissa 0 and an exponent one higher. ADD A,A then
// drops the implied leading 1 to make room for the exponent's low bit.
constexpr std::string_view kNormalize[] = {
    "[A203]LD A,C",  "OR A",       "JR NZ,A211",    "[A213]LD B,A", "LD E,A",       "LD D,A",    "RET",
    "[A211]BIT 7,D", "JR NZ,A212", "LD A,C",        "OR A",         "JR Z,A213",    "DEC C",     "SLA L",
    "RL H",          "RL E",       "RL D",          "JP A211",      "[A212]LD A,L", "ADD A,80H", "LD A,H",
    "ADC A,00H",     "LD L,A",     "LD A,E",        "ADC A,00H",    "LD H,A",       "LD A,D",    "ADC A,00H",
    "JR NC,A214",    "INC C",      "[A214]ADD A,A", "SRL C",        "RRA",          "LD E,A",    "LD A,B",
    "AND 80H",       "OR C",       "LD D,A",        "LD B,D",       "LD C,E",       "EX DE,HL",  "RET"};

// -0 is made +0 in both operands (a top byte of exactly 80H becomes 00H) before the bytes are
// compared from B down.
constexpr std::string_view kEquality[] = {"[C201]LD A,80H", "SUB B",      "JR NZ,C212", "LD B,A",       "[C212]EXX",
                                          "POP HL",         "POP DE",     "POP BC",     "PUSH HL",      "LD A,80H",
                                          "SUB B",          "JR NZ,C213", "LD B,A",     "[C213]LD A,B", "EXX",
                                          "CP B",           "RET NZ",     "EXX",        "LD A,C",       "EXX",
                                          "CP C",           "RET NZ",     "EXX",        "LD A,D",       "EXX",
                                          "CP D",           "RET NZ",     "EXX",        "LD A,E",       "EXX",
                                          "CP E",           "RET"};

// An operand with exponent 0 skips the core and normalizes to 0. If the exponent sum leaves the
// signed byte range, error word 2 is written; the carry then tells too large (C = FFH) from too
// small (C = 0). Only the upper 32 product bits are kept, so the bias added is 80H, not 7FH: 1
// times 1 gives 40H at 80H, which normalizes to 80H at 7FH. When the multiplier's low byte is 0,
// M208 moves whole bytes and saves eight steps.
constexpr std::string_view kMultiplication[] = {
    "[M201]EXX", "POP HL", "POP DE", "POP BC", "PUSH HL", "EXX", "PUSH HL", "EXX", CORVANTA_UNPACK, "JR Z,M202", "EXX",
    CORVANTA_UNPACK, "JR Z,M202", "CALL M203", "[M202]CALL M204", "POP HL", "RET",
    // The core: sign and exponent of the product, then 32 shift-and-add steps.
    "[M203]LD A,B", "EXX", "XOR B", "LD B,A", "LD A,C", "EXX", "SUB 7FH", "LD B,A", "LD A,C", "SUB 7FH", "ADD A,B",
    "JP PO,M205", "EXX", "LD HL,0002H", "LD (ERROR_WORD),HL", "LD C,0FFH", "JR NC,M206", "INC C", "[M206]LD D,C",
    "LD E,C", "LD H,C", "LD L,00H", "RET", "[M205]ADD A,80H", "EXX", "LD C,A", "PUSH BC", "PUSH DE", "LD B,H", "LD C,L",
    "EXX", "POP BC", "PUSH HL", "EXX", "POP DE", "LD A,20H", "[M208]DEC C", "INC C", "JR NZ,M207", "CP 09H",
    "JR C,M207", "SUB 08H", "PUSH AF", "EXX", "LD A,C", "LD C,B", "LD B,00H", "EXX", "LD C,B", "LD B,A", "EXX",
    "LD A,L", "LD L,H", "LD H,00H", "EXX", "LD L,H", "LD H,A", "POP AF", "JR M208", "[M207]EXX", "SRL B", "RR C", "EXX",
    "RR B", "RR C", "JR NC,M209", "ADD HL,DE", "EXX", "ADC HL,DE", "EXX", "[M209]EXX", "RR H", "RR L", "EXX", "RR H",
    "RR L", "DEC A", "JR NZ,M208", "EXX", "PUSH HL", "EXX", "POP DE", "POP BC", "RET"};

// The dividend is tested first, so 0 / 0 gives 0 without an error; any other division by 0 writes
// error word 1. An exponent difference out of range writes 2 and gives 0. Each step subtracts the
// divisor and adds it back on a borrow, then shifts the outcome into the quotient. If the
// remainder's top bit is set, doubling would lose it, so the divisor is halved instead.
constexpr std::string_view kDivision[] = {
    "[D201]EXX", "POP HL", "POP DE", "POP BC", "PUSH HL", "EXX", "PUSH HL", "EXX", CORVANTA_UNPACK, "JR Z,D202", "EXX",
    CORVANTA_UNPACK, "JR NZ,D203", "LD HL,0001H", "LD (ERROR_WORD),HL", "LD C,00H", "JR D204", "[D203]CALL D205",
    "[D202]CALL D206", "[D204]POP HL", "RET",
    // The core: the exponent difference, then 32 steps of restoring division.
    "[D205]LD A,C", "SUB 7FH", "LD C,A", "LD A,B", "EXX", "XOR B", "LD B,A", "LD A,C", "PUSH DE", "EXX", "SUB 7FH",
    "SUB C", "JP PO,D207", "POP DE", "LD HL,0002H", "LD (ERROR_WORD),HL", "LD C,00H", "RET", "[D207]ADD A,7FH",
    "LD B,H", "LD C,L", "POP HL", "PUSH BC", "EXX", "LD C,A", "POP DE", "PUSH BC", "LD A,20H", "[D211]OR A",
    "SBC HL,DE", "EXX", "SBC HL,DE", "EXX", "CCF", "JR C,D208", "ADD HL,DE", "EXX", "ADC HL,DE", "EXX", "OR A",
    "[D208]RL C", "RL B", "EXX", "RL C", "RL B", "BIT 7,H", "EXX", "JR NZ,D209", "ADD HL,HL", "EXX", "ADC HL,HL", "EXX",
    "JR D210", "[D209]EXX", "SRL D", "RR E", "EXX", "RR D", "RR E", "[D210]DEC A", "JR NZ,D211", "EXX", "PUSH BC",
    "EXX", "LD H,B", "LD L,C", "POP DE", "POP BC", "RET"};

// Shifts the mantissa right by 31 minus the unbiased exponent: 5 has exponent 2, and A0000000H
// shifted by 29 is 5. Values below 1 in size, and those of 2^32 or more, give 0. The sign is
// applied last, so fractions are cut toward zero.
constexpr std::string_view kSingleToLong[] = {
    "[X001]PUSH HL", CORVANTA_UNPACK, "LD A,C",        "SUB 7FH",   "JR NC,X002", "[X005]LD BC,0000H",
    "LD D,C",        "LD E,C",        "JR X003",       "[X002]NEG", "ADD A,1FH",  "JR Z,X004",
    "CP 20H",        "JR NC,X005",    "[X006]SRL D",   "RR E",      "RR H",       "RR L",
    "DEC A",         "JR NZ,X006",    "[X004]BIT 7,B", "LD B,D",    "LD C,E",     "EX DE,HL",
    "JR Z,X003",     "CALL X007",     "[X003]POP HL",  "RET"};

// Subtracts from 0 byte by byte. After the first byte the 0 is loaded with LD, because XOR A would
// clear the borrow.
constexpr std::string_view kLongNegation[] = {CORVANTA_NEGATE_LONG("X007")};

// A = 0 stands for a positive sign, so bit 7 of B counts as value. The pushed HL is popped in the
// tail shared with X101.
constexpr std::string_view kULongToSingle[] = {"[X111]PUSH HL", "LD A,00H", "JR X102"};

// 9EH is 127 + 31, the exponent that fits a 32-bit integer used as mantissa. The value 1 needs 31
// left shifts, which bring 9EH down to 7FH, the exponent of 1. The value 0 runs the exponent down
// to 0 and packs as 0.
constexpr std::string_view kLongToSingle[] = {"[X101]PUSH HL", "LD A,B",         "BIT 7,B", "JR Z,X102", "CALL X103",
                                              "LD A,80H",      "[X102]EX DE,HL", "LD E,C",  "LD D,B",    "LD B,A",
                                              "LD C,9EH",      "CALL X104",      "POP HL",  "RET"};

#undef CORVANTA_NEGATE_LONG
#undef CORVANTA_UNPACK

std::span<const std::string_view> block_text(SingleBlock block) {
  switch (block) {
    case SingleBlock::sign_flip: return kSignFlip;
    case SingleBlock::two_operand_entry: return kTwoOperandEntry;
    case SingleBlock::align_and_add: return kAlignAndAdd;
    case SingleBlock::normalize: return kNormalize;
    case SingleBlock::equality: return kEquality;
    case SingleBlock::multiplication: return kMultiplication;
    case SingleBlock::division: return kDivision;
    case SingleBlock::single_to_long: return kSingleToLong;
    case SingleBlock::long_negation: return kLongNegation;
    case SingleBlock::ulong_to_single: return kULongToSingle;
    case SingleBlock::long_to_single: return kLongToSingle;
  }
  // A value outside the enumeration gives an empty span, so nothing is written.
  return {};
}

// The first match wins, so an entry appended later cannot override an earlier one. Null means no
// entry, which differs from an entry with an empty replacement. The pointer is valid only while
// the map is.
const std::string* replacement(const SingleWordMap& words, std::string_view word) {
  for (const auto& [from, to] : words)
    if (from == word) return &to;
  return nullptr;
}

// The text with every whole word the map names replaced.
std::string replace_words(std::string_view text, const SingleWordMap& words) {
  std::string result;
  for (size_t at = 0; at < text.size();) {
    size_t end = at;
    while (end < text.size() && is_name_character(text[end])) ++end;
    // Copying one separator character here keeps the loop moving forward.
    if (end == at) {
      result += text[at++];
      continue;
    }
    const std::string_view word = text.substr(at, end - at);
    const std::string* to = replacement(words, word);
    // A replacement is not looked at again, so maps whose new names equal other old names do not
    // chain.
    result += to ? std::string_view(*to) : word;
    at = end;
  }
  return result;
}

// The F labels of the math functions' copies, each block's map on its own.
SingleWordMap math_labels(SingleBlock block) {
  // A203, M204, D206 and X104 all become F010, so the copies share one normalize block; X007 and
  // X103 likewise share F042.
  switch (block) {
    case SingleBlock::sign_flip: return {{"NEGATE", "F054"}};
    case SingleBlock::two_operand_entry: return {{"A201", "F072"}, {"A202", "F009"}, {"A203", "F010"}};
    case SingleBlock::align_and_add:
      return {{"A202", "F009"}, {"ALIGN", "F018"}, {"A204", "F011"}, {"A205", "F012"}, {"A206", "F013"},
              {"A207", "F014"}, {"A208", "F015"},  {"A209", "F016"}, {"A210", "F017"}};
    case SingleBlock::normalize:
      return {{"A203", "F010"}, {"A211", "F046"}, {"A212", "F047"}, {"A213", "F048"}, {"A214", "F049"}};
    case SingleBlock::equality: return {{"C201", "F065"}, {"C212", "F019"}, {"C213", "F020"}};
    case SingleBlock::multiplication:
      return {{"M201", "F053"}, {"M202", "F021"}, {"M203", "F022"}, {"M204", "F010"}, {"M205", "F023"},
              {"M206", "F024"}, {"M207", "F025"}, {"M208", "F026"}, {"M209", "F027"}};
    case SingleBlock::division:
      return {{"D201", "F050"}, {"D202", "F028"}, {"D203", "F029"}, {"D204", "F030"},
              {"D205", "F031"}, {"D206", "F010"}, {"D207", "F032"}, {"D208", "F033"},
              {"D209", "F034"}, {"D210", "F035"}, {"D211", "F036"}};
    case SingleBlock::single_to_long:
      return {{"X001", "F051"}, {"X002", "F037"}, {"X003", "F038"}, {"X004", "F039"},
              {"X005", "F040"}, {"X006", "F041"}, {"X007", "F042"}};
    case SingleBlock::long_negation: return {{"X007", "F042"}};
    case SingleBlock::long_to_single: return {{"X101", "F052"}, {"X102", "F045"}, {"X103", "F042"}, {"X104", "F010"}};
    // The unsigned entry has no F labels.
    case SingleBlock::ulong_to_single: break;
  }
  return {};
}

}  // namespace

// The mask keeps the low 16 bits, so a negative base such as -256 still yields the address FF00.
std::string error_word_address(int32_t ix_base) { return hex4_asm(ix_base & 0xFFFF) + "H"; }

void emit_single_block(AsmOutput& out, SingleBlock block, const SingleWordMap& words) {
  for (std::string_view line : block_text(block)) {
    const size_t close = line.starts_with("[") ? line.find(']') : std::string_view::npos;
    const std::string text = replace_words(close == std::string_view::npos ? line : line.substr(close + 1), words);
    if (close == std::string_view::npos) {
      out.emit_instruction(text);
      continue;
    }
    // The label is mapped separately from the text, so an empty name can remove it without losing
    // the instruction on the same line.
    const std::string label = replace_words(line.substr(1, close - 1), words);
    if (label.empty()) out.emit_instruction(text);
    else out.emit_label_line(label, text);
  }
}

void emit_math_copy(AsmOutput& out, SingleBlock block, int32_t ix_base) {
  SingleWordMap words = math_labels(block);
  words.emplace_back(kErrorWord, error_word_address(ix_base));
  emit_single_block(out, block, words);
}

}  // namespace corvanta
