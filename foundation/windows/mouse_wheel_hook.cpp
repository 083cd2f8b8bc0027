#include "mouse_wheel_hook.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QWheelEvent>

#include "foundation/settings_store.h"
#include "settings_catalogue.h"
#include "window_calls.h"

namespace corvanta {

WheelArguments wheel_arguments(const QWheelEvent& event) {
  int32_t keys = 0;
  const Qt::MouseButtons buttons = event.buttons();
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (buttons & Qt::LeftButton) keys |= 0x01;
  if (buttons & Qt::RightButton) keys |= 0x02;
  if (modifiers & Qt::ShiftModifier) keys |= 0x04;
  if (modifiers & Qt::ControlModifier) keys |= 0x08;
  if (buttons & Qt::MiddleButton) keys |= 0x10;
  const QPoint at = event.globalPosition().toPoint();
  return {keys, static_cast<int16_t>(event.angleDelta().y()), at.x() & 0xFFFF, static_cast<int16_t>(at.y())};
}

namespace {

// Sees every wheel event before its receiver does, and hooks the receiver's window when that is
// a scrolling window and not the hooked one; the hooked window's own filters then deliver it.
class PointerFollower : public QObject {
 public:
  explicit PointerFollower(MouseWheelHook& hook) : QObject(&hook), hook_(hook) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel || !watched->isWidgetType()) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    auto* scrolling = dynamic_cast<WheelWindow*>(window);
    if (!scrolling || hook_.hooked_form == window) return false;
    const std::array<QWidget*, 3> children = scrolling->wheel_controls();
    hook_.hook_mouse_wheel(window, children[0], children[1], children[2]);
    return false;
  }

 private:
  MouseWheelHook& hook_;
};

}  // namespace

MouseWheelHook& mouse_wheel_hook() {
  static MouseWheelHook hook;
  hook.hook_under_the_pointer();
  return hook;
}

void MouseWheelHook::hook_under_the_pointer() {
  if (pointer_follower_ || !QCoreApplication::instance()) return;
  pointer_follower_ = new PointerFollower(*this);
  QCoreApplication::instance()->installEventFilter(pointer_follower_);
}

// A scroll area takes its wheel events on its viewport.
void MouseWheelHook::watch(QWidget* widget, bool on) {
  if (!widget) return;
  QWidget* targets[] = {widget, nullptr};
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) targets[1] = area->viewport();
  for (QWidget* target : targets) {
    if (!target) continue;
    if (on) {
      target->installEventFilter(this);
      watched_.push_back(target);
    } else {
      target->removeEventFilter(this);
    }
  }
}

void MouseWheelHook::hook_mouse_wheel(QWidget* window, QWidget* child1, QWidget* child2, QWidget* child3) {
  if (SettingsStore::instance().get_setting_num(window_settings::mouse_wheel_enabled) == 0) return;
  if (wheel_hooked) unhook_mouse_wheel();
  wheel_hooked = true;
  hooked_form = window;
  hooked_windows = {window, child1, child2, child3};
  for (const QPointer<QWidget>& hooked : hooked_windows) watch(hooked, true);
}

void MouseWheelHook::unhook_mouse_wheel() {
  if (!wheel_hooked) return;
  wheel_hooked = false;
  hooked_form = nullptr;
  for (const QPointer<QWidget>& hooked : hooked_windows) watch(hooked, false);
  watched_.clear();
}

void MouseWheelHook::unhook_mouse_wheel_of(const QWidget* window) {
  if (hooked_form == window) unhook_mouse_wheel();
}

// Wheel events go to the widget under the pointer and on to its parents while unhandled; one
// that reaches a watched widget over a watched child came through that child, which has
// reported it already.
bool MouseWheelHook::reported_below(const QWidget* receiver, const QWheelEvent& event) const {
  const QWidget* under = receiver->childAt(event.position().toPoint());
  if (!under) return false;
  for (const QPointer<QWidget>& child : watched_) {
    if (child && child != receiver && (under == child || child->isAncestorOf(under))) return true;
  }
  return false;
}

bool MouseWheelHook::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && hooked_form) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!reported_below(static_cast<QWidget*>(watched), *wheel)) {
      const WheelArguments a = wheel_arguments(*wheel);
      if (auto* receiver = dynamic_cast<WheelWindow*>(hooked_form.data()))
        receiver->MouseWheel(a.keys, a.delta, a.x, a.y);
    }
  }
  return QObject::eventFilter(watched, event);  // the control's own handling follows
}

}  // namespace corvanta
