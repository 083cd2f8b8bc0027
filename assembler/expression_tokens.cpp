#include "expression_tokens.h"

#include <algorithm>
#include <array>
#include <utility>

#include "expression_evaluator.h"
#include "foundation/plain_text.h"

namespace corvanta {
namespace {

// The characters that are a token of their own outside quotes.
constexpr std::string_view kOperatorCharacters = "(),+-*/\\&|^";

// What ends an operand outside quotes, by character: tested for every character of a line.
constexpr std::array<bool, 256> kEndsOperand = [] {
  std::array<bool, 256> table{};
  for (const char c : std::string_view(" []<>(),+-*/\\&|^")) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

bool ends_operand(char c) { return kEndsOperand[static_cast<unsigned char>(c)]; }

bool is_sign(std::string_view token) { return token == "+" || token == "-"; }

// token written in any letter case equals upper (which is in ASCII capitals).
bool equals_upper(std::string_view token, std::string_view upper) {
  return token.size() == upper.size() &&
         std::equal(token.begin(), token.end(), upper.begin(), [](char a, char b) { return ascii_upper(a) == b; });
}

}  // namespace

InfixTokens::InfixTokens(std::string_view text, int32_t pc) : text_(text), pc_text_(std::to_string(pc)) {
  next_spaced_ = next_spaced();
}

std::optional<std::string_view> InfixTokens::next_spaced() {
  while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  if (at_ == text_.size()) return std::nullopt;
  const char c = text_[at_];
  const char next = at_ + 1 < text_.size() ? text_[at_ + 1] : '\0';
  std::string_view token;
  if ((c == '<' && next == '<') || (c == '>' && next == '>')) {
    token = c == '<' ? "<<" : ">>";
    at_ += 2;
  } else if (c == '[' || c == ']') {
    token = c == '[' ? "(" : ")";
    ++at_;
  } else if (const size_t op = ends_operand(c) ? kOperatorCharacters.find(c) : std::string_view::npos;
             op != std::string_view::npos) {
    token = kOperatorCharacters.substr(op, 1);
    ++at_;
  } else if (c == '<' || c == '>') {
    token = c == '<' ? "low" : "high";
    ++at_;
  } else {
    // An operand runs to a blank or an operator outside quotes; quoted text is kept as it is.
    const size_t start = at_;
    bool in_double = false;
    bool in_single = false;
    for (; at_ < text_.size(); ++at_) {
      const char ch = text_[at_];
      if (ch == '"' && !in_single) in_double = !in_double;
      if (ch == '\'' && !in_double) in_single = !in_single;
      if (!in_double && !in_single && ch != '"' && ch != '\'' && ends_operand(ch)) break;
    }
    token = text_.substr(start, at_ - start);
    // Blanks of a string left open at the end of the line are outer blanks.
    if (at_ == text_.size()) token = token.substr(0, token.find_last_not_of(' ') + 1);
  }
  count_brackets(token);
  return token;
}

void InfixTokens::count_brackets(std::string_view spaced_token) {
  if (std::exchange(blank_before_, true)) mask_.mask(' ');
  for (const char c : spaced_token) {
    const char masked = mask_.mask(c);
    opening_ += masked == '(';
    closing_ += masked == ')';
  }
}

std::optional<std::string_view> InfixTokens::next_resolved() {
  if (!next_spaced_) return std::nullopt;
  const std::string_view token = *next_spaced_;
  next_spaced_ = next_spaced();
  const bool only = std::exchange(first_spaced_, false) && !next_spaced_;
  std::string_view resolved = token;
  if (token == "*") {
    // "*" beside a sign, or alone, cannot be a multiplication: it is the location counter.
    if (only || (next_spaced_ && is_sign(*next_spaced_)) || (previous_spaced_ && is_sign(*previous_spaced_))) {
      resolved = pc_text_;
    }
  } else if (equals_upper(token, "$") || equals_upper(token, "PC")) {
    resolved = pc_text_;
  } else {
    constexpr std::pair<std::string_view, std::string_view> kSelectors[] = {
        {"LOW", "low"}, {"HIGH", "high"}, {"LOWW", "loww"}, {"HIGHW", "highw"}};
    for (const auto& [upper, lower] : kSelectors) {
      if (equals_upper(token, upper)) resolved = lower;
    }
  }
  previous_spaced_ = token;
  return resolved;
}

bool InfixTokens::fill(size_t count) {
  for (; filled_ < count; ++filled_) {
    const std::optional<std::string_view> token = next_resolved();
    if (!token) return false;
    slot(filled_).text = *token;
  }
  return true;
}

void InfixTokens::glue(Slot& slot, std::string_view front) {
  std::string glued;
  glued.reserve(front.size() + slot.text.size());
  glued.append(front).append(slot.text);
  slot.glued = std::move(glued);
  slot.text = slot.glued;
}

// Glues signs (and "#") that start an operand to the operand. A token that has another after
// it decides whether an operand may start after it.
std::optional<std::string_view> InfixTokens::next() {
  while (fill(1)) {
    if (fill(2)) {
      const std::string_view token = slot(0).text;
      const bool operand_may_start =
          std::exchange(operand_may_start_, token == "(" || token == "," || is_expression_operator(token));
      if (operand_may_start && token == "#" && fill(3) && is_sign(slot(1).text)) {
        glue(slot(2), std::string(token) + std::string(slot(1).text));
        slot(0).text = {};
        slot(1).text = {};
      } else if (operand_may_start && (token == "#" || is_sign(token))) {
        glue(slot(1), token);
        slot(0).text = {};
      }
    }
    // The slot's glued text stays until the slot is filled again, after the next call.
    const std::string_view front = slot(0).text;
    first_ = (first_ + 1) % window_.size();
    --filled_;
    if (!front.empty()) return front;
  }
  return std::nullopt;
}

}  // namespace corvanta
