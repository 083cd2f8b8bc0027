// Comment/Uncomment of the source editing windows over the selected whole lines: ";" for
// assembler source, "'" for BASIC.
#pragma once

#include <QString>

namespace corvanta {

// When every non-blank line starts (after its indentation) with the comment character, one is
// removed from each; otherwise every non-blank line gets one after its indentation. Blank lines
// keep their whitespace. Lines are separated by CR LF; a lone LF is part of its line.
QString toggle_comment_block(const QString& selected, QChar comment);

}  // namespace corvanta
