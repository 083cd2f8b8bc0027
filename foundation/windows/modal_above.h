// Modal dialogs come up above the windows kept on top. A dialog that blocks the program but opens
// behind an always-on-top tool window (the help viewer is one by default) cannot be seen, and the
// program looks frozen; so while such a window shows, a modal dialog takes the same hint.
#pragma once

namespace corvanta {

// From now on every modal window that shows while an on-top window does is kept on top too.
void keep_modal_dialogs_above();

}  // namespace corvanta
