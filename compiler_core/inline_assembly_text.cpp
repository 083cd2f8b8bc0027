#include "inline_assembly_text.h"

#include <algorithm>

#include "foundation/plain_text.h"

namespace corvanta {
namespace {

constexpr std::string_view kMark = "ASM:";
constexpr size_t kNone = std::string_view::npos;
// The characters after which an operand, or its next part, begins.
constexpr std::string_view kOperandJoints = ",([+-*/\\&|^<>=#";
// What may follow a whole operand.
constexpr std::string_view kOperandEnds = " ,;)]+-*/\\&|^<>=";
// The letters of the prefixed forms A'x', H'FF', B'101' and D'12'.
constexpr std::string_view kQuotePrefixes = "AHBDahbd";

// Where the assembly text begins, after "ASM:"; kNone for a statement that is none.
size_t assembly_start(std::string_view line) {
  const size_t blank = line.find(' ');
  const std::string_view first = line.substr(0, blank);
  if (first.starts_with(kMark)) return kMark.size();
  if (blank == kNone || !first.ends_with(':')) return kNone;
  return line.substr(blank + 1).starts_with(kMark) ? blank + 1 + kMark.size() : kNone;
}

std::string_view trim_right(std::string_view text) {
  const size_t end = text.find_last_not_of(' ');
  return end == kNone ? std::string_view() : text.substr(0, end + 1);
}

enum class Apostrophe {
  register_name,      // the end of AF'
  quote,              // opens a quoted character, which must close
  quote_when_closed,  // opens one when it closes before the end of an operand, else a comment
  comment,
};

// What an apostrophe after this part of the instruction is: a quote where an operand begins
// (after a joint, or after the mnemonic and a blank), else a comment.
Apostrophe after_instruction_text(std::string_view before) {
  const std::string_view trimmed = trim_right(before);
  if (trimmed.empty()) return Apostrophe::comment;
  if (kOperandJoints.find(trimmed.back()) != kNone) return Apostrophe::quote;
  const bool after_mnemonic =
      trimmed.size() < before.size() && trimmed.find(' ', trimmed.find_first_not_of(' ')) == kNone;
  return after_mnemonic ? Apostrophe::quote_when_closed : Apostrophe::comment;
}

// The apostrophe of the register name AF', in either letter case.
bool ends_register_af(std::string_view text, size_t at) { return at >= 2 && to_lower(text.substr(at - 2, 2)) == "af"; }

// The apostrophe at `at`; the instruction begins at `instruction`, and the last quoted part
// closed at `last_close`.
Apostrophe apostrophe_at(std::string_view text, size_t instruction, size_t at, size_t last_close) {
  if (at < instruction) return Apostrophe::comment;
  if (last_close != kNone && at == last_close + 1) return Apostrophe::quote;  // 'it''s' goes on
  if (ends_register_af(text, at)) return Apostrophe::register_name;
  const std::string_view before = text.substr(instruction, at - instruction);
  const Apostrophe kind = after_instruction_text(before);
  if (kind != Apostrophe::comment || before.empty() || kQuotePrefixes.find(before.back()) == kNone) return kind;
  // A letter that stands where an operand begins and is written against the apostrophe.
  const bool prefix = after_instruction_text(before.substr(0, before.size() - 1)) != Apostrophe::comment;
  return prefix ? Apostrophe::quote_when_closed : Apostrophe::comment;
}

bool ends_an_operand(std::string_view text, size_t at) {
  return at == text.size() || kOperandEnds.find(text[at]) != kNone;
}

}  // namespace

bool is_inline_assembly_line(std::string_view statement) { return assembly_start(statement) != kNone; }

InlineAssemblyStatement inline_assembly_statement(std::string_view line) {
  std::string text(line);
  for (char& ch : text)
    if (ch == '\t') ch = ' ';
  InlineAssemblyStatement result;
  const size_t start = std::min(assembly_start(text), text.size());
  // A text that does not begin with a blank begins with its label.
  const size_t instruction =
      start < text.size() && text[start] != ' ' ? std::min(text.find(' ', start), text.size()) : start;
  size_t cut = kNone;
  size_t last_close = kNone;
  for (size_t p = start; p < text.size() && cut == kNone; ++p) {
    const char ch = text[p];
    if (ch == ';') break;  // the assembler's comment, kept as written
    if (ch == '"') {
      p = text.find('"', p + 1);
      if (p != kNone) continue;
      result.fault = InlineAssemblyFault::open_double_quote;
      break;
    }
    if (ch == '/' && text.compare(p, 2, "//") == 0) cut = p;
    if (ch != '\'') continue;
    const size_t close = text.find('\'', p + 1);
    const Apostrophe kind = apostrophe_at(text, instruction, p, last_close);
    if (kind == Apostrophe::register_name) continue;
    if (kind == Apostrophe::quote && close == kNone) {
      result.fault = InlineAssemblyFault::open_quote;
      break;
    }
    if (kind == Apostrophe::quote ||
        (kind == Apostrophe::quote_when_closed && close != kNone && ends_an_operand(text, close + 1)))
      p = last_close = close;
    else cut = p;
  }
  const std::string_view kept = std::string_view(text).substr(0, cut);
  if (cut != kNone && result.fault == InlineAssemblyFault::none) {
    const std::string_view before = trim_right(kept.substr(std::min(instruction, kept.size())));
    if (!before.empty() && kOperandJoints.find(before.back()) != kNone)
      result.fault = InlineAssemblyFault::unfinished_operand;
  }
  const size_t first = kept.find_first_not_of(' ');
  if (first != kNone) result.text = std::string(trim_right(kept.substr(first)));
  return result;
}

std::string inline_assembly_fault_message(InlineAssemblyFault fault) {
  switch (fault) {
    case InlineAssemblyFault::none: return {};
    case InlineAssemblyFault::open_quote: return "Quoted character not closed in inline assembly.";
    case InlineAssemblyFault::open_double_quote: return "Bad expression: Improper use of double quotes.";
    case InlineAssemblyFault::unfinished_operand: return "Operand cut short by a comment in inline assembly.";
  }
  return {};
}

}  // namespace corvanta
