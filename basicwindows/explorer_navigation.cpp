/*
 * Turns an Explorer entry into a script of caret moves and searches, without touching an editor
 * itself. The helpers share one entry format: a name, a blank, then the rest with type and scope.
 * definition_search splits the entry that way, chooses the declaration's wording by category, and
 * lets past_end or within_scope put the steps in order. The order matters, since each search
 * starts where the step before it left the caret.
 */
#include "explorer_navigation.h"

#include "source_index.h"

namespace corvanta {

namespace {

using Steps = std::vector<DefinitionStep>;

// The text inside the last "(...)" of an entry's rest: its scope.
QString entry_scope(const QString& rest) {
  // A scope whose ")" is missing runs to the end of the text: "(main" gives "main".
  const qsizetype open = rest.lastIndexOf(u'(');
  if (open < 0) return {};
  const qsizetype close = rest.indexOf(u')', open);
  return close < 0 ? rest.mid(open + 1) : rest.mid(open + 1, close - open - 1);
}

Steps past_end(std::initializer_list<QString> finds) {
  Steps steps{{DefinitionStep::kFirstLine, {}}, {DefinitionStep::kFind, "End"}};
  for (const QString& text : finds) steps.push_back({DefinitionStep::kFind, text});
  return steps;
}

// To the routine a scope names, leaving the caret just above its line.
Steps routine_search(const QString& scope) {
  // The scope gives a routine's name but not its kind, so the label, Sub, Proc and Function forms
  // are each tried.
  Steps steps = past_end({scope + ":", "Sub " + scope, "Proc " + scope + "(", "Function " + scope + "("});
  if (scope == "interrupt") steps.push_back({DefinitionStep::kFind, "Interrupt"});
  steps.push_back({DefinitionStep::kLineBack, {}});
  return steps;
}

Steps within_scope(const QString& scope, const QString& global_find, const QString& local_find) {
  if (scope == "global") return {{DefinitionStep::kFirstLine, {}}, {DefinitionStep::kFind, global_find}};
  Steps steps = routine_search(scope);
  steps.push_back({DefinitionStep::kFind, local_find});
  return steps;
}

}  // namespace

QString explorer_entry_name(const QString& entry) {
  const qsizetype blank = entry.indexOf(u' ');
  return blank < 0 ? entry : entry.left(blank);
}

QString explorer_bare_name(const QString& entry) {
  const QString name = explorer_entry_name(entry);
  // Without a "(" indexOf gives -1, and left(-1) returns the whole name.
  return name.left(name.indexOf(u'('));
}

std::vector<DefinitionStep> definition_search(const QString& entry, int32_t category) {
  const QString name = explorer_entry_name(entry);
  const QString rest = entry.mid(name.size()).trimmed();
  if (name.isEmpty() || rest.contains("(included)")) return {};
  const QString scope = entry_scope(rest);
  switch (category) {
    case kExplorerVariables: {
      const bool array = name.contains(u'(');
      // An array's name keeps its bounds, so "buf(32)" is searched as "Dim buf(32)" in either
      // scope. A plain "x" is "Dim x As " when global but "x As " inside a routine, which also
      // fits a parameter declared without Dim.
      return within_scope(scope, array ? "Dim " + name : "Dim " + name + " As ", array ? "Dim " + name : name + " As ");
    }
    case kExplorerSymbols: {
      const QString find = (rest.contains("const") ? "Const " : "Symbol ") + name + " =";
      return within_scope(scope, find, find);
    }
    case kExplorerSubroutines: {
      Steps steps = past_end({name + ":", "Sub " + name});
      if (name == "interrupt") steps.push_back({DefinitionStep::kFind, "On Interrupt"});
      return steps;
    }
    case kExplorerProcedures: return past_end({"Proc " + name + "("});
    case kExplorerFunctions: return past_end({"Function " + name + "("});
    default: return {};
  }
}

qsizetype name_in_match(const QString& match, const QString& entry) {
  const QString name = explorer_bare_name(entry);
  if (name.isEmpty()) return -1;
  // Positions outside the text count as no word character, so a name at either end of the match is
  // still whole. For "total" in "Dim subtotal, total As " the hit at 7 is refused because "b"
  // precedes it, and 14 is returned.
  const auto word_char = [&](qsizetype i) {
    return i >= 0 && i < match.size() && (match[i].isLetterOrNumber() || match[i] == u'_');
  };
  for (qsizetype at = match.indexOf(name, 0, Qt::CaseInsensitive); at >= 0;
       at = match.indexOf(name, at + 1, Qt::CaseInsensitive))
    if (!word_char(at - 1) && !word_char(at + name.size())) return at;
  return -1;
}

QString explorer_keyword(const QString& entry) {
  const QString name = explorer_entry_name(entry);
  const qsizetype open = name.indexOf(u'(');
  return open < 0 ? name : name.left(open + 1);
}

}  // namespace corvanta
