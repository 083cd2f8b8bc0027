/*
 * Turns a word into an ordered list of literal search texts. find_name looks the word up in the
 * Source Explorer index and returns its category with the rest of the entry; definition_patterns
 * picks the texts by that category, reading the scope or the "const" mark out of the rest. No text
 * is searched here, so the result depends on nothing but the index and the word.
 */
#include "definition_search.h"

#include "explorer_navigation.h"

namespace corvanta {

namespace {

struct IndexedName {
  int32_t category = 0;  // 0 = not listed
  QString rest;          // the entry after the name
};

IndexedName find_name(const SourceExplorerIndex& index, const QString& word) {
  // Categories are tried in numeric order, so a name listed under two of them takes the lower one.
  for (int32_t category = kExplorerVariables; category <= kExplorerFunctions; ++category) {
    for (const QString& entry : index.list(category)) {
      const QString rest = entry.section(u' ', 1).trimmed();
      // Skipped rather than ending the search, so an entry of the same name from the file itself
      // still counts when it stands further on.
      if (rest.contains("(included)")) continue;
      if (explorer_bare_name(entry).compare(word, Qt::CaseInsensitive) == 0) return {category, rest};
    }
  }
  return {};
}

// The text inside the last "(...)" of an entry's rest: a variable's scope.
QString scope_of(const QString& rest) {
  // The last pair is taken because the type stands in brackets too: "(ushort) (global)" gives
  // "global". Without a closed pair the result is empty and the variable is treated as not global.
  const qsizetype open = rest.lastIndexOf(u'(');
  const qsizetype close = rest.lastIndexOf(u')');
  return open >= 0 && close > open ? rest.mid(open + 1, close - open - 1) : QString();
}

}  // namespace

QStringList definition_patterns(const SourceExplorerIndex& index, const QString& word) {
  if (word.isEmpty()) return {};
  const IndexedName found = find_name(index, word);
  switch (found.category) {
    case kExplorerVariables:
      if (scope_of(found.rest) == "global") {
        // For "b" declared in "Dim a, b" the first three texts miss and ", b" finds it.
        return {"Dim " + word + " As ", "Dim " + word + "(", "Dim " + word + ",", ", " + word};
      }
      return {word + " As "};
    case kExplorerSymbols: return {(found.rest.contains("const") ? "Const " : "Symbol ") + word + " ="};
    case kExplorerSubroutines: return {word + ":", "Sub " + word};
    case kExplorerProcedures: return {"Proc " + word + "("};
    case kExplorerFunctions: return {"Function " + word + "("};
    default:
      return {word + ":",
              "Sub " + word,
              "Proc " + word + "(",
              "Function " + word + "(",
              "Symbol " + word + " =",
              "Const " + word + " =",
              "Dim " + word,
              word + " As "};
  }
}

}  // namespace corvanta
