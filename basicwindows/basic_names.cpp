/*
 * Derives file names from a source name and builds the report texts from them by plain string
 * work, touching no files.
 */
#include "basic_names.h"

namespace corvanta {

QString basic_base_name(const QString& file_name) {
  // Only one ending is removed: a.bas.bas gives a.bas.
  if (file_name.endsWith(".bas", Qt::CaseInsensitive)) return file_name.chopped(4);
  return file_name;
}

QString basic_save_name(const QString& file_name) { return basic_base_name(file_name) + ".bas"; }

QString assembled_report(const QString& compile_result, const QString& folder, const QString& base,
                         const AssemblerOutputs& outputs) {
  const QString stem = folder + base;
  QString text = compile_result + "\r\nListing file: " + stem + ".lst\r\nGenerated OBJ file: " + stem + ".obj";
  if (outputs.generate_hex) text += "\r\nGenerated HEX file: " + stem + ".hex";
  // A note replaces the line about the copy, since no copy was written then.
  if (outputs.obj_copy_on && !outputs.obj_copy_note.isEmpty()) {
    text += "\r\n" + outputs.obj_copy_note;
  } else if (outputs.obj_copy_on) {
    text += "\r\nGenerated " + outputs.obj_copy_ext.toUpper() + " file: " + stem + "." + outputs.obj_copy_ext;
  }
  return text;
}

QString loaded_size_text(int32_t program_size) {
  // 2300 gives 2.246094, cut without rounding to 2.24; 512 gives 0.5, shown as .5. The test for a
  // point keeps 10240 at 10 and 0 at 0.
  QString kilobytes = QString::number(program_size / 1024.0, 'f', 6);
  // Trailing zeros and a bare point go, then the figure is cut to its first four characters.
  while (kilobytes.contains(u'.') && (kilobytes.endsWith(u'0') || kilobytes.endsWith(u'.'))) kilobytes.chop(1);
  if (kilobytes.startsWith("0.")) kilobytes.remove(0, 1);
  return "Total " + QString::number(program_size) + " (" + kilobytes.left(4) + "K) bytes loaded.";
}

}  // namespace corvanta
