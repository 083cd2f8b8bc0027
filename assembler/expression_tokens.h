// The infix tokens of an operand expression, one at a time: operators and brackets cut apart
// outside quotes, the location counter and the selector words resolved, signs glued to the
// operands they start. A line of millions of tokens is read without a list of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "line_text.h"

namespace corvanta {

class InfixTokens {
 public:
  // text must outlive the reader.
  InfixTokens(std::string_view text, int32_t pc);
  // Tokens may view the reader's own text of the location counter.
  InfixTokens(const InfixTokens&) = delete;
  InfixTokens& operator=(const InfixTokens&) = delete;

  // The next token: a view into the expression, a fixed word, or the reader's own text (the
  // location counter, a glued sign), valid until the next call.
  std::optional<std::string_view> next();
  // After the last token: whether "(" and ")" are as many, counted outside quoted strings.
  bool brackets_balance() const { return opening_ == closing_; }

 private:
  // The expression cut at blanks, with a blank before and after each operator and bracket.
  std::optional<std::string_view> next_spaced();
  // The spaced tokens with the location counter and the selectors resolved.
  std::optional<std::string_view> next_resolved();
  // A place of the window: a token, and the text of its own when a sign was glued to it.
  struct Slot {
    std::string_view text;
    std::string glued;
  };
  Slot& slot(size_t k) { return window_[(first_ + k) % window_.size()]; }
  // Fills the window to `count` tokens; false when the expression has fewer left.
  bool fill(size_t count);
  static void glue(Slot& slot, std::string_view front);
  void count_brackets(std::string_view spaced_token);

  std::string_view text_;
  size_t at_ = 0;  // in text_
  std::string pc_text_;
  std::optional<std::string_view> previous_spaced_, next_spaced_;
  bool first_spaced_ = true;
  std::array<Slot, 3> window_;  // a ring of the resolved tokens the sign gluing looks at
  size_t first_ = 0, filled_ = 0;
  bool operand_may_start_ = true;
  QuoteMask mask_;
  bool blank_before_ = false;
  size_t opening_ = 0, closing_ = 0;
};

}  // namespace corvanta
