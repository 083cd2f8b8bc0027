// The question before a save that would write a source the program does not open again: text
// typed or pasted past the bounds on a source was saved without a word, and the file could then
// be opened nowhere. The user decides; the text stays in the editor either way.
#pragma once

#include "foundation/windows/dialog_context.h"

namespace corvanta {

class EditorControl;

// True when the editor's text saves within the bounds, or the user answers Yes to saving it
// past them; false stops the save.
bool agree_to_save(const EditorControl& editor, DialogContext& dialogs);

}  // namespace corvanta
