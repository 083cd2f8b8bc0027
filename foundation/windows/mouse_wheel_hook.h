// Delivers the mouse wheel to MouseWheel(keys, delta, x, y) of the one window that is hooked (a
// WheelWindow), while that window or up to three of its named children receive wheel events.
// Each wheel event goes on to the control's own handling afterwards. Scrolling windows hook
// themselves when activated and unhook when deactivated; a wheel turned over one that is not
// hooked hooks it first, so that the wheel scrolls where the pointer is, also in a window the
// window manager brought to the front without activating it. "Mouse Wheel Enabled" = 0 turns
// the hook off.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QWheelEvent;

namespace corvanta {

// The arguments MouseWheel receives: key-state flags (1 left, 2 right, 4 Shift, 8 Ctrl,
// 16 middle button), the turn (120 per notch, positive away from the user) and the pointer's
// screen position.
struct WheelArguments {
  int32_t keys;
  int32_t delta;
  int32_t x;
  int32_t y;
};

WheelArguments wheel_arguments(const QWheelEvent& event);

class MouseWheelHook : public QObject {
  Q_OBJECT
 public:
  void hook_mouse_wheel(QWidget* window, QWidget* child1 = nullptr, QWidget* child2 = nullptr,
                        QWidget* child3 = nullptr);
  void unhook_mouse_wheel();
  // A window's deactivation: unhooks only while that window is the hooked one. Qt activates the
  // next window before it deactivates the last, which would otherwise take the next one's hook.
  void unhook_mouse_wheel_of(const QWidget* window);
  // From now on a wheel turned over a scrolling window that is not hooked hooks it, with the
  // controls it names, before the turn is delivered.
  void hook_under_the_pointer();

  bool wheel_hooked = false;
  QPointer<QWidget> hooked_form;
  // Slot 0: the window itself; slots 1 to 3: the children given, empty for none.
  std::array<QPointer<QWidget>, 4> hooked_windows;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watch(QWidget* widget, bool on);
  bool reported_below(const QWidget* receiver, const QWheelEvent& event) const;

  // The widgets whose wheel events are watched: the hooked ones and their scroll viewports.
  std::vector<QPointer<QWidget>> watched_;
  QObject* pointer_follower_ = nullptr;
};

MouseWheelHook& mouse_wheel_hook();

}  // namespace corvanta
