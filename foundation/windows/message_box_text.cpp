#include "message_box_text.h"

#include <QTextBoundaryFinder>

#include "foundation/character_cut.h"

namespace corvanta {

QString message_box_text(const QString& text) {
  if (text.size() <= kMessageBoxTextLimit) return text;
  // Cut between whole characters, and count those left out as a reader counts them.
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  characters.setPosition(kMessageBoxTextLimit);
  const qsizetype cut = characters.isAtBoundary() ? kMessageBoxTextLimit : characters.toPreviousBoundary();
  return text.left(cut) +
         "...\r\n\r\n(The message is too long to show in full: " + QString::number(character_count(text.mid(cut))) +
         " more characters are left out.)";
}

}  // namespace corvanta
