// The small edit box a view lays over one cell: it reports Enter, Escape and a released arrow
// key, and hides itself when it loses the focus.
#pragma once

#include <QLineEdit>

namespace corvanta {

class CellEntryBox : public QLineEdit {
  Q_OBJECT
 public:
  CellEntryBox(int max_length, QWidget* parent);
  // Shown empty over the cell, with the focus.
  void open_at(const QRect& cell);

 signals:
  void entered();
  void arrow_released(int key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace corvanta
