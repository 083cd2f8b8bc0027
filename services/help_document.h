// The help files' format and the document the help viewer shows. A file is UTF-8 text in
// CR LF lines; a line beginning with one of eight tags (exact case, first character) is
// markup: "<topic>" and "<subtopic>" lines are shown and make contents rows, "<keywords1>"
// and "<keywords2>" lines make rows pointing at the second kept line before or the first kept
// line after them, "<alias>" lines name the last row defined so far, and "<style1>" to
// "<style3>" lines are shown in styles 3 to 5. Lists are items each followed by a comma; a
// last item without one counts too.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace corvanta {

enum HelpLineStyle : int32_t {
  kStylePlain = 0,
  kStyleTopic = 1,
  kStyleSubtopic = 2,
  kStyleCode = 3,  // "<style1>"
  kStyleNote = 4,  // "<style2>"
  kStyleTerm = 5,  // "<style3>"
};

enum HelpRowKind : int32_t { kRowTopic = 1, kRowSubtopic = 2 };

// Contents rows are numbered from 1: row r is element r - 1 of the row vectors.
struct HelpDocument {
  QStringList lines;                 // the kept lines, tags removed
  std::vector<int32_t> line_starts;  // offset of each kept line in the shown text (CR LF = 2)
  std::vector<int32_t> line_styles;
  QStringList row_titles;          // subtopic titles start with four blanks
  std::vector<int32_t> row_lines;  // index into lines
  std::vector<int32_t> row_kinds;
  QStringList alias_names;          // four blanks + the alias
  std::vector<int32_t> alias_rows;  // row number; 0 = none

  int32_t last_line() const { return int32_t(lines.size()) - 1; }
  int32_t row_count() const { return int32_t(row_titles.size()); }
  int32_t alias_count() const { return int32_t(alias_names.size()); }
  // The kept lines joined with CR LF, none after the last.
  QString shown_text() const { return lines.join(QStringLiteral("\r\n")); }
  // The kept lines one to a paragraph of the text pane, joined with LF. A lone CR or LF is a
  // character of its line: it shows as a line separator, which breaks the line where it stands
  // but starts no paragraph, so paragraph i stays kept line i for the styles and the rows.
  QString pane_text() const;
  bool is_row_target_line(int32_t line) const;
};

// Rows whose target lies outside the kept lines are dropped (aliases follow the rows that
// remain); an empty file gives an empty document.
HelpDocument load_help_text(const QString& file_text);

// The underlined term of a style-5 line: the characters before the first " - ", else before
// the first ": ", else the whole line.
qsizetype term_length(const QString& line);

// A row title for tool tips and the HTML contents: trimmed, one leading "-" removed, trimmed.
QString clean_row_title(const QString& title);

// The row (from 1) of a keyword: the row titled four blanks + the trimmed keyword, case
// included, else the row of the alias of that name; 0 when there is none.
int32_t keyword_row(const HelpDocument& document, const QString& keyword);

// The three help documents: file name pattern in the program folder, caption and kind.
struct HelpFileKind {
  int32_t kind;
  const char* pattern;
  const char* caption;
};
inline constexpr HelpFileKind kHelpTopics{1, "*helptopics.txt", "Help Topics"};
inline constexpr HelpFileKind kBasicManual{2, "*basiccompilerreferencemanual.txt", "BASIC Compiler Reference Manual"};
inline constexpr HelpFileKind kModulesManual{3, "*externalmodulesmanual.txt", "External Modules Manual"};

// The first file of the folder that matches the pattern, by name; "" when there is none.
QString find_help_file(const QString& folder, const QString& pattern);

}  // namespace corvanta
