// The compiler's warning lines read "Line " + number + ": " + message; the text viewer leads
// from such a line to the number.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace corvanta {

// The number that follows "Line " at the start of the line; nullopt for other lines and for
// "Line " without digits after it.
std::optional<int32_t> warning_line_number(const QString& line);

}  // namespace corvanta
