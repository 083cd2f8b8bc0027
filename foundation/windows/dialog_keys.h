// The keys of a dialog, for every dialog and for every window or panel with push buttons, be it
// a QDialog or a plain QWidget: Enter and Return press the push button that has the focus, or
// the default button when the focused control makes no use of Enter itself (a text box of
// several lines, an editor and a label used as a button keep theirs); Escape presses the cancel
// button, or closes the window as its title bar's close button does (a QDialog is rejected);
// a button's Alt+letter presses it at once, so that what is typed after it comes after its command;
// Tab goes through the controls row by row, each row from left to right, a group of controls
// taken as one place of its row; and a window that shows with no control focused starts at
// the first (at the default button when the first is a button), the focus drawn as after a Tab.
// The order and the buttons' part in Enter are set again each time the area shows, and the order
// again whenever a control or panel inside it is shown or hidden.
#pragma once

#include <QList>

class QAbstractButton;
class QPushButton;
class QWidget;

namespace corvanta {

struct DialogKeys {
  // Enter where no push button has the focus; none: Enter there does nothing.
  QPushButton* default_button = nullptr;
  // Escape while it is shown and enabled.
  QAbstractButton* cancel_button = nullptr;
  // Escape without a cancel button to press: close the window, or leave the key to the area
  // (a tool window whose controls give Escape a meaning of their own).
  bool escape_closes = true;
};

// `area` is a window, or a panel inside one that Escape hides when it has no cancel button.
void give_dialog_keys(QWidget* area, const DialogKeys& keys = {});

// Where a window's design gives some of its controls an order of their own rather than the
// reading order (the value boxes of Change Variable Value, decimal first): Tab goes through
// these in the order given, then on through the others in reading order. After give_dialog_keys.
void keep_tab_order(QWidget* area, const QList<QWidget*>& first);

}  // namespace corvanta
