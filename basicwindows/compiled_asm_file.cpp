#include "compiled_asm_file.h"

#include <QFileInfo>
#include <string_view>

#include "foundation/file_helpers.h"

namespace corvanta {

bool holds_users_assembly(const QString& asm_path) {
  if (!QFileInfo(asm_path).isFile()) return false;
  // A file that cannot be read is not known to be the compiler's.
  const InputFile head = read_input_file_head(asm_path, 256);
  return !head.ok() || !std::string_view(head.bytes).starts_with(kCompiledProgramHeading);
}

QString replace_users_assembly_question(const QString& asm_path, const QString& source_name) {
  return "The file " + asm_path + " was not written by the compiler.\r\nCompiling " + source_name +
         " writes its program to that file and replaces what it holds.\r\n\r\nDo you want to replace it?";
}

}  // namespace corvanta
