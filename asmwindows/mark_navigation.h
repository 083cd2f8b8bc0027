// The navigation list of bookmarks or breakpoints that the editor's navigation button shows:
// one row per marked line with the start of its text, and back from a clicked row to its line.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

namespace corvanta {

// The line's text with blanks squeezed, cut to 30 whole characters followed by "  ...".
QString quote_marked_line(const QString& text);

// Rows "bookmark line 12:   LD A,5" for the list text of the editor (",12,40"); word is
// "bookmark" or "breakpoint". Empty for an empty list; a field that is no line number gives no row.
QStringList navigation_rows(const QString& word, const QString& list_text,
                            const std::function<QString(int)>& line_text);

// Rows the panel shows for a list: one empty row after a short list, ten at most.
int32_t navigation_panel_rows(qsizetype count);

// The line number a navigation row leads to (the number before the first ":"); nothing when
// that is no number in the 32-bit range.
std::optional<int32_t> navigation_row_line(const QString& row);

// "There are no defined bookmarks in the editor..." and its breakpoint twin.
QString no_marks_note(const QString& word);

}  // namespace corvanta
