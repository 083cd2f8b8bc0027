#include "menu_bar_key.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <algorithm>

namespace corvanta {

namespace {

class MenuBarKeys : public QObject {
 public:
  explicit MenuBarKeys(QMenuBar* bar) : QObject(bar), bar_(bar) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    connect(f10, &QShortcut::activated, this, &MenuBarKeys::open);
    connect(bar, &QMenuBar::triggered, this, &MenuBarKeys::give_back);
    bar->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // F10 from an open menu of the bar comes here too.
      if (key == Qt::Key_F10) {
        leave();
        return true;
      }
      if (key == Qt::Key_Escape) give_back();
    }
    // Another click or window takes the keys; a menu opening from the bar leaves them with it.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
      return_to_ = nullptr;
    return false;
  }

 private:
  // The bar takes the keys with its first item lit; F10 again, while it is lit or one of its
  // menus is open, leaves it.
  void open() {
    if (bar_->hasFocus() || bar_->activeAction()) {
      leave();
      return;
    }
    const QList<QAction*> items = bar_->actions();
    const auto first = std::find_if(items.begin(), items.end(), [](const QAction* item) {
      return item->isVisible() && item->isEnabled() && !item->isSeparator();
    });
    if (first == items.end()) return;
    return_to_ = QApplication::focusWidget();
    bar_->setFocus(Qt::MenuBarFocusReason);
    bar_->setActiveAction(*first);
  }

  // As Escape does, which also ends the bar's own keyboard mode of Alt and a letter.
  void leave() {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar_, &escape);
  }

  void give_back() {
    if (return_to_ && bar_->hasFocus()) return_to_->setFocus(Qt::MenuBarFocusReason);
    return_to_ = nullptr;
  }

  QMenuBar* bar_;
  QPointer<QWidget> return_to_;
};

}  // namespace

void open_menu_bar_by_f10(QMenuBar* menu_bar) { new MenuBarKeys(menu_bar); }

}  // namespace corvanta
