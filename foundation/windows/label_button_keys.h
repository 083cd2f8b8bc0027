// A label used as a button, reached from the keyboard as a push button is: Tab stops at it,
// Space, Enter and Return press it as a left click does (the press and the release, so handlers
// of either answer), and the focus frame (focus_frame.h) shows the focus. A mouse click leaves
// the focus where it was, and nothing else of the label's look changes.
#pragma once

class QKeyEvent;
class QLabel;

namespace corvanta {

void take_keyboard_clicks(QLabel* label);

// Space, Enter or Return with no modifier but the keypad's: the keys that press a button.
bool is_press_key(const QKeyEvent& key);

}  // namespace corvanta
