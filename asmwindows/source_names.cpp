#include "source_names.h"

#include "assembler/output_guard.h"
#include "foundation/number_texts.h"
#include "foundation/plain_text.h"

namespace corvanta {

QString source_base_name(const QString& file_name) {
  return file_name.endsWith(".asm", Qt::CaseInsensitive) ? file_name.chopped(4) : file_name;
}

QString asm_save_name(const QString& file_name) { return source_base_name(file_name) + ".asm"; }

bool refused_source_extension(const QString& path) {
  const QString tail = path.right(4).toLower();
  return tail == ".hex" || tail == ".obj" || tail == ".lst";
}

QStringList assembler_output_names(const QString& base, bool generate_hex, bool obj_copy_on,
                                   const QString& obj_copy_ext) {
  QStringList names{base + ".lst", base + ".obj"};
  if (generate_hex) names << base + ".hex";
  // A copy under the extension of a source is never made, so a file under that name is never a
  // stale copy (the source itself and the includes are kept by the delete in any case).
  const QString copy = base + "." + obj_copy_ext;
  if (obj_copy_on && is_copy_extension_form(obj_copy_ext.toStdString()) &&
      refused_copy_extension_reason(obj_copy_ext.toStdString()).empty() && !names.contains(copy)) {
    names << copy;
  }
  return names;
}

QString obj_copy_extension_text(const QString& answer) {
  // ASCII letters only: Unicode's lower case makes the Kelvin sign a 'k'.
  QString extension = QString::fromStdString(to_lower(answer.toStdString()));
  if (extension.startsWith(u'.')) extension.remove(0, 1);
  return extension;
}

bool valid_obj_copy_extension(const QString& extension) {
  const std::string text = extension.toStdString();
  return text == to_lower(text) && is_copy_extension_form(text);
}

QString fill_value_text(const QString& answer) {
  // ASCII letters only: Unicode capitals make the ligature U+FB00 the two hex digits "FF".
  const QString upper = QString::fromStdString(to_upper(answer.toStdString()));
  return upper.size() == 1 ? "0" + upper : upper;
}

std::optional<int32_t> parse_fill_value(const QString& text) {
  const int32_t value = parse_hex2(text.toStdString());
  if (value < 0 || value > 255) return std::nullopt;
  return value;
}

std::optional<int32_t> parse_start_address(const QString& answer) {
  const int32_t value = parse_hex4(answer.rightJustified(4, u'0').toStdString());
  if (value < 0) return std::nullopt;
  return value;
}

}  // namespace corvanta
