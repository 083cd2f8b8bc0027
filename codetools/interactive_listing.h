// The Interactive Assembler Editor's listing: labelled rows in program order, each with the
// instruction placed in it and whether an operand refers to its label; the row commands (add,
// append, insert, delete, update) and the source text the listing is saved as. Labels are
// handed out once each: L001 to L999, then L1000 and on, so no two rows ever share one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

struct ListingRow {
  std::string label;
  std::string instruction;  // "" while the row holds none
  bool label_used = false;  // only used labels reach the saved file
};

class InteractiveListing {
 public:
  InteractiveListing() { reset_listing(); }

  // 30 empty rows, L001 to L030.
  void reset_listing();
  std::string next_row_label();
  // Ten empty rows at the end.
  void add_lines();
  // Places the instruction in the row after the last one in use, adding a row at the end when
  // there is none; true when a row was added.
  bool append(const std::string& instruction);
  // Row numbers count from 1. Delete empties the instruction of the only row instead.
  void delete_row(int32_t n);
  // A new empty row before row n.
  void insert_row(int32_t n);
  void update_row(int32_t n, const std::string& instruction);
  // Marks the row labelled exactly so as referred to; false when no row has that label.
  bool use_label(std::string_view label);

  int32_t row_count() const { return static_cast<int32_t>(rows_.size()); }
  const ListingRow& row(int32_t n) const { return rows_.at(static_cast<size_t>(n - 1)); }

  // The source text up to the last row with an instruction, closed by ".END" unless it ends in
  // one; nothing when no row holds an instruction. Lines end in CR LF.
  std::optional<std::string> saved_text() const;

 private:
  std::vector<ListingRow> rows_;
  int32_t row_label_counter = 0;
};

}  // namespace corvanta
