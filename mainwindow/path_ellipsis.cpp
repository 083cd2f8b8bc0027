/*
 * Shortens a path from its front, leaving one that fits to the caller.
 */
#include "path_ellipsis.h"

#include "foundation/fitting_tail.h"

namespace corvanta {

QString shortened_path(const QString& path, int limit, const std::function<int(const QString&)>& width) {
  if (width(path) <= limit) return QString();
  const QString lead = QStringLiteral("\u2026 ");
  QString tail = fitting_tail(path, lead, limit, width);
  // The colon goes first, so a tail of ": x" loses both characters.
  if (tail.startsWith(QLatin1Char(':'))) tail.remove(0, 1);
  if (tail.startsWith(QLatin1Char(' '))) tail.remove(0, 1);
  return lead + tail;
}

}  // namespace corvanta
