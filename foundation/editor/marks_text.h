// The editors' bookmarks and breakpoints as text: the marks state that a window keeps while it
// re-applies editor settings, the line lists the windows read, and the comment line that
// carries the marks as the last line of a saved source file.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace corvanta {

struct EditorMarks {
  std::vector<int> bookmarks;  // lines counted from 1, ascending
  std::vector<int> breakpoints;

  bool empty() const { return bookmarks.empty() && breakpoints.empty(); }
  bool operator==(const EditorMarks&) const = default;
};

// "bookmarks=3,7;breakpoints=5"; fields that are not lines from 1 on are skipped when read.
QString marks_state_text(const EditorMarks& marks);
EditorMarks parse_marks_state(const QString& text);

// "" when there are no lines, else every line number after a comma: ",3,7".
QString mark_lines_text(const std::vector<int>& lines);

// The text followed by CR LF and the marks line.
QString append_marks_line(const QString& text, const EditorMarks& marks);

struct SourceWithMarks {
  QString text;
  std::optional<EditorMarks> marks;  // set when the last line was a marks line
};

// Takes the marks line (source_file_text.h) off the text, with the line break before it (CR LF,
// LF or CR, as the file's lines end) and the empty lines after it.
SourceWithMarks split_marks_line(const QString& text);

}  // namespace corvanta
