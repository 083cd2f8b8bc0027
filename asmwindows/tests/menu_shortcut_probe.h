// Which menu shortcuts of a window reach their menu item when pressed in its focused editor,
// among those the editor control also binds to a command of its own (Ctrl+D, Ctrl+Z, ...).
#pragma once

#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include "foundation/editor/editor_control.h"

namespace corvanta {

struct ContestedShortcuts {
  QStringList pressed;  // "&Definition Ctrl+D", ...
  QStringList lost;     // those the editor kept for itself
};

inline ContestedShortcuts press_contested_shortcuts(QMainWindow& window, EditorControl& editor) {
  ContestedShortcuts result;
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return result;
  QsciCommandSet* own = editor.scintilla()->standardCommands();
  for (QAction* action : window.menuBar()->findChildren<QAction*>()) {
    for (const QKeySequence& keys : action->shortcuts()) {
      const QKeyCombination combination = keys[0];
      if (!action->isEnabled() || !own->boundTo(combination.toCombined())) continue;
      const QString name = action->text() + " " + keys.toString();
      result.pressed << name;
      editor.scintilla()->setFocus();
      QSignalSpy triggered(action, &QAction::triggered);
      QTest::keyClick(editor.scintilla(), combination.key(), combination.keyboardModifiers());
      if (triggered.count() != 1) result.lost << name;
    }
  }
  return result;
}

}  // namespace corvanta
