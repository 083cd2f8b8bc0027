// The small edit box a view lays over one cell of its table: it reports Enter and a released
// arrow key, and hides itself when it loses the focus. Escape, and a view that refuses the
// entry, hand the focus back to the table, so the keyboard goes on from that cell.
#pragma once

#include <QLineEdit>

namespace corvanta {

class TableText;

class CellEntryBox : public QLineEdit {
  Q_OBJECT
 public:
  // A child of the table's window, in front of the table.
  CellEntryBox(int max_length, TableText* table);
  // Shown empty over the cell, with the focus.
  void open_at(const QRect& cell);
  // Hidden, the focus back on the table.
  void leave();

 signals:
  void entered();
  void arrow_released(int key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TableText* table_;
};

}  // namespace corvanta
