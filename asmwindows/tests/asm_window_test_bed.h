// What a test of the assembler windows starts from: fresh settings, folders and dialogs, the
// shared context with a stand-in simulator, and message boxes answered with OK and recorded.
#pragma once

#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <memory>

#include "asmwindows/asm_window_context.h"
#include "fake_simulator.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/tests/modal_driver.h"
#include "foundation/windows/tests/test_settings.h"

namespace corvanta {

struct AsmWindowTestBed {
  TestSettings settings;
  ProgramFolders folders;
  DialogContext dialogs;
  FakeSimulator simulator;
  std::unique_ptr<AsmWindowContext> context;
  QStringList messages;

  void reset() {
    settings.reset();
    folders = ProgramFolders{};
    dialogs = DialogContext{};
    dialogs.show_confirmations = "ON";  // notices come as message boxes that can be read
    simulator = FakeSimulator{};
    context = std::make_unique<AsmWindowContext>(settings.store(), folders, dialogs);
    context->simulator = &simulator;
    messages.clear();
  }

  // From now on every message box is answered with OK; its text is kept in messages.
  void answer_messages() {
    when_modal_shows([this](QWidget* dialog) {
      messages << dialogs.dialog_text;
      if (auto* box = qobject_cast<MessageBoxWindow*>(dialog)) QTest::mouseClick(box->Command1, Qt::LeftButton);
      answer_messages();
    });
  }
};

}  // namespace corvanta
