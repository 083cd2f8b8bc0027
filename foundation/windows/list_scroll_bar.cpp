#include "list_scroll_bar.h"

#include <QKeyEvent>
#include <QPainter>
#include <optional>

namespace corvanta {

namespace {

// What a list key pressed in a row does to the bar, as the bar's own keys move it; nothing for
// any other key, or a key with a modifier.
std::optional<QAbstractSlider::SliderAction> list_action(const QKeyEvent& key) {
  if (key.modifiers() & ~Qt::KeypadModifier) return std::nullopt;
  switch (key.key()) {
    case Qt::Key_Up: return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_Down: return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_PageUp: return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown: return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_Home: return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End: return QAbstractSlider::SliderToMaximum;
    default: return std::nullopt;
  }
}

}  // namespace

ListScrollBar::ListScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) { setFocusPolicy(Qt::TabFocus); }

void ListScrollBar::take_list_keys_of(QWidget* row) { row->installEventFilter(this); }

bool ListScrollBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QScrollBar::eventFilter(watched, event);
  const std::optional<SliderAction> action = list_action(*static_cast<QKeyEvent*>(event));
  if (!action) return false;
  triggerAction(*action);
  return true;
}

void ListScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace corvanta
