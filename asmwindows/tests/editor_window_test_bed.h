// What a test of a source editing window (the assembler window, the BASIC Compiler window)
// starts from: fresh settings, a temporary folder, the window's context with a stand-in
// simulator, notices as message boxes a script answers, and file dialogs that answer with
// save_answer and open_answer.
#pragma once

#include <QPointer>
#include <QTemporaryDir>
#include <memory>

#include "dialog_script.h"
#include "fake_simulator.h"
#include "foundation/editor/editor_control.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/write_permission.h"

namespace corvanta {

template <class Window, class Context>
class EditorWindowTestBed {
 protected:
  TestSettings settings_;
  std::unique_ptr<QTemporaryDir> folder_;
  ProgramFolders folders_;
  DialogContext dialogs_;
  FakeSimulator simulator_;
  std::unique_ptr<Context> context_;
  QPointer<Window> form_;
  std::unique_ptr<DialogScript> script_;
  QString save_answer;
  QString open_answer;
  QString save_dialog_folder;  // where the last save dialog opened

  QString path(const QString& name) const { return folder_->path() + "/" + name; }

  // For the test's init().
  void reset_bed() {
    settings_.reset();
    folder_ = std::make_unique<QTemporaryDir>();
    folders_ = ProgramFolders{};
    dialogs_ = DialogContext{};
    dialogs_.show_confirmations = "ON";  // notices come as message boxes the script can read
    simulator_ = FakeSimulator{};
    context_ = std::make_unique<Context>(settings_.store(), folders_, dialogs_);
    context_->simulator = &simulator_;
    script_ = std::make_unique<DialogScript>(dialogs_);
    save_answer.clear();
    open_answer.clear();
    save_dialog_folder.clear();
  }

  // For the test's cleanup(): the window goes without questions.
  void close_window() {
    if (!form_) return;
    form_->QuillmoorSci1->clear();
    form_->close();
    delete form_;
  }

  Window* open_window() {
    form_ = new Window(*context_);
    form_->choose_save_path = [this](const QString&, const QString& folder) {
      save_dialog_folder = folder;
      return save_answer;
    };
    form_->choose_open_path = [this](const QString&, const QString&) { return open_answer; };
    form_->Form_Load();
    return form_;
  }
};

}  // namespace corvanta
