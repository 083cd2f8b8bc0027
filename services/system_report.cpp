/*
 * Assembles one text from the settings dump and the contents of the last used files, together with
 * the files that the BAS and ASM sources include. Paths that are empty or name no existing file
 * are turned into empty strings first, and an empty path then yields no section. Each section
 * opens with a row of asterisks and a title with the path, and a last row closes the report.
 */
#include "system_report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/file_helpers.h"
#include "foundation/line_endings.h"
#include "foundation/source_file_text.h"

namespace corvanta {
namespace {

const QString crlf = QStringLiteral("\r\n");

bool exists(const QString& path) { return !path.isEmpty() && !existing_file_name(path).isEmpty(); }

QString existing(const QString& path) { return exists(path) ? path : QString(); }

bool has_extension(const QString& path, const char* extension) {
  return path.endsWith(QLatin1String(extension), Qt::CaseInsensitive);
}

// The title is written even when the file reads as empty. text_out receives the text as read,
// before a missing last line break is added.
QString file_section(const QString& title, const QString& path, QString* text_out = nullptr) {
  QString text = read_report_file(path);
  if (text_out) *text_out = text;
  if (!text.isEmpty() && !text.endsWith(u'\n')) text += crlf;
  return report_separator() + crlf + title + path + crlf + text;
}

// The quoted name of an include line, or "" when the line includes nothing.
QString included_name(const QString& line) {
  if (!line.contains(QStringLiteral("include"), Qt::CaseInsensitive)) return QString();
  const qsizetype open = line.indexOf(u'"');
  if (open < 0) return QString();
  const qsizetype close = line.indexOf(u'"', open + 1);
  // Covers both a missing closing quote (-1) and an empty name. For #include "lib.bas" the quotes
  // are at 9 and 17, which leaves the 7 characters between them.
  if (close < open + 2) return QString();
  return line.mid(open + 1, close - open - 1);
}

// The sections of the files that `text` (of the file at `path`) includes by a quoted name; a
// relative name is taken in that file's folder.
QString included_file_sections(const QString& path, const QString& text) {
  const QDir folder = QFileInfo(path).absoluteDir();
  QString sections;
  // Goes one level deep: the text of an included file is not searched for further includes, so
  // files that include each other cannot loop. A file named twice gets two sections.
  for_each_line_of(text, [&](const QString& line) {
    const QString name = included_name(line);
    if (name.isEmpty()) return;
    const QString candidate = QDir::isRelativePath(name) ? folder.filePath(name) : name;
    if (exists(candidate)) sections += file_section(QStringLiteral("Referenced (included) file: "), candidate);
  });
  return sections;
}

QString section_with_includes(const QString& title, const QString& path) {
  if (path.isEmpty()) return QString();
  QString text;
  const QString section = file_section(title, path, &text);
  return section + included_file_sections(path, text);
}

}  // namespace

QString report_separator() { return QString(60, u'*'); }

// A failed read gives the same empty string as an empty file.
QString read_report_file(const QString& path) {
  const InputFile file = read_input_file(path, source_file_limit);
  if (!file.ok()) return QString();
  return QString::fromStdString(text_file_as_utf8(file.bytes));
}

QString build_system_report(const SystemReportInputs& in) {
  QString h = existing(in.hex_file);
  const QString b = existing(in.bas_file);
  const QString a = existing(in.asm_file);
  QString hb;
  if (has_extension(h, ".hex") || has_extension(h, ".obj")) {
    // Both extensions have four characters, so prog.hex and prog.obj lead to prog.bas. It is
    // dropped when it is the last used BAS file, which gets its own section below.
    hb = existing(h.chopped(4) + QStringLiteral(".bas"));
    if (hb.compare(b, Qt::CaseInsensitive) == 0) hb.clear();
    // Comes after the BAS lookup because h becomes empty when no HEX file lies beside the OBJ
    // file.
    if (has_extension(h, ".obj")) h = existing(h.chopped(4) + QStringLiteral(".hex"));
  }
  // The next row of asterisks follows the dump directly, so it starts on its own line just when
  // the dump ends with a line break.
  QString report = report_separator() + crlf + in.product_name + QStringLiteral(" v") + in.app_version +
                   QStringLiteral(" registry key values:") + crlf + in.settings_dump;
  if (!h.isEmpty()) report += file_section(QStringLiteral("The last used HEX file: "), h);
  report += section_with_includes(QStringLiteral("BAS file for the last used HEX file: "), hb);
  report += section_with_includes(QStringLiteral("The last used BAS file: "), b);
  report += section_with_includes(QStringLiteral("The last used ASM file: "), a);
  return report + report_separator() + crlf;
}

}  // namespace corvanta
