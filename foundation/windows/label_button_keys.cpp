#include "label_button_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include "focus_frame.h"

namespace corvanta {

namespace {

// A left click at the label's centre, through the event filters the label's owner installed.
void click(QLabel* label) {
  const QPointF centre = QRectF(label->rect()).center();
  const QPointF global = label->mapToGlobal(centre);
  const QPointer<QLabel> alive(label);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(label, &press);
  if (!alive) return;  // the command closed the window
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(label, &release);
}

class LabelButtonKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!is_press_key(*key)) return false;
    if (!key->isAutoRepeat()) click(static_cast<QLabel*>(watched));
    return true;
  }
};

}  // namespace

void take_keyboard_clicks(QLabel* label) {
  // One filter for every label, owned by the application: a child of the label would reach the
  // owner's event filter as a ChildAdded event while the owner is still being built.
  static QPointer<LabelButtonKeys> keys;
  if (!keys) keys = new LabelButtonKeys(QCoreApplication::instance());
  label->setFocusPolicy(Qt::TabFocus);
  label->installEventFilter(keys);
  show_focus_frame(label);
}

bool is_press_key(const QKeyEvent& key) {
  if (key.modifiers() & ~Qt::KeypadModifier) return false;
  return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace corvanta
