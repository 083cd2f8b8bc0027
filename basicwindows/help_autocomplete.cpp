/*
 * Decides what the help panel shows after a completed word, and keeps no state between calls.
 * autocomplete_offer lets autocomplete_word recognise the statement, checks that statement's
 * option, and then fills the offer from a fixed list or from the names in the index. The kind set
 * on the offer separates lines to insert from a mere note, so a caller must look at it before
 * using a line. Names are as current as the index passed in.
 */
#include "help_autocomplete.h"

#include "explorer_navigation.h"
#include "foundation/line_cleaning.h"
#include "source_index.h"

namespace corvanta {

namespace {

const QString kSaveFirst = "Note: Maybe you should save your basic program first.";

// The step lies above ten: 10 names still show 5 rows at once, 11 names show 10.
int32_t list_rows(qsizetype count) { return count > 10 ? 10 : 5; }

}  // namespace

std::optional<AutocompleteWord> autocomplete_word(const QString& typed) {
  // The comparisons use the cleaned text and not the typed one; autocomplete_offer relies on this
  // and passes its word on untouched.
  const QString word = QString::fromStdString(clean_line(typed.toStdString()));
  if (word == "Dim") return AutocompleteWord::dim;
  if (word == "#define" || word == "Define") return AutocompleteWord::define;
  if (word == "Gosub") return AutocompleteWord::gosub;
  if (word == "Call") return AutocompleteWord::call;
  return std::nullopt;
}

std::optional<HelpPanelOffer> autocomplete_offer(const QString& typed, const SourceExplorerIndex& index,
                                                 const AutocompleteOptions& options) {
  const std::optional<AutocompleteWord> word = autocomplete_word(typed);
  // An empty optional equals none of the statements, so an unknown word passes each test and
  // reaches the final nullopt, as does a known word whose option is off.
  if (word == AutocompleteWord::dim && options.dim) {
    return HelpPanelOffer{{"As Boolean", "As Bit", "As Short", "As Integer", "As Long", "As Single", "As UShort",
                           "As UInteger", "As ULong", "As String", "As StrPtr"},
                          6,
                          kHelpInsert};
  }
  if (word == AutocompleteWord::define && options.define) {
    return HelpPanelOffer{
        {"ROMEND = ", "RAMSTART = ", "RAMEND = ", "STRING_MAX_LENGTH = ", "SINGLE_DECIMAL_PLACES = "}, 10, kHelpInsert};
  }
  if (word == AutocompleteWord::gosub && options.gosub) {
    // The label alone: an entry's " (included)" would not compile.
    QStringList names;
    for (const QString& entry : index.explorer_subroutines) names << explorer_entry_name(entry);
    // An empty list still opens the panel, but with a note in place of names.
    if (names.isEmpty())
      return HelpPanelOffer{{"There are no defined subroutines in the code...", kSaveFirst}, 3, kHelpNote};
    return HelpPanelOffer{names, list_rows(names.size()), kHelpInsert};
  }
  if (word == AutocompleteWord::call && options.call) {
    QStringList names;
    // Procedures come before functions in the offer. The "(" is added to the bare name, so "Blink
    // (included)" is offered as "Blink(".
    for (const QStringList* list : {&index.explorer_procedures, &index.explorer_functions}) {
      // An entry without a blank (a routine line missing its ")") is all name.
      for (const QString& entry : *list) names << explorer_entry_name(entry) + "(";
    }
    if (names.isEmpty()) {
      return HelpPanelOffer{
          {"There are no declared procedures (or functions) in the code...", kSaveFirst}, 3, kHelpNote};
    }
    return HelpPanelOffer{names, list_rows(names.size()), kHelpInsert};
  }
  return std::nullopt;
}

}  // namespace corvanta
