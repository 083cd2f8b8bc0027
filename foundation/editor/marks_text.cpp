/*
 * Turns bookmarks and breakpoints into text and back. Writing joins each list with commas behind
 * its key; reading splits at semicolons, then the equals sign, then commas, and passes over what
 * it cannot use instead of failing. append_marks_line and split_marks_line carry that state text
 * as the last line of a source.
 */
#include "marks_text.h"

#include <QStringList>
#include <algorithm>
#include <string_view>

#include "foundation/source_file_text.h"

namespace corvanta {

namespace {

QString join_lines(const std::vector<int>& lines) {
  QStringList parts;
  for (int line : lines) parts << QString::number(line);
  return parts.join(u',');
}

std::vector<int> parse_lines(QStringView text) {
  std::vector<int> lines;
  for (QStringView field : text.split(u',', Qt::SkipEmptyParts)) {
    bool ok = false;
    const int line = field.trimmed().toInt(&ok);
    if (ok && line >= 1) lines.push_back(line);
  }
  // unique drops only neighbours that are equal, so the sort comes first: "7,x,3,7" becomes 3, 7.
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

}  // namespace

QString marks_state_text(const EditorMarks& marks) {
  return "bookmarks=" + join_lines(marks.bookmarks) + ";breakpoints=" + join_lines(marks.breakpoints);
}

EditorMarks parse_marks_state(const QString& text) {
  EditorMarks marks;
  for (QStringView part : QStringView(text).split(u';')) {
    const qsizetype equals = part.indexOf(u'=');
    if (equals < 0) continue;
    const QStringView key = part.left(equals).trimmed();
    // Assigned, not appended: when a key occurs twice, the later list stands.
    if (key == u"bookmarks") marks.bookmarks = parse_lines(part.mid(equals + 1));
    if (key == u"breakpoints") marks.breakpoints = parse_lines(part.mid(equals + 1));
  }
  return marks;
}

QString mark_lines_text(const std::vector<int>& lines) { return lines.empty() ? QString() : "," + join_lines(lines); }

QString append_marks_line(const QString& text, const EditorMarks& marks) {
  return text + "\r\n" + QLatin1StringView(kMarksLinePrefix.data(), static_cast<qsizetype>(kMarksLinePrefix.size())) +
         marks_state_text(marks);
}

SourceWithMarks split_marks_line(const QString& text) {
  // Searched in the text's own UTF-16 units, so the offsets found serve as QString positions
  // without conversion.
  const MarksLineSpan span = find_marks_line(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())));
  // Marks left unset tell a source without a marks line from one whose lists are empty.
  if (span.state_at == std::string_view::npos) return {text, std::nullopt};
  const QStringView state = QStringView(text).mid(static_cast<qsizetype>(span.state_at),
                                                  static_cast<qsizetype>(span.marks_end - span.state_at));
  return {text.left(static_cast<qsizetype>(span.source_end)), parse_marks_state(state.toString())};
}

}  // namespace corvanta
