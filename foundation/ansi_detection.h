// Tells a file saved in a single-byte ANSI code page from a UTF-8 one, so an editor can warn
// before it shows the file's accented characters wrongly.
#pragma once

#include <string_view>

namespace corvanta {

// Judges only the first byte of 80h or above (the last three bytes are never judged): true when
// it cannot start the UTF-8 sequence it announces. A byte order mark is skipped; bytes that
// cannot lead a sequence (80h..C1h, F8h..FFh) give no verdict, which counts as false.
bool looks_like_ansi_text(std::string_view bytes);

}  // namespace corvanta
