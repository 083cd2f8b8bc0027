#include "message_box_text.h"

namespace corvanta {

QString message_box_text(const QString& text) {
  if (text.size() <= kMessageBoxTextLimit) return text;
  qsizetype cut = kMessageBoxTextLimit;
  if (text[cut - 1].isHighSurrogate()) --cut;
  return text.left(cut) + "...\r\n\r\n(The message is too long to show in full: " + QString::number(text.size() - cut) +
         " more characters are left out.)";
}

}  // namespace corvanta
