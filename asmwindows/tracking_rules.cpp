/*
 * Checks on paths, line numbers and typed answers that link a loaded program to its open source,
 * keeping no state between calls.
 */
#include "tracking_rules.h"

#include "foundation/text_number.h"
#include "run/run_state.h"

namespace corvanta {

QString tracked_source_base(const QString& program_path, const QString& asm_file) {
  const QString program_ext = program_path.right(4);
  if (program_ext != ".obj" && program_ext != ".hex") return {};
  if (asm_file.isEmpty() || asm_file.right(4).toLower() != ".asm") return {};
  const QString base = asm_file.chopped(4);
  if (base.toLower() != program_path.chopped(4).toLower()) return {};
  return base;
}

std::vector<int32_t> breakpoint_addresses(const std::vector<int>& lines, const TrackingMap& map) {
  std::vector<int32_t> addresses;
  for (int line : lines) {
    const int32_t address = map.find_address_of_line(line);
    // Address 0 is a valid result, so only a negative one is skipped; the list can then be shorter
    // than lines and cannot be matched to it by index.
    if (address > -1) addresses.push_back(address);
  }
  return addresses;
}

bool asm_marks_wait_for_frame(int32_t sim_rate) { return sim_rate >= rate_extremely_fast; }

int32_t display_mode_from_answer(const QString& answer) {
  const std::optional<int32_t> mode = rounded_text_number(answer);
  // An answer that is no number leaves mode empty, so that is tested before the range.
  return mode && *mode >= 1 && *mode <= 4 ? *mode - 1 : -1;
}

}  // namespace corvanta
