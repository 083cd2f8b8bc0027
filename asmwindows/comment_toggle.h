// Comment/Uncomment of the assembler windows over the selected whole lines.
#pragma once

#include <QString>

namespace corvanta {

// When every non-blank line starts (after its indentation) with ";", one ";" is removed from
// each; otherwise every non-blank line gets ";" after its indentation. Blank lines keep their
// whitespace. Lines are separated by CR LF; a lone LF is part of its line.
QString toggle_comment_block(const QString& selected);

}  // namespace corvanta
