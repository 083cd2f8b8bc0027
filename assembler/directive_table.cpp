/*
 * Holds the directives as a constant table and answers lookups by spelling from it. The table is
 * checked while compiling: one pass proves that the rows match their kinds and forms, another
 * sorts the editor words into their places, and a mistake in either stops the build. At run time
 * nothing is built or changed, so the spans and row pointers handed out stay valid for the whole
 * run.
 */
#include "directive_table.h"

namespace corvanta {
namespace {

using Operands = DirectiveOperands;

// Rows stand in the order of DirectiveKind, while the place numbers run across rows: BYTE has
// place 9 although DW, in the next row, has 4. A new word takes the next free number.
constexpr std::array<DirectiveRow, kDirectiveKindCount> kRows = {{
    {.kind = DirectiveKind::kOrg,
     .name = "ORG",
     .forms = {"ORG *"},
     .operands = Operands::kOneExpression,
     .operand_values = true,
     .editor_words = {{{"ORG", 0}}}},
    {.kind = DirectiveKind::kEqu,
     .name = "EQU",
     .forms = {"EQU *"},
     .operands = Operands::kOneExpression,
     .label_names_value = true,
     .editor_words = {{{"EQU", 1}}},
     .other_spelling = "="},
    {.kind = DirectiveKind::kDb,
     .name = "DB",
     .forms = {"DB *"},
     .operands = Operands::kDataList,
     .editor_words = {{{"DB", 2}, {"DEFB", 3}, {"BYTE", 9}}}},
    {.kind = DirectiveKind::kDw,
     .name = "DW",
     .forms = {"DW *"},
     .operands = Operands::kDataList,
     .editor_words = {{{"DW", 4}, {"DEFW", 5}, {"WORD", 10}}}},
    {.kind = DirectiveKind::kDs,
     .name = "DS",
     .forms = {"DS *", "DS *,*"},
     .operand_values = true,
     .editor_words = {{{"DS", 6}, {"DEFS", 7}, {"BLOCK", 11}}}},
    {.kind = DirectiveKind::kEnd,
     .name = "END",
     .forms = {"END"},
     .operand_values = true,
     .editor_words = {{{"END", 8}}}},
    {.kind = DirectiveKind::kInclude,
     .name = "INCLUDE",
     .forms = {"INCLUDE *"},
     .editor_words = {{{"INCLUDE", 12}}},
     .other_spelling = "#INCLUDE"},
}};

constexpr size_t editor_word_count() {
  size_t count = 0;
  for (const DirectiveRow& row : kRows) {
    for (const EditorWord& word : row.editor_words) count += !word.word.empty();
  }
  return count;
}

// A row in its kind's place, with a form and an editor word, every form its name and operands.
constexpr bool rows_complete() {
  for (size_t i = 0; i < kRows.size(); ++i) {
    const DirectiveRow& row = kRows[i];
    // A row left out at the end is value-initialised, so its empty first form fails here.
    if (static_cast<size_t>(row.kind) != i || row.forms[0].empty() || row.editor_words[0].word != row.name)
      return false;
    for (const std::string_view& form : row.forms) {
      // The blank after the name keeps a longer word from passing as this directive: "DS *,*" fits
      // DS, "DSX *" would not. The size test comes first so that the index stays in range.
      const bool with_operands = form.size() > row.name.size() && form[row.name.size()] == ' ';
      if (!form.empty() && !(form.starts_with(row.name) && (form == row.name || with_operands))) return false;
    }
  }
  return true;
}
static_assert(rows_complete(), "every directive kind needs its row, its forms and its name as first editor word");

// The editor words' places, each taken once with none left out.
constexpr std::array<std::string_view, editor_word_count()> ordered_editor_words() {
  std::array<std::string_view, editor_word_count()> words{};
  for (const DirectiveRow& row : kRows) {
    for (const EditorWord& word : row.editor_words) {
      if (word.word.empty()) continue;
      // With as many slots as words, refusing places out of range or already taken also rules out
      // gaps. A throw reached in constant evaluation is a compile error.
      if (word.place >= words.size() || !words[word.place].empty())
        throw "editor word places must be 0..n-1, once each";
      words[word.place] = word.word;
    }
  }
  return words;
}
constexpr std::array<std::string_view, editor_word_count()> kEditorWords = ordered_editor_words();

bool spells(std::string_view upper, std::string_view word) {
  // Unused places in a row are empty and would otherwise match an empty word or a lone ".".
  if (word.empty()) return false;
  return upper == word || (upper.size() == word.size() + 1 && upper.front() == '.' && upper.substr(1) == word);
}

}  // namespace

std::span<const DirectiveRow> directive_rows() { return kRows; }

const DirectiveRow* directive_spelled(std::string_view upper_word) {
  for (const DirectiveRow& row : kRows) {
    // Compared without the "." form: "=" finds EQU, ".=" finds nothing.
    if (!row.other_spelling.empty() && upper_word == row.other_spelling) return &row;
    for (const EditorWord& word : row.editor_words) {
      if (spells(upper_word, word.word)) return &row;
    }
  }
  return nullptr;
}

std::span<const std::string_view> directive_editor_words() { return kEditorWords; }

}  // namespace corvanta
