#include "held_input.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace corvanta {

namespace {

// A window that closed meanwhile has nothing left to type into.
bool still_shown(const QObject* receiver) {
  if (const auto* window = qobject_cast<const QWindow*>(receiver)) return window->isVisible();
  if (receiver->isWidgetType()) return static_cast<const QWidget*>(receiver)->isVisible();
  return true;
}

QKeyEvent* release_of(const QKeyEvent& press) {
  return new QKeyEvent(QEvent::KeyRelease, press.key(), press.modifiers(), press.nativeScanCode(),
                       press.nativeVirtualKey(), press.nativeModifiers(), press.text());
}

// A pointer event, and a copy of it, share their point with the pointing device until the next
// event is made for it, which moves that point to where it was made: a click on the box would
// take a click handed back with it. An event made alike after it leaves the point as it is and
// takes the device's away from it.
QEvent* with_a_point_of_its_own(QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    const auto& wheel = static_cast<const QWheelEvent&>(*event);
    const QWheelEvent alike(wheel.position(), wheel.globalPosition(), wheel.pixelDelta(), wheel.angleDelta(),
                            wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted(), wheel.source(),
                            wheel.pointingDevice());
  } else if (const auto* mouse = dynamic_cast<const QMouseEvent*>(event)) {
    const QMouseEvent alike(mouse->type(), mouse->position(), mouse->scenePosition(), mouse->globalPosition(),
                            mouse->button(), mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
  }
  return event;
}

QMouseEvent* release_of(const QMouseEvent& press) {
  auto* release =
      new QMouseEvent(QEvent::MouseButtonRelease, press.position(), press.scenePosition(), press.globalPosition(),
                      press.button(), press.buttons() & ~press.button(), press.modifiers(), press.pointingDevice());
  with_a_point_of_its_own(release);
  return release;
}

// Whether two releases let go of the same key or button.
bool lets_go_of_the_same(const QEvent& one, const QEvent& other) {
  if (one.type() != other.type()) return false;
  if (one.type() == QEvent::KeyRelease)
    return static_cast<const QKeyEvent&>(one).key() == static_cast<const QKeyEvent&>(other).key();
  return static_cast<const QMouseEvent&>(one).button() == static_cast<const QMouseEvent&>(other).button();
}

}  // namespace

bool HeldInput::is_input(const QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod: return true;
    default: return event->isInputEvent();
  }
}

void HeldInput::hold(QObject* receiver, QEvent* event) {
  // Taken, so that a key is not tried as a shortcut either.
  event->accept();
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    // Where the pointer is, which Qt tells the windows afresh as it moves.
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: return;
    // A copy as it was when it came, with the window system's stamp.
    default: held_.push_back({receiver, std::unique_ptr<QEvent>(with_a_point_of_its_own(event->clone()))});
  }
}

void HeldInput::hand_back() {
  // The releases owed to the presses handed back, until their own comes.
  std::vector<Held> owed;
  for (Held& held : std::exchange(held_, {})) {
    if (!held.receiver || !still_shown(held.receiver)) continue;
    const QEvent& event = *held.event;
    if (event.type() == QEvent::KeyPress && !static_cast<const QKeyEvent&>(event).isAutoRepeat())
      owed.push_back({held.receiver, std::unique_ptr<QEvent>(release_of(static_cast<const QKeyEvent&>(event)))});
    else if (event.type() == QEvent::MouseButtonPress)
      owed.push_back({held.receiver, std::unique_ptr<QEvent>(release_of(static_cast<const QMouseEvent&>(event)))});
    else if (event.type() == QEvent::KeyRelease || event.type() == QEvent::MouseButtonRelease)
      std::erase_if(owed, [&event](const Held& release) { return lets_go_of_the_same(event, *release.event); });
    QCoreApplication::postEvent(held.receiver, held.event.release());
  }
  for (Held& release : owed)
    if (release.receiver && still_shown(release.receiver))
      QCoreApplication::postEvent(release.receiver, release.event.release());
}

}  // namespace corvanta
