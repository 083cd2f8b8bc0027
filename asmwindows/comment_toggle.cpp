#include "comment_toggle.h"

#include <QStringList>

namespace corvanta {

QString toggle_comment_block(const QString& selected, QChar comment) {
  const QStringList lines = selected.split("\r\n");
  QStringList indents, rests;
  bool all_commented = true;
  for (const QString& line : lines) {
    qsizetype length = 0;
    while (length < line.size() && (line[length] == u' ' || line[length] == u'\t')) ++length;
    indents << line.left(length);
    rests << line.mid(length);
    if (!rests.back().isEmpty() && !rests.back().startsWith(comment)) all_commented = false;
  }
  QStringList result;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& rest = rests[i];
    if (rest.isEmpty()) {
      result << indents[i];
    } else if (all_commented) {
      result << indents[i] + rest.mid(1);
    } else {
      result << indents[i] + comment + rest;
    }
  }
  return result.join("\r\n");
}

}  // namespace corvanta
