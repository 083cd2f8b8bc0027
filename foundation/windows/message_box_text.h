// The most text a message box lays out: its layout cost grows faster than its text, so a longer
// message is cut and says so, and the box opens at once whatever a caller hands it.
#pragma once

#include <QString>

namespace corvanta {

// Characters of a message the box shows.
inline constexpr qsizetype kMessageBoxTextLimit = 10000;

// The message whole when it holds at most kMessageBoxTextLimit characters; otherwise its first
// kMessageBoxTextLimit characters followed by a note of how many were left out.
QString message_box_text(const QString& text);

}  // namespace corvanta
