// Menu items of the editing windows: a command with its caption and shortcut, and a check item.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <functional>
#include <utility>

namespace corvanta {

template <typename Slot>
QAction* item(QMenu* menu, const QString& caption, const QKeySequence& keys, Slot slot) {
  QAction* action = menu->addAction(caption);
  if (!keys.isEmpty()) action->setShortcut(keys);
  QObject::connect(action, &QAction::triggered, menu, slot);
  return action;
}

inline QAction* check_item(QMenu* menu, const QString& caption, std::function<void()> slot) {
  QAction* action = item(menu, caption, {}, std::move(slot));
  action->setCheckable(true);
  return action;
}

}  // namespace corvanta
