// Handing the assembler's keyword table to the editors that colour assembly source, and
// building it as far as the keyword state asks.
#pragma once

#include "asm_window_context.h"

namespace corvanta {

class EditorControl;

// Every word with its class, in table order.
void asm_keywords_to_editor(const AsmKeywordTable& table, EditorControl& editor);

// State 0 builds the table (and hands it over when the assembler window is open), 1 only
// hands it over, 2 builds it, hands it over, unlocks the window's menus and, with "Auto Start
// Asm" on, reopens the remembered source. The state is 1 afterwards.
void rebuild_asm_keywords(AsmWindowContext& context);

}  // namespace corvanta
