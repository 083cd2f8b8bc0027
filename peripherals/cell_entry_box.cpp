/*
 * Overlays one table cell with a frameless line edit that reports keys to its view and never
 * judges the text itself. The view opens it with open_at, reads the text on entered or
 * arrow_released, and calls leave to refuse the entry. Any loss of focus closes it.
 */
#include "cell_entry_box.h"

#include <QKeyEvent>

#include "table_text.h"

namespace corvanta {

CellEntryBox::CellEntryBox(int max_length, TableText* table) : QLineEdit(table->parentWidget()), table_(table) {
  setMaxLength(max_length);
  setAlignment(Qt::AlignCenter);
  setFrame(false);
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  setPalette(p);
  hide();
}

void CellEntryBox::open_at(const QRect& cell) {
  setGeometry(cell);
  clear();
  show();
  raise();
  setFocus();
}

void CellEntryBox::leave() {
  // The focus moves before the box is hidden, because hiding a focused widget lets Qt pick the
  // next one itself.
  if (hasFocus()) table_->setFocus(Qt::OtherFocusReason);
  hide();
}

void CellEntryBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: emit entered(); return;
    case Qt::Key_Escape: leave(); return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    // Swallowed so that the line edit does not move its caret.
    case Qt::Key_Down: return;  // they act when released
    default: QLineEdit::keyPressEvent(event);
  }
}

void CellEntryBox::keyReleaseEvent(QKeyEvent* event) {
  const int key = event->key();
  // A held arrow also sends repeated releases; only the real one counts.
  if (!event->isAutoRepeat() &&
      (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down))
    emit arrow_released(key);
  QLineEdit::keyReleaseEvent(event);
}

void CellEntryBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  hide();
}

}  // namespace corvanta
