// The help panel's offers while typing: after "Dim" the types, after "#define" the settings of the
// program's memory, after "Gosub" the subroutines and after "Call" the procedures and functions of
// the Source Explorer's index; a note when there is nothing to call.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "asmwindows/help_panel_model.h"

namespace corvanta {

struct SourceExplorerIndex;

// The "Help Panel - Autocomplete ..." options.
struct AutocompleteOptions {
  bool dim = true;
  bool define = true;
  bool gosub = true;
  bool call = true;
};

struct HelpPanelOffer {
  QStringList lines;
  int32_t rows = 0;  // shown at once
  HelpPanelKind kind = kHelpInsert;
};

// The statements the panel has an offer after.
enum class AutocompleteWord { dim, define, gosub, call };

// The statement the completed word (compared exactly) begins, when the panel has an offer after it.
std::optional<AutocompleteWord> autocomplete_word(const QString& word);

// What the panel offers after the completed word (compared exactly); nothing for other words or
// when the word's option is off.
std::optional<HelpPanelOffer> autocomplete_offer(const QString& word, const SourceExplorerIndex& index,
                                                 const AutocompleteOptions& options);

}  // namespace corvanta
