// Handing the BASIC keyword table to an editor that colours BASIC source.
#pragma once

#include "compiler_core/basic_keywords.h"

namespace corvanta {

class EditorControl;

// The editor's keywords become the table's, as one list: the text is recoloured once.
void basic_keywords_to_editor(const BasicKeywordTable& table, EditorControl& editor);

}  // namespace corvanta
