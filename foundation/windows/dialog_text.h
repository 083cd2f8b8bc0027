// The system builds its messages with CR LF line breaks; on screen and on the clipboard a line
// break is a single LF.
#pragma once

#include <QString>

namespace corvanta {

QString display_text(QString text);

// The caption of a dialog: the given title, or the product name when it is empty.
QString dialog_title(const QString& title);

}  // namespace corvanta
