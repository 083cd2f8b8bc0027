// The Execution rows of an expression evaluation log. A line may hold millions of operators,
// and a row per operator made a log (and a message box) of gigabytes: only the first and the
// last kKeptRows rows are kept, with a line between them that says how many were left out, and
// a row shows the top kShownStack values of a deeper stack. The rows that are left out are
// never written, so the log of any line stays small and costs little to keep.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/quoted_lines.h"

namespace corvanta {

// A value as the log writes it: "%.0f".
std::string value_text(double v);

class ExecutionRows {
 public:
  static constexpr size_t kKeptRows = 100;
  static constexpr size_t kShownStack = 16;

  // One step: result = a op b, or result = op (a) for a selector (b unused); stack is the value
  // stack after it. op is one of the fixed operator words.
  void add(double result, double a, std::string_view op, double b, bool selector, const std::vector<double>& stack);
  // The kept rows, and the line for those left out, as lines of a message.
  void write_to(QuotedLines& log) const;

 private:
  struct Row {
    double result = 0, a = 0, b = 0;
    std::string_view op;
    bool selector = false;
    size_t hidden = 0;  // stack values below those shown
    size_t shown = 0;
    std::array<double, kShownStack> top{};
  };
  static std::string text_of(const Row& row);

  std::vector<Row> first_;
  std::vector<Row> last_;  // a ring: the oldest kept row is at next_last_ once it is full
  size_t next_last_ = 0;
  size_t added_to_last_ = 0;
};

}  // namespace corvanta
