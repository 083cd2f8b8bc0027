// What Enter leaves at the start of the new line in a BASIC editor.
#pragma once

namespace corvanta {

class EditorControl;

// The indentation of the line above; after a line of inline assembly ("asm:" in any case) also
// the same four characters, so the block goes on.
void continue_basic_line(EditorControl& editor);

}  // namespace corvanta
