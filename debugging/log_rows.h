// The Simulation Log Viewer's rows: up to 450,000 log rows of 105 characters in one flat
// buffer, each with the "No Colors" state it was added under; the column colours; and the
// rules of the vertical bar (one row per step up to 30,000 rows, pages of 15 rows above, the
// bar's range being 16-bit) that say which row each of the 15 slots shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

inline constexpr int32_t log_row_length = 105;
inline constexpr int32_t log_row_limit = 450000;
inline constexpr int32_t log_visible_rows = 15;
inline constexpr int32_t log_visible_columns = 60;
inline constexpr int32_t log_page_mode_above = 30000;
inline constexpr const char* log_header_text =
    "No.    PC    Instruction     A  SZYHXPNC  B  C  D  E  H  L  IX   IY   SP   A' SZYHXPNC' B' C' "
    "D' E' H' L'";

struct LogColourRun {
  int32_t start;
  int32_t length;
  int32_t slot;  // index into log_colours
};
// The 22 runs cover the 105 columns without gap or overlap.
extern const std::array<LogColourRun, 22> log_colour_runs;
// RGB of the seven colour slots; slot 0 is the plain colour.
extern const std::array<uint32_t, 7> log_colours;

class LogRowStore {
 public:
  int32_t log_row_count() const { return static_cast<int32_t>(coloured_.size()); }
  bool full() const { return log_row_count() >= log_row_limit; }
  // Appends a row (cut or blank-padded to 105 characters) unless the store is full.
  bool append(std::string_view row, bool coloured);
  void clear();
  // Row n, 1-based.
  std::string_view row(int32_t n) const {
    return std::string_view(rows_).substr(static_cast<size_t>(n - 1) * log_row_length, log_row_length);
  }
  bool coloured(int32_t n) const { return coloured_[static_cast<size_t>(n - 1)] != 0; }
  void reserve(int32_t rows);

 private:
  std::string rows_;
  std::vector<uint8_t> coloured_;
};

// The vertical bar: its value is the first row (row mode) or the page (page mode).
struct LogScroll {
  bool enabled = false;
  int32_t maximum = 1;
  int32_t value = 1;

  // The bar after a change of rows; keep_last brings the last rows into view.
  void update(int32_t row_count, bool keep_last);
  // The row that slot i (1..15) shows, or 0 for a cleared slot.
  int32_t slot_row(int32_t row_count, int32_t slot) const;
  // The wheel: three steps, towards the user (delta < 0) downwards.
  void wheel(int32_t delta);
};

}  // namespace corvanta
