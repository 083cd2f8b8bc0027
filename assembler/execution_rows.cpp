/*
 * Keeps a bounded record of evaluation steps and turns it into log text on request. add fills the
 * first block of rows, then a ring that overwrites its oldest row, and counts what went into the
 * ring. write_to uses that count to report the gap and next_last_ to unroll the ring in step
 * order.
 */
#include "execution_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace corvanta {

std::string value_text(double v) {
  char buffer[64];
  // Whole values (nearly all of them) are written directly, as printf would be slow for the
  // values of a long line. "%.0f" keeps -0, fractions and the rest.
  if (v == std::trunc(v) && std::fabs(v) < 1e15 && (v != 0 || !std::signbit(v))) {
    // The 1e15 limit keeps the cast within int64_t.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(v)).ptr;
    return std::string(buffer, end);
  }
  std::snprintf(buffer, sizeof buffer, "%.0f", v);
  return buffer;
}

void ExecutionRows::add(double result, double a, std::string_view op, double b, bool selector,
                        const std::vector<double>& stack) {
  const bool into_first = first_.size() < kKeptRows;
  // The ring grows one row at a time, and next_last_ is then the index of the new row.
  if (!into_first && last_.size() < kKeptRows) last_.emplace_back();
  Row& row = into_first ? first_.emplace_back() : last_[next_last_];
  row = Row{result, a, b, op, selector};
  row.shown = std::min(stack.size(), kShownStack);
  row.hidden = stack.size() - row.shown;
  // Copies the end of the stack, so the top value comes last in the row.
  std::copy(stack.end() - static_cast<std::ptrdiff_t>(row.shown), stack.end(), row.top.begin());
  if (into_first) return;
  next_last_ = (next_last_ + 1) % kKeptRows;
  ++added_to_last_;
}

std::string ExecutionRows::text_of(const Row& row) {
  std::string text = value_text(row.result) + " = ";
  if (row.selector) text += std::string(row.op) + " (" + value_text(row.a) + ")";
  else text += value_text(row.a) + " " + std::string(row.op) + " " + value_text(row.b);
  // Pads to column 79, with at least 10 blanks after a long step.
  text += std::string(text.size() + 10 < 79 ? 79 - text.size() : 10, ' ');
  text += "stack:";
  if (row.hidden > 0) text += " (" + std::to_string(row.hidden) + " more)";
  for (size_t i = 0; i < row.shown; ++i) text += " " + value_text(row.top[i]);
  return text + "\r\n";
}

void ExecutionRows::write_to(QuotedLines& log) const {
  for (const Row& row : first_) log.append(text_of(row));
  // After 250 steps the ring has taken 150 and holds 100, so 50 are reported; next_last_ is 50,
  // the slot of step 151.
  if (added_to_last_ > last_.size()) {
    log.append("... " + std::to_string(added_to_last_ - last_.size()) + " more steps left out ...\r\n");
  }
  const size_t oldest = last_.size() < kKeptRows ? 0 : next_last_;
  for (size_t i = 0; i < last_.size(); ++i) log.append(text_of(last_[(oldest + i) % last_.size()]));
}

}  // namespace corvanta
