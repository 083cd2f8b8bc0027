// The cell of a view's table that the keyboard is on: Tab stops at the table, which shows the
// focus frame while it has the focus, and that cell is drawn in reverse, above the markers laid
// over the table. The arrow
// keys, Page Up, Page Down, Home, End, Ctrl+Home and Ctrl+End go to the view, which moves the
// cell; Enter, Return and F2 ask it to open the edit box there, as a click on the cell does,
// and so does any typed character, which the box then takes as its first. Space is a typed
// character in a table of characters; in a table of bytes it opens the box as Enter does.
#pragma once

#include <QWidget>

class QKeyEvent;

namespace corvanta {

class TableText;

enum class CellsHold { bytes, characters };

class CellCursor : public QWidget {
  Q_OBJECT
 public:
  explicit CellCursor(TableText* table, CellsHold cells = CellsHold::bytes);

  // The rectangle of the cell's characters in the table's parent; the reverse reaches a pixel
  // beyond it on either side.
  void place(const QRect& glyphs);

 signals:
  // The key; Ctrl+Home and Ctrl+End come as (Qt::CTRL | key).toCombined().
  void moved(int key);
  void opened();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The edit box opened on the cell with the character in it; false for a key that types none.
  bool typed_on_cell(const QKeyEvent& key);

  TableText* table_;
  CellsHold cells_;
};

}  // namespace corvanta
