/*
 * Pure decisions on the line map, without editor or simulator, so the window applies the results
 * itself.
 */
#include "basic_run_rules.h"

#include "foundation/file_helpers.h"

namespace corvanta {

namespace {

constexpr int32_t kRateFast = 4;

}  // namespace

bool basic_map_ready_for(bool basic_map_ready, const BasicLineMap& map, const QString& source_path) {
  // The cheap tests come first; the paths are compared only when they pass.
  return basic_map_ready && map.mapped_count > 0 && !source_path.isEmpty() &&
         same_file_ignoring_case(map.basic_source, source_path);
}

std::vector<int32_t> basic_breakpoint_addresses(const std::vector<int>& lines, const BasicLineMap& map,
                                                bool map_ready) {
  std::vector<int32_t> addresses;
  if (!map_ready) return addresses;
  for (const int line : lines) {
    const int32_t address = map.find_address_of_basic_line(line);
    // A negative address means no code at or after the line, so it is left out.
    if (address > -1) addresses.push_back(address);
  }
  return addresses;
}

MarkScroll mark_scroll(int32_t tracking_mode) {
  if (tracking_mode == 0) return MarkScroll::show;
  if (tracking_mode == 1) return MarkScroll::center;
  return MarkScroll::none;
}

LineMark markline_decision(const BasicLineMap& map, uint16_t pc, uint16_t previous_pc, int32_t tracking_mode) {
  LineMark mark;
  const int32_t file = map.file_at(pc);
  mark.line = map.line_at(pc);
  // An address without a BASIC line returns with file still -1, so the old mark stays.
  if (mark.line < 1) return mark;
  if (file == 0) {
    // Stepping from included file 2 back to the main file sets this; steps within the main file do
    // not.
    mark.unmark_first = map.file_at(previous_pc) != 0;
  } else if (file > static_cast<int32_t>(map.basic_include_files.size())) {
    // A file number beyond the list, such as 3 with two included files, also marks nothing.
    return mark;
  }
  mark.file = file;
  mark.scroll = mark_scroll(tracking_mode);
  return mark;
}

bool mark_waits_for_frame(int32_t sim_rate) { return sim_rate >= kRateFast; }

}  // namespace corvanta
