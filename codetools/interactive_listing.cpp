/*
 * Keeps the program as a vector of rows in order and turns it into assembler text. Labels come
 * from one counter that runs on through adding, appending and inserting until the listing is
 * reset, so a label stays with its row while row numbers, being positions, shift. Operands mark
 * the label they refer to through use_label, and saved_text relies on that mark to decide which
 * labels to write.
 */
#include "interactive_listing.h"

#include <algorithm>

namespace corvanta {
namespace {

constexpr int32_t fresh_rows = 30;
constexpr int32_t added_rows = 10;

}  // namespace

void InteractiveListing::reset_listing() {
  rows_.clear();
  row_label_counter = 0;
  for (int32_t i = 0; i < fresh_rows; ++i) rows_.push_back({next_row_label(), "", false});
}

std::string InteractiveListing::next_row_label() {
  ++row_label_counter;
  std::string digits = std::to_string(row_label_counter);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return "L" + digits;
}

void InteractiveListing::add_lines() {
  for (int32_t i = 0; i < added_rows; ++i) rows_.push_back({next_row_label(), "", false});
}

bool InteractiveListing::append(const std::string& instruction) {
  const auto last_used =
      std::find_if(rows_.rbegin(), rows_.rend(), [](const ListingRow& r) { return !r.instruction.empty(); });
  // With row 3 the last in use, the distance is 3, the index of row 4; with no row in use it is 0,
  // the first row.
  const auto k = static_cast<size_t>(rows_.rend() - last_used);  // 0-based index of the row after it
  if (k < rows_.size()) {
    rows_[k].instruction = instruction;
    return false;
  }
  rows_.push_back({next_row_label(), instruction, false});
  return true;
}

void InteractiveListing::delete_row(int32_t n) {
  if (rows_.size() < 2) {
    rows_.at(static_cast<size_t>(n - 1)).instruction.clear();
    return;
  }
  rows_.erase(rows_.begin() + (n - 1));
}

void InteractiveListing::insert_row(int32_t n) {
  // The label is the next from the counter, not one that fits the place: before row 2 of a fresh
  // listing it is L031.
  rows_.insert(rows_.begin() + (n - 1), ListingRow{next_row_label(), "", false});
}

void InteractiveListing::update_row(int32_t n, const std::string& instruction) {
  rows_.at(static_cast<size_t>(n - 1)).instruction = instruction;
}

bool InteractiveListing::use_label(std::string_view label) {
  const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const ListingRow& r) { return r.label == label; });
  if (row == rows_.end()) return false;
  row->label_used = true;
  return true;
}

std::optional<std::string> InteractiveListing::saved_text() const {
  const auto last_used =
      std::find_if(rows_.rbegin(), rows_.rend(), [](const ListingRow& r) { return !r.instruction.empty(); });
  if (last_used == rows_.rend()) return std::nullopt;
  const auto end = last_used.base();
  std::string text;
  for (auto row = rows_.begin(); row != end; ++row) {
    // A row that is referred to is written even when empty, because the operand needs its label
    // defined.
    if (row->label_used) {
      text += row->label + ":\t" + row->instruction + "\r\n";
    } else if (!row->instruction.empty()) {
      text += "\t" + row->instruction + "\r\n";
    }
  }
  if (last_used->instruction != ".END") text += "\t.END\r\n";
  return text;
}

}  // namespace corvanta
