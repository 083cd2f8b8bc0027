#include "path_ellipsis.h"

namespace corvanta {

QString shortened_path(const QString& path, int limit, const std::function<int(const QString&)>& width) {
  if (width(path) <= limit) return QString();
  const QString lead = QStringLiteral("\u2026 ");
  QString tail = path.right(1);
  for (qsizetype from = 1; from < path.size(); ++from) {
    if (width(lead + path.mid(from)) <= limit) {
      tail = path.mid(from);
      break;
    }
  }
  if (tail.startsWith(QLatin1Char(':'))) tail.remove(0, 1);
  if (tail.startsWith(QLatin1Char(' '))) tail.remove(0, 1);
  return lead + tail;
}

}  // namespace corvanta
