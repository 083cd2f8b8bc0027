// Breaking over-long words (file paths) of a message so that the message box stays narrow.
#pragma once

#include <QString>

namespace corvanta {

// A word longer than 55 characters is broken once, after the last "\" (or else "_") within its
// first 55 characters; lines are separated by CR LF, and one trailing CR LF is dropped.
QString wrap_long_words(const QString& text);

}  // namespace corvanta
