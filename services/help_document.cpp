/*
 * Reads tagged help text in one pass into parallel lists of lines, contents rows and aliases, and
 * answers lookups on them. Rows point to kept lines by index from 0, while aliases point to rows
 * by number from 1, with 0 for none. A row can be recorded before its target line is known to
 * exist, so rows are checked after the pass and alias numbers adjusted to match.
 */
#include "help_document.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <utility>

namespace corvanta {

namespace {

enum class Tag { none, topic, subtopic, keywords1, keywords2, alias, style1, style2, style3 };

constexpr std::array<std::pair<const char*, Tag>, 8> kTags = {{
    {"<topic>", Tag::topic},
    {"<subtopic>", Tag::subtopic},
    {"<keywords1>", Tag::keywords1},
    {"<keywords2>", Tag::keywords2},
    {"<alias>", Tag::alias},
    {"<style1>", Tag::style1},
    {"<style2>", Tag::style2},
    {"<style3>", Tag::style3},
}};

// Removes the tag from the line and reports which it was: "<topic>Strings" becomes "Strings". A
// blank before the tag makes the line plain text. The table's order does not matter, as no tag is
// the beginning of another.
Tag strip_tag(QString& line) {
  for (const auto& [text, tag] : kTags) {
    const QString tag_text = QString::fromLatin1(text);
    if (line.startsWith(tag_text)) {
      line.remove(0, tag_text.size());
      return tag;
    }
  }
  return Tag::none;
}

// Both "A,B," and "A,B" give A and B. Blanks are kept, so "A, B" gives " B", and "A,,B" has an
// empty item in the middle.
QStringList list_items(QString rest) {
  QStringList items;
  while (!rest.isEmpty()) {
    const qsizetype comma = rest.indexOf(',');
    if (comma < 0) {
      items << rest;
      break;
    }
    items << rest.left(comma);
    rest = rest.mid(comma + 1);
  }
  return items;
}

int32_t style_of(Tag tag) {
  switch (tag) {
    case Tag::topic: return kStyleTopic;
    case Tag::subtopic: return kStyleSubtopic;
    case Tag::style1: return kStyleCode;
    case Tag::style2: return kStyleNote;
    case Tag::style3: return kStyleTerm;
    default: return kStylePlain;
  }
}

const QString kIndent = QStringLiteral("    ");

// Drops the rows whose target is not a kept line; each alias moves to the last row that
// remains at or before its own.
void drop_rows_outside(HelpDocument& d) {
  // Entry n counts the rows kept among the first n, which is also the new number for old row n.
  // With the second of three rows dropped it holds 0, 1, 1, 2: an alias of row 3 moves to 2, one
  // of row 2 to 1, and 0 stays 0.
  std::vector<int32_t> kept_before(d.row_titles.size() + 1, 0);
  HelpDocument rows;
  for (qsizetype r = 0; r < d.row_titles.size(); ++r) {
    // A "<keywords1>" line with fewer than two kept lines before it gives a negative target, and a
    // "<keywords2>" line with none after it gives one past the end.
    const bool inside = d.row_lines[r] >= 0 && d.row_lines[r] <= d.last_line();
    if (inside) {
      rows.row_titles << d.row_titles[r];
      rows.row_lines.push_back(d.row_lines[r]);
      rows.row_kinds.push_back(d.row_kinds[r]);
    }
    kept_before[r + 1] = kept_before[r] + (inside ? 1 : 0);
  }
  for (int32_t& row : d.alias_rows) row = kept_before[row];
  d.row_titles = std::move(rows.row_titles);
  d.row_lines = std::move(rows.row_lines);
  d.row_kinds = std::move(rows.row_kinds);
}

}  // namespace

QString HelpDocument::pane_text() const {
  QStringList pane_lines = lines;
  for (QString& line : pane_lines) line.replace(u'\r', QChar::LineSeparator).replace(u'\n', QChar::LineSeparator);
  return pane_lines.join(u'\n');
}

bool HelpDocument::is_row_target_line(int32_t line) const {
  return std::find(row_lines.begin(), row_lines.end(), line) != row_lines.end();
}

HelpDocument load_help_text(const QString& file_text) {
  HelpDocument d;
  if (file_text.isEmpty()) return d;
  int32_t offset = 0;
  for (QString line : file_text.split(QStringLiteral("\r\n"))) {
    const Tag tag = strip_tag(line);
    const int32_t i = int32_t(d.lines.size());  // the index this line takes when kept
    switch (tag) {
      case Tag::topic:
        d.row_titles << line;
        d.row_lines.push_back(i);
        d.row_kinds.push_back(kRowTopic);
        break;
      case Tag::subtopic:
        d.row_titles << kIndent + line;
        d.row_lines.push_back(i);
        d.row_kinds.push_back(kRowSubtopic);
        break;
      case Tag::keywords1:
      case Tag::keywords2:
        for (const QString& item : list_items(line)) {
          d.row_titles << kIndent + item;
          // The keyword line is not kept itself, so i is the next kept line. With five lines kept
          // so far, "<keywords1>" points to index 3 and "<keywords2>" to index 5.
          d.row_lines.push_back(tag == Tag::keywords1 ? i - 2 : i);
          d.row_kinds.push_back(kRowSubtopic);
        }
        continue;
      case Tag::alias:
        for (const QString& item : list_items(line)) {
          d.alias_names << kIndent + item;
          // Since rows count from 1, the number of rows so far is the number of the last one, or 0
          // before the first.
          d.alias_rows.push_back(d.row_count());
        }
        continue;
      default: break;
    }
    d.lines << line;
    d.line_starts.push_back(offset);
    d.line_styles.push_back(style_of(tag));
    // Counted without the tag and with 2 for CR LF: the lines "ab" and "c" start at 0 and 4.
    offset += int32_t(line.size()) + 2;
  }
  // Has to wait for the whole text, because last_line() is final only now.
  drop_rows_outside(d);
  return d;
}

// A " - " wins even when a ": " stands earlier: "a: b - c" gives 4, not 1.
qsizetype term_length(const QString& line) {
  qsizetype at = line.indexOf(QStringLiteral(" - "));
  if (at < 0) at = line.indexOf(QStringLiteral(": "));
  return at < 0 ? line.size() : at;
}

QString clean_row_title(const QString& title) {
  QString t = title.trimmed();
  if (t.startsWith('-')) t.remove(0, 1);
  return t.trimmed();
}

// The four blanks match how subtopic and keyword rows are stored, so a topic titled just "PRINT"
// is not found by that word. Among equal titles the first wins, and rows come before aliases.
int32_t keyword_row(const HelpDocument& document, const QString& keyword) {
  const QString k = keyword.trimmed();
  if (k.isEmpty()) return 0;
  const QString title = kIndent + k;
  const qsizetype row = document.row_titles.indexOf(title);
  if (row >= 0) return int32_t(row) + 1;
  const qsizetype alias = document.alias_names.indexOf(title);
  return alias >= 0 ? document.alias_rows[alias] : 0;
}

QString find_help_file(const QString& folder, const QString& pattern) {
  const QStringList found = QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
  return found.isEmpty() ? QString() : QDir(folder).filePath(found.first());
}

}  // namespace corvanta
