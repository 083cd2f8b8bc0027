// The cell of a view's table that the keyboard is on: Tab stops at the table, and while it has
// the focus that cell is drawn in reverse, above the markers laid over the table. The arrow
// keys and Page Up and Page Down go to the view, which moves the cell; Enter, Return, F2 and
// Space ask it to open the edit box there, as a click on the cell does, and so does any other
// typed character, which the box then takes as its first.
#pragma once

#include <QWidget>

class QKeyEvent;

namespace corvanta {

class TableText;

class CellCursor : public QWidget {
  Q_OBJECT
 public:
  explicit CellCursor(TableText* table);

  // The rectangle of the cell's characters in the table's parent; the reverse reaches a pixel
  // beyond it on either side.
  void place(const QRect& glyphs);

 signals:
  void moved(int key);
  void opened();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The edit box opened on the cell with the character in it; false for a key that types none.
  bool typed_on_cell(const QKeyEvent& key);

  TableText* table_;
};

}  // namespace corvanta
