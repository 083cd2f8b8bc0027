/*
 * Extracts the ASCII digits after a fixed prefix, ignoring whatever follows them.
 */
#include "warning_line.h"

namespace corvanta {

std::optional<int32_t> warning_line_number(const QString& line) {
  if (!line.startsWith(QStringLiteral("Line "))) return std::nullopt;
  qsizetype end = 5;
  while (end < line.size() && line[end].isDigit() && line[end].unicode() < 128) ++end;
  if (end == 5) return std::nullopt;
  bool ok = false;
  const int32_t number = line.mid(5, end - 5).toInt(&ok);
  // Digits alone can still overflow: 2147483648 makes toInt fail.
  if (!ok) return std::nullopt;
  return number;
}

}  // namespace corvanta
