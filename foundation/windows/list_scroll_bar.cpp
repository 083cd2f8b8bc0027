#include "list_scroll_bar.h"

#include <QKeyEvent>
#include <optional>

#include "focus_frame.h"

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

ListScrollBar::ListScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  setFocusPolicy(Qt::TabFocus);
  show_focus_frame(this);
}

void ListScrollBar::take_list_keys_of(QWidget* row) { row->installEventFilter(this); }

bool ListScrollBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QScrollBar::eventFilter(watched, event);
  const std::optional<SliderAction> action = list_action(*static_cast<QKeyEvent*>(event));
  if (!action) return false;
  triggerAction(*action);
  return true;
}

}  // namespace corvanta
