// The one way a modal dialog of the program shows, whichever command opens it and whatever the
// dialog: a file dialog, the Print dialog, a font or colour dialog, an option picker, a window's
// own dialog. A command that let no events run (a large source saved before Open's dialog) left
// a close from the window system waiting; the dialog blocks every window, and the window system
// refuses the close of a blocked window, so the close was lost. What waited comes in first, keys
// and clicks aside, and a close let in then is carried out once the dialog is answered
// (requests_before_box.h), as before the message and input boxes.
#pragma once

#include <optional>

class QDialog;

namespace corvanta {

// The dialog's result once it is answered; nothing, and the dialog never shown, while the program
// ends on a signal (termination.h).
std::optional<int> show_modal(QDialog& dialog);

}  // namespace corvanta
