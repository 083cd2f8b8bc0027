#include "path_ellipsis.h"

#include "foundation/character_cut.h"

namespace corvanta {

QString shortened_path(const QString& path, int limit, const std::function<int(const QString&)>& width) {
  if (width(path) <= limit) return QString();
  const QString lead = QStringLiteral("\u2026 ");
  // Tails start at whole characters: never inside an emoji's pair of UTF-16 units.
  const std::vector<qsizetype> starts = character_starts(path);
  QString tail = last_characters(path, 1);
  for (size_t k = 1; k < starts.size(); ++k) {
    if (width(lead + path.mid(starts[k])) <= limit) {
      tail = path.mid(starts[k]);
      break;
    }
  }
  if (tail.startsWith(QLatin1Char(':'))) tail.remove(0, 1);
  if (tail.startsWith(QLatin1Char(' '))) tail.remove(0, 1);
  return lead + tail;
}

}  // namespace corvanta
