// What the command tests of the main window share: a settings store of their own, emptied
// before each test with the run at Step By Step, the menu items by name, and the answers to
// the dialogs a command shows, with the texts those dialogs showed.
#pragma once

#include <QAction>
#include <QStringList>
#include <memory>

#include "foundation/settings_store.h"
#include "foundation/windows/tests/dialog_answers.h"
#include "foundation/windows/tests/test_settings.h"
#include "mainwindow/main_window.h"

namespace corvanta {

class MainWindowFixture {
 protected:
  void reset_settings() {
    settings_.reset();
    store().save_setting(QStringLiteral("Simulation Rate"), QStringLiteral("1"));
    shown_ = std::make_shared<QStringList>();
  }
  SettingsStore& store() { return settings_.store(); }
  static QAction* item(MainWindow& w, const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); }
  void expect_dialogs(QStringList answers) { answer_dialogs(shown_, std::move(answers)); }

  TestSettings settings_;
  std::shared_ptr<QStringList> shown_;
};

}  // namespace corvanta
