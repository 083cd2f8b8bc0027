#include "tracking_rules.h"

#include <cmath>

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
    if (address > -1) addresses.push_back(address);
  }
  return addresses;
}

int32_t display_mode_from_answer(const QString& answer) {
  bool number = false;
  const double value = answer.trimmed().toDouble(&number);
  if (!number) return -1;
  const double mode = std::nearbyint(value);
  return mode >= 1 && mode <= 4 ? static_cast<int32_t>(mode) - 1 : -1;
}

}  // namespace corvanta
