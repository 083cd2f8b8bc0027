// Menu items of the editing windows: a command with its caption and shortcut, and a check item.
// Each runs as a command (command_end.h): what is pressed while it works is dropped at its end.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <functional>
#include <utility>

#include "foundation/windows/command_end.h"

namespace corvanta {

template <typename Slot>
QAction* item(QMenu* menu, const QString& caption, const QKeySequence& keys, Slot slot) {
  QAction* action = menu->addAction(caption);
  if (!keys.isEmpty()) action->setShortcut(keys);
  QObject::connect(action, &QAction::triggered, menu, as_command(std::move(slot)));
  return action;
}

inline QAction* check_item(QMenu* menu, const QString& caption, std::function<void()> slot) {
  QAction* action = item(menu, caption, {}, std::move(slot));
  action->setCheckable(true);
  return action;
}

}  // namespace corvanta
