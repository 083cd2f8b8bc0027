// Every line end of a text as CR LF, as the editor control holds its text; the lines of a text
// a window holds, cut as every reader cuts them.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

#include "text_lines.h"

namespace corvanta {

// Every line end (CR LF, a lone LF or a lone CR) as CR LF.
QByteArray crlf_line_endings(const QByteArray& text);
std::string crlf_line_endings(std::string text);

// Calls take(line) for every line of the text, without its end (text_lines.h).
template <typename Take>
void for_each_line_of(const QString& text, Take take) {
  const QByteArray bytes = text.toUtf8();
  for_each_text_line(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                     [&take](std::string_view line, std::string_view) {
                       take(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
                     });
}

}  // namespace corvanta
