/*
 * Supplies the instruction templates and the lookups that fill them in step by step. A caller
 * takes the first open placeholder from next_placeholder, learns from placeholder_family whether
 * it is picked or typed, puts the value in its place and asks again until nothing is left. A
 * choice may itself bring in a placeholder: s can become (IX+d), whose d is then asked for. The
 * functions share constant tables and keep no state between calls.
 */
#include "instruction_templates.h"

namespace corvanta {

// The table is built on the first call and lives until the program ends, and its views point at
// string literals, so references and views taken from it stay valid.
const std::vector<TemplateGroup>& template_groups() {
  static const std::vector<TemplateGroup> groups = {
      {"Assembler Directives", {".ORG nn", ".END"}},
      {"8-Bit Load Group",
       {"LD r, q",      "LD r, n",    "LD r, (HL)",   "LD r, (IX+d)", "LD r, (IY+d)", "LD (HL), r", "LD (IX+d), r",
        "LD (IY+d), r", "LD (HL), n", "LD (IX+d), n", "LD (IY+d), n", "LD A, (BC)",   "LD A, (DE)", "LD A, (nn)",
        "LD (BC), A",   "LD (DE), A", "LD  (nn), A",  "LD A, I",      "LD A, R",      "LD I, A",    "LD R, A"}},
      {"16-Bit Load Group",
       {"LD dd, nn",   "LD IX, nn",   "LD IY, nn",   "LD HL, (nn)", "LD dd, (nn)", "LD IX, (nn)", "LD IY, (nn)",
        "LD (nn), HL", "LD (nn), dd", "LD (nn), IX", "LD (nn), IY", "LD SP, HL",   "LD SP, IX",   "LD SP, IY",
        "PUSH qq",     "PUSH IX",     "PUSH IY",     "POP qq",      "POP IX",      "POP IY"}},
      {"Exchange, Block Transfer, Block Search Groups",
       {"EX DE, HL", "EX AF, AF'", "EXX", "EX (SP), HL", "EX (SP), IX", "EX (SP), IY", "LDI", "LDIR", "LDD", "LDDR",
        "CPI", "CPIR", "CPD", "CPDR"}},
      {"8-Bit Arithmetic and Logical Group",
       {"ADD A, s", "ADC A, s", "SUB s", "SBC A, s", "AND s", "OR s", "XOR s", "CP s", "INC m", "DEC m"}},
      {"General Purpose Arithmetic, CPU Control Groups",
       {"DAA", "CPL", "NEG", "CCF", "SCF", "NOP", "HALT", "DI", "EI", "IM 0", "IM 1", "IM 2"}},
      {"16-Bit Arithmetic Group",
       {"ADD HL, ss", "ADC HL, ss", "SBC HL, ss", "ADD IX, pp", "ADD IY, rr", "INC ss", "INC IX", "INC IY", "DEC ss",
        "DEC IX", "DEC IY"}},
      {"Rotate and Shift Group",
       {"RLCA", "RLA", "RRCA", "RRA", "RLC m", "RL m", "RRC m", "RR m", "SLA m", "SRA m", "SRL m", "RLD", "RRD"}},
      {"Bit Set, Reset and Test Group",
       {"BIT b, r", "BIT b, (HL)", "BIT b, (IX+d)", "BIT b, (IY+d)", "SET b, r", "SET b, (HL)", "SET b, (IX+d)",
        "SET b, (IY+d)", "RES b, r", "RES b, (HL)", "RES b, (IX+d)", "RES b, (IY+d)"}},
      {"Jump Group",
       {"JP nn", "JP cc, nn", "JR e", "JR C, e", "JR NC, e", "JR Z, e", "JR NZ, e", "JP (HL)", "JP (IX)", "JP (IY)",
        "DJNZ e"}},
      {"Call and Return Group", {"CALL nn", "CALL cc, nn", "RET", "RET cc", "RETI", "RETN", "RST p"}},
      {"Input and Output Group",
       {"IN A, (n)", "IN r, (C)", "INI", "INIR", "IND", "INDR", "OUT (n), A", "OUT (C), r", "OUTI", "OTIR", "OUTD",
        "OTDR"}},
  };
  return groups;
}

namespace {

// Two placeholders can share a row, as q and r do, so that an instruction with two registers can
// have them filled separately. Unused names and choices are empty strings.
struct ChoiceRow {
  std::string_view placeholders[2];
  std::array<std::string_view, 8> choices;
};

// In the order the walk compares them.
constexpr ChoiceRow choice_rows[] = {
    {{"q", "r"}, {"B", "C", "D", "E", "H", "L", "A", ""}},
    {{"p", ""}, {"00H", "08H", "10H", "18H", "20H", "28H", "30H", "38H"}},
    {{"cc", ""}, {"NZ", "Z", "NC", "C", "PO", "PE", "P", "M"}},
    {{"b", ""}, {"0", "1", "2", "3", "4", "5", "6", "7"}},
    {{"ss", "dd"}, {"BC", "DE", "HL", "SP", "", "", "", ""}},
    {{"pp", ""}, {"BC", "DE", "IX", "SP", "", "", "", ""}},
    {{"rr", ""}, {"BC", "DE", "IY", "SP", "", "", "", ""}},
    {{"qq", ""}, {"BC", "DE", "HL", "AF", "", "", "", ""}},
    {{"s", ""}, {"r", "n", "(HL)", "(IX+d)", "(IY+d)", "", "", ""}},
    {{"m", ""}, {"r", "(HL)", "(IX+d)", "(IY+d)", "", "", "", ""}},
};

const ChoiceRow* choice_row(std::string_view placeholder) {
  for (const ChoiceRow& row : choice_rows) {
    // The test for an empty placeholder is needed because an unused second name is empty too:
    // without it "" would match the row of p.
    if (!placeholder.empty() && (row.placeholders[0] == placeholder || row.placeholders[1] == placeholder)) return &row;
  }
  return nullptr;
}

}  // namespace

PlaceholderFamily placeholder_family(std::string_view placeholder) {
  // Names are compared whole, so "n" and "nn", or "s" and "ss", are different placeholders.
  if (choice_row(placeholder)) return PlaceholderFamily::choice;
  for (std::string_view numeric : {"nn", "n", "d", "e"}) {
    if (placeholder == numeric) return PlaceholderFamily::numeric;
  }
  return PlaceholderFamily::none;
}

std::array<std::string_view, 8> placeholder_choices(std::string_view placeholder) {
  const ChoiceRow* row = choice_row(placeholder);
  return row ? row->choices : std::array<std::string_view, 8>{};
}

// Every lower-case letter counts as part of a placeholder, so fixed text and final values must
// have none, and an operand can hold only one placeholder. "LD (IX+d), n" keeps "d,n" and gives
// "d"; with d filled by a digit it keeps ",n", loses the leading comma and gives "n". "EX DE, HL"
// keeps only the comma and gives "".
std::string next_placeholder(std::string_view instruction) {
  std::string kept;
  for (char c : instruction) {
    if (c == ',' || (c >= 'a' && c <= 'z')) kept += c;
  }
  if (kept.starts_with(',')) kept.erase(0, 1);
  return kept.substr(0, kept.find(','));
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. An empty search text would match at every position without end, hence the
// early return.
std::string replace_all(std::string text, std::string_view what, std::string_view with) {
  if (what.empty()) return text;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

}  // namespace corvanta
