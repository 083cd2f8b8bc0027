// The scroll bar of a list drawn as a fixed set of row controls, its value the entry in the top
// row, reached from the keyboard as the mouse reaches it: Tab stops at it and the focus frame
// (focus_frame.h) shows that it has the focus, and Up, Down, Page Up, Page Down, Home and End
// move the list while the bar or one of its rows has the focus, as the bar's arrows, track and
// ends do. A click on the bar leaves the focus where it was.
#pragma once

#include <QScrollBar>

namespace corvanta {

class ListScrollBar : public QScrollBar {
 public:
  explicit ListScrollBar(QWidget* parent = nullptr);

  // A row of the list: its list keys move the list; every other key is its own.
  void take_list_keys_of(QWidget* row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace corvanta
