#include "inline_assembly_reading.h"

#include <algorithm>
#include <string>

#include "plain_text.h"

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

// Where the quoted part that opens at `open` closes, as the assembler reads it: ''' is the
// apostrophe itself, and parts written against each other ('it''s') run on as one; npos when
// it never closes.
size_t closing_apostrophe(std::string_view text, size_t open) {
  if (text.compare(open, 3, "'''") == 0 && ends_an_operand(text, open + 3)) return open + 2;
  size_t close = text.find('\'', open + 1);
  while (close != kNone && close + 1 < text.size() && text[close + 1] == '\'') close = text.find('\'', close + 2);
  return close;
}

// A BASIC comment straight after a comma, an operator or "(" would leave an operand half written.
bool cuts_an_operand(std::string_view text, size_t instruction, size_t cut) {
  const std::string_view before = trim_right(text.substr(0, cut).substr(std::min(instruction, cut)));
  return !before.empty() && kOperandJoints.find(before.back()) != kNone;
}

}  // namespace

bool begins_with_asm_mark(std::string_view text, MarkCase mark_case) {
  const std::string_view head = text.substr(0, kMark.size());
  return mark_case == MarkCase::exact ? head == kMark : to_upper(head) == kMark;
}

size_t inline_assembly_start(std::string_view line, MarkCase mark_case) {
  const size_t blank = line.find_first_of(" \t");
  const std::string_view first = line.substr(0, blank);
  if (begins_with_asm_mark(first, mark_case)) return kMark.size();
  if (blank == kNone || !first.ends_with(':')) return kNone;
  return begins_with_asm_mark(line.substr(blank + 1), mark_case) ? blank + 1 + kMark.size() : kNone;
}

InlineAssemblyReading read_inline_assembly(std::string_view line, size_t start) {
  std::string text(line);
  std::replace(text.begin(), text.end(), '\t', ' ');
  InlineAssemblyReading result;
  start = std::min(start, text.size());
  // A text that does not begin with a blank begins with its label.
  const size_t instruction =
      start < text.size() && text[start] != ' ' ? std::min(text.find(' ', start), text.size()) : start;
  size_t last_close = kNone;
  for (size_t p = start; p < text.size() && result.basic_comment == kNone; ++p) {
    const char ch = text[p];
    if (ch == ';') {
      result.assembler_comment = p;
      break;
    }
    if (ch == '"') {
      const size_t close = text.find('"', p + 1);
      result.quoted.push_back({p, close == kNone ? text.size() : close + 1});
      if (close == kNone) {
        result.fault = InlineAssemblyFault::open_double_quote;
        break;
      }
      p = close;
      continue;
    }
    if (ch == '/' && text.compare(p, 2, "//") == 0) result.basic_comment = p;
    if (ch != '\'') continue;
    const Apostrophe kind = apostrophe_at(text, instruction, p, last_close);
    const size_t close = closing_apostrophe(text, p);
    if (kind == Apostrophe::register_name) continue;
    if (kind == Apostrophe::quote && close == kNone) {
      result.quoted.push_back({p, text.size()});
      result.fault = InlineAssemblyFault::open_quote;
      break;
    }
    if (kind == Apostrophe::quote ||
        (kind == Apostrophe::quote_when_closed && close != kNone && ends_an_operand(text, close + 1))) {
      result.quoted.push_back({p, close + 1});
      p = last_close = close;
    } else {
      result.basic_comment = p;
    }
  }
  if (result.basic_comment != kNone && result.fault == InlineAssemblyFault::none &&
      cuts_an_operand(text, instruction, result.basic_comment))
    result.fault = InlineAssemblyFault::unfinished_operand;
  return result;
}

}  // namespace corvanta
