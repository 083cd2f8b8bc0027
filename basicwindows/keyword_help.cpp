/*
 * Chooses the manual topic by a small table. The cleaned word must equal a row's word exactly;
 * that row's statements are then looked for anywhere in the cleaned line, and the first one
 * present wins.
 */
#include "keyword_help.h"

#include <QStringList>
#include <array>

#include "foundation/line_cleaning.h"

namespace corvanta {

namespace {

struct LongerStatements {
  const char* word;
  std::array<const char*, 3> statements;
};

// The order within a row decides when a line holds two of its statements. Rows with fewer than
// three are filled up with nullptr, which the lookup skips.
constexpr std::array<LongerStatements, 6> kLongerStatements{{
    {"Exit", {"Exit For", "Exit Sub", nullptr}},
    {"For", {"Exit For", nullptr, nullptr}},
    {"End", {"End Proc", "End Function", "End Sub"}},
    {"Proc", {"End Proc", nullptr, nullptr}},
    {"Function", {"End Function", nullptr, nullptr}},
    {"Sub", {"End Sub", "Exit Sub", nullptr}},
}};

QString cleaned(const QString& text) { return QString::fromStdString(clean_line(text.toStdString())); }

}  // namespace

QString keyword_help_topic(const QString& word, const QString& line) {
  const QString keyword = cleaned(word);
  if (keyword == "define") return "#define";
  const QString cleaned_line = cleaned(line);
  for (const LongerStatements& entry : kLongerStatements) {
    if (keyword != entry.word) continue;
    for (const char* statement : entry.statements) {
      // "End" in "End Function" misses "End Proc" and returns "End Function". "For" in "For i = 1
      // To 9" finds no "Exit For" and stays "For".
      if (statement && cleaned_line.contains(statement)) return statement;
    }
  }
  return keyword;
}

}  // namespace corvanta
