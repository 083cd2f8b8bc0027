// The file a compile writes its program to: <name>.asm beside the source. A file of that name
// may be an assembly source of the user's own (prog.asm next to prog.bas); the compiler opens
// every file it writes with its heading, so a file that does not open so is replaced only
// after the user agreed.
#pragma once

#include <QString>

namespace corvanta {

// True when the file exists and its first line is not the compiler's "; Compiled with:" heading.
bool holds_users_assembly(const QString& asm_path);

// The Yes/No question before a compile of source_name replaces the user's asm_path.
QString replace_users_assembly_question(const QString& asm_path, const QString& source_name);

}  // namespace corvanta
