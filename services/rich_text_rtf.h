// RTF of a part of a styled text: a font table, a colour table, bold, underline and the
// text's colours and fonts, one paragraph per block; characters outside ASCII as \uN.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace corvanta {

// The characters from..to (document positions) of the document.
QByteArray rich_text_rtf(const QTextDocument& document, int from, int to);

}  // namespace corvanta
