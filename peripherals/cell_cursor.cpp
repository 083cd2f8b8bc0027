/*
 * Watches the table's events and turns them into signals, while the widget itself only paints the
 * inverted cell. Focus arriving at the table shows the cursor, and focus leaving hides it.
 * Navigation keys are emitted for the view to act on, and the view answers by calling place with
 * the new rectangle. A printable character first has the edit box opened and is then replayed into
 * it.
 */
#include "cell_cursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <memory>

#include "foundation/windows/focus_frame.h"
#include "table_text.h"

namespace corvanta {

namespace {

bool moves(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down ||
         key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
}

bool opens(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2; }

}  // namespace

CellCursor::CellCursor(TableText* table, CellsHold cells)
    : QWidget(table->parentWidget()), table_(table), cells_(cells) {
  setObjectName("cell_cursor");
  // The cursor lies over the table, so clicks have to pass through it to reach the cell beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  table->setFocusPolicy(Qt::TabFocus);
  show_focus_frame(table);
  table->installEventFilter(this);
}

void CellCursor::place(const QRect& glyphs) {
  // A cell at x 10 and 16 pixels wide is covered from x 9 with a width of 18.
  setGeometry(glyphs.adjusted(-1, 0, 1, 0));
  update();
}

bool CellCursor::eventFilter(QObject* watched, QEvent* event) {
  if (watched != table_) return false;
  switch (event->type()) {
    case QEvent::FocusIn:
      show();
      raise();
      // Returning false lets the table handle its own focus change as well.
      return false;
    case QEvent::FocusOut: hide(); return false;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Arrows and Enter on the numeric pad carry the keypad modifier, which would otherwise make
      // them look like modified keys.
      const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
      if (modifiers == Qt::ControlModifier && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
        emit moved(QKeyCombination(Qt::ControlModifier, Qt::Key(key->key())).toCombined());
        return true;
      }
      if (modifiers) return typed_on_cell(*key);
      if (moves(key->key())) {
        emit moved(key->key());
        return true;
      }
      // In a table of bytes Space presses the cell as it presses a button: the box opens empty.
      if (opens(key->key()) || (key->key() == Qt::Key_Space && cells_ == CellsHold::bytes)) {
        // A held key opens the box once; its repeats are still consumed, so they do not reach the
        // table.
        if (!key->isAutoRepeat()) emit opened();
        return true;
      }
      return typed_on_cell(*key);
    }
    default: return false;
  }
}

bool CellCursor::typed_on_cell(const QKeyEvent& key) {
  // Shift gives the capitals and signs; Control and Alt keep their commands.
  if (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
  if (key.text().isEmpty() || !key.text().front().isPrint()) return false;
  // The box must have the focus by the time this emit returns, so the connected slot has to run
  // directly and not queued. If the focus is still on the table, the character is dropped but
  // counts as handled.
  emit opened();
  if (QWidget* box = QApplication::focusWidget(); box && box != table_) {
    // The event at hand is const and belongs to Qt, so a copy is sent; sendEvent does not take
    // ownership of it.
    const std::unique_ptr<QKeyEvent> typed(key.clone());
    QApplication::sendEvent(box, typed.get());
  }
  return true;
}

void CellCursor::paintEvent(QPaintEvent*) {
  // The cell drawn in reverse, whatever colours the view and the markers over it have.
  QPainter painter(this);
  // Difference against white gives 255 minus each channel, so black turns white and (255, 255,
  // 192) turns into (0, 0, 63).
  painter.setCompositionMode(QPainter::CompositionMode_Difference);
  painter.fillRect(rect(), Qt::white);
}

}  // namespace corvanta
