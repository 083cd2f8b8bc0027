// The keys of a dialog, for a window that is a plain QWidget rather than a QDialog: Enter and
// Return press the push button that has the focus, and Escape closes the window as its title
// bar's close button does. Buttons added later are not covered: call it once they are made.
#pragma once

class QWidget;

namespace corvanta {

void give_dialog_keys(QWidget* window);

}  // namespace corvanta
