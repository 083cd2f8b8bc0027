#include "message_box_text.h"

#include "foundation/character_cut.h"

namespace corvanta {

QString message_box_text(const QString& text) {
  if (text.size() <= kMessageBoxTextLimit) return text;
  // Cut between whole characters, and count those left out as a reader counts them.
  const QString shown = first_characters(text, kMessageBoxTextLimit);
  if (shown.size() == text.size()) return text;
  return shown + "...\r\n\r\n(The message is too long to show in full: " +
         QString::number(character_count(text.mid(shown.size()))) + " more characters are left out.)";
}

}  // namespace corvanta
