#include "listing_tracking.h"

#include <cstdlib>
#include <optional>

#include "assembler/listing_writer.h"
#include "foundation/checked_number.h"
#include "foundation/number_texts.h"
#include "foundation/text_lines.h"

namespace corvanta {
namespace {

constexpr std::string_view kFrame = "----------";

bool starts_with(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

// The leading number of the line-number column, rounded halves to even; nothing when there is none.
// The column shows 0 .. kListingLineWrap - 1, so anything else ("1e99", "inf", "-1") is no line number.
std::optional<int32_t> column_number(std::string_view line) {
  const std::string column(listing_column(line, kListingLineNumber));
  const std::optional<int32_t> number = nearest_int32(std::strtod(column.c_str(), nullptr));
  if (!number || *number < 0 || *number >= kListingLineWrap) return std::nullopt;
  return number;
}

// The opcode bytes without the blank that ends their column.
bool has_code(std::string_view line) {
  const ListingColumn bytes{kListingOpcodes.start, kListingOpcodes.width - 1};
  return listing_column(line, bytes).find_first_not_of(' ') != std::string_view::npos;
}

int32_t address_of(std::string_view line) { return parse_hex4(listing_column(line, kListingAddress)); }

bool from_include(std::string_view line) { return listing_column(line, kListingLevelMarker).starts_with('+'); }

// Undoes the wrap of the line-number column for lines that ascend. Only a drop by more than
// half the column's range is a wrap; a small one is a line number that did not increase.
class LineUnwrap {
 public:
  int32_t next(int32_t column) {
    if (column < last_column_ - kListingLineWrap / 2) base_ += kListingLineWrap;
    last_column_ = column;
    return base_ + column;
  }

 private:
  int32_t base_ = 0;
  int32_t last_column_ = 0;
};

// The two readers, given the lines of a listing already checked.
void build_tracking_from_own_listing(const std::vector<std::string_view>& lines, CodeTrackingMap& map) {
  map.init_code_tracking();
  LineUnwrap main_lines;
  // The last line counts the errors.
  for (size_t i = 4; i + 1 < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::optional<int32_t> column = column_number(line);
    if (!column) continue;
    const bool included = from_include(line);
    const int32_t line_no = included ? *column : main_lines.next(*column);
    if (!has_code(line)) continue;
    map.set_code_tracking(address_of(line), included ? -1 : 0, line_no, static_cast<int32_t>(i) + 1);
  }
}

void build_tracking_from_tasm_listing(const std::vector<std::string_view>& lines, CodeTrackingMap& map) {
  map.init_code_tracking();
  LineUnwrap main_lines;
  int32_t previous = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.size() < kListingSourceColumn || from_include(line)) continue;
    const std::optional<int32_t> column = column_number(line);
    if (!column || listing_column(line, kListingLineNumber).find_first_not_of("0123456789") != std::string_view::npos)
      continue;
    const int32_t line_no = main_lines.next(*column);
    const int32_t old = previous;
    previous = line_no;
    if (has_code(line) && line_no > old)
      map.set_code_tracking(address_of(line), 0, line_no, static_cast<int32_t>(i) + 1);
  }
}

}  // namespace

bool build_tracking_from_listing_text(std::string_view text, CodeTrackingMap& map) {
  map.clear_code_tracking();
  if (!ends_with_line_end(text)) return false;
  std::vector<std::string_view> lines;
  for (TextLines cut(text); cut.next();) lines.push_back(cut.line());
  const size_t u = lines.size();
  const std::string_view last = lines[u - 1];
  if (last.find("tasm: Number of errors = 0") != std::string_view::npos) {
    build_tracking_from_tasm_listing(lines, map);
    return true;
  }
  if (last != "Number of errors = 0" || u < 4 || !starts_with(lines[0], kFrame) || !starts_with(lines[3], kFrame)) {
    return false;
  }
  build_tracking_from_own_listing(lines, map);
  return true;
}

}  // namespace corvanta
