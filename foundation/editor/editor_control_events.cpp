// EditorControl's input events: mouse, keys and wheel of the inner editor reported in the codes
// the windows test, the keys that leave the editor, the right click on the marks column, and the
// navigation button by mouse and by keys.
#include <Qsci/qsciscintilla.h>

#include <algorithm>

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>

#include "editor_control.h"
#include "editor_margins.h"
#include "foundation/windows/label_button_keys.h"

namespace corvanta {

namespace {

int button_code(Qt::MouseButtons buttons) {
  int code = 0;
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

int shift_code(Qt::KeyboardModifiers modifiers) {
  int code = 0;
  if (modifiers & Qt::ShiftModifier) code |= 1;
  if (modifiers & Qt::ControlModifier) code |= 2;
  if (modifiers & Qt::AltModifier) code |= 4;
  return code;
}

// The key numbers the windows test (the platform's virtual-key codes); letters and digits are
// their upper-case character codes.
int key_code(int qt_key) {
  switch (qt_key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return (qt_key >= 0x20 && qt_key <= 0x7E) ? qt_key : 0;
  }
}

// Tab types a tab where the text can be edited: Ctrl+Tab and Ctrl+Shift+Tab take the focus to
// the next and the previous control instead, as out of any text box that takes Tab. A text that
// cannot be edited gives Tab and Shift+Tab that meaning as well.
bool leaves_editor(const QKeyEvent& key, bool read_only) {
  if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab) return false;
  const Qt::KeyboardModifiers others = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  return others == Qt::ControlModifier || (others == Qt::NoModifier && read_only);
}

bool backwards(const QKeyEvent& key) {
  return key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier) != 0;
}

}  // namespace

void EditorControl::set_navigation_button(bool shown) {
  navigation_->setVisible(shown);
  place_navigation_button();
}

bool EditorControl::navigation_button() const { return !navigation_->isHidden(); }

bool EditorControl::navigation_button_has_focus() const { return navigation_->hasFocus(); }

void EditorControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place_navigation_button();
}

void EditorControl::place_navigation_button() {
  const int side = 18;
  navigation_->resize(side, side);
  navigation_->move(width() - side - 2, height() - side - 2);
  navigation_->raise();
}

bool EditorControl::window_command_key(const QKeyEvent& key) const {
  const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
  const auto actions = window()->findChildren<QAction*>();
  return std::any_of(actions.begin(), actions.end(), [&pressed](const QAction* action) {
    return action->isEnabled() && action->shortcuts().contains(pressed);
  });
}

bool EditorControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == navigation_) {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) emit navigation_clicked(1);
      if (mouse->button() == Qt::RightButton) emit navigation_clicked(2);
      return true;
    }
    // From the keyboard: Space or Enter as the left button, the context menu key as the right.
    if (event->type() == QEvent::KeyPress && is_press_key(*static_cast<QKeyEvent*>(event))) {
      if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) emit navigation_clicked(1);
      return true;
    }
    if (event->type() == QEvent::ContextMenu) {
      // The mouse's right button has been answered by its press.
      if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) emit navigation_clicked(2);
      return true;
    }
    return false;
  }
  if (watched == sci_) {
    // A key the window's menus give a command wins over the editor's own binding of it: Ctrl+D
    // is the Quick Basic Editor's Definition, not the editor's line duplication.
    if (event->type() == QEvent::ShortcutOverride && window_command_key(*static_cast<QKeyEvent*>(event))) {
      event->ignore();
      return true;
    }
    if (event->type() == QEvent::FocusIn) emit focus_gained();
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (leaves_editor(*key, read_only())) {
        focusNextPrevChild(!backwards(*key));
        return true;
      }
      emit key_pressed(key_code(key->key()), shift_code(key->modifiers()));
      if (key->matches(QKeySequence::SelectAll)) {
        select_all();
        return true;
      }
    }
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (focus_on_mouse_move_ && !sci_->hasFocus()) sci_->setFocus();
      emit mouse_moved(button_code(mouse->buttons()), shift_code(mouse->modifiers()), mouse->position().toPoint().x(),
                       mouse->position().toPoint().y());
      return false;
    }
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      const int numbers = sci_->marginWidth(kLineNumberMargin);
      const int margins = numbers + sci_->marginWidth(kMarksMargin);
      if (mouse->button() == Qt::RightButton && at.x() >= numbers && at.x() < margins) {
        const long position = sci_->SendScintilla(QsciScintilla::SCI_POSITIONFROMPOINT,
                                                  static_cast<unsigned long>(margins), static_cast<long>(at.y()));
        const int line = static_cast<int>(sci_->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, position));
        emit margin_clicked(2, line + 1);
        right_press_in_marks_ = true;
        return true;
      }
      emit mouse_down(button_code(mouse->button()), shift_code(mouse->modifiers()), at.x(), at.y());
      // The middle button pastes the selection of the desktop where it is pressed; in the
      // columns left of the text a click edits nothing.
      return mouse->button() == Qt::MiddleButton && at.x() < margins;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::RightButton && right_press_in_marks_) {
        right_press_in_marks_ = false;
        return true;
      }
      const QPoint at = mouse->position().toPoint();
      emit mouse_up(button_code(mouse->button()), shift_code(mouse->modifiers()), at.x(), at.y());
      return false;
    }
    case QEvent::Wheel: {
      if (!wheel_events_) return false;
      const auto* wheel = static_cast<QWheelEvent*>(event);
      if (wheel->angleDelta().y() < 0) {
        emit wheel_down();
      } else {
        emit wheel_up();
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace corvanta
