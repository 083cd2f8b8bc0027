#include "bit_cell_keys.h"

#include <QKeyEvent>

namespace corvanta {

BitCellKeys::BitCellKeys(const std::array<QWidget*, 8>& cells, QObject* owner) : QObject(owner), cells_(cells) {
  // The chain holds the cells from the left, so the one picked stands where the row does. Qt
  // orders only controls that take the focus.
  for (int bit = 7; bit >= 0; --bit) {
    cells_[bit]->setFocusPolicy(Qt::TabFocus);
    cells_[bit]->installEventFilter(this);
    if (bit < 7) QWidget::setTabOrder(cells_[bit + 1], cells_[bit]);
  }
  for (int bit = 0; bit < 7; ++bit) cells_[bit]->setFocusPolicy(Qt::NoFocus);
}

void BitCellKeys::pick(int bit) {
  if (bit < 0 || bit > 7 || bit == picked_) return;
  QWidget* from = cells_[picked_];
  QWidget* to = cells_[bit];
  to->setFocusPolicy(Qt::TabFocus);
  QWidget::setTabOrder(from, to);  // into the row's place
  from->setFocusPolicy(Qt::NoFocus);
  picked_ = bit;
  to->setFocus(Qt::TabFocusReason);
}

bool BitCellKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || watched != cells_[picked_]) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  switch (key->key()) {
    case Qt::Key_Left: pick(picked_ + 1); return true;
    case Qt::Key_Right: pick(picked_ - 1); return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
      if (!key->isAutoRepeat()) emit flipped(picked_);
      return true;
    default: return false;
  }
}

}  // namespace corvanta
