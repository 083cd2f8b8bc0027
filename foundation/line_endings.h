// Every line end of a text as CR LF, as the editor control holds its text.
#pragma once

#include <QByteArray>
#include <string>

namespace corvanta {

// Every line end (CR LF, a lone LF or a lone CR) as CR LF.
QByteArray crlf_line_endings(const QByteArray& text);
std::string crlf_line_endings(std::string text);

}  // namespace corvanta
