// Answers the modal dialogs of a window test in order and keeps the text each one showed.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "foundation/windows/dialog_context.h"
#include "foundation/windows/input_box_window.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/tests/modal_driver.h"

namespace corvanta {

class DialogScript {
 public:
  explicit DialogScript(DialogContext& dialogs) : dialogs_(dialogs) {}
  // "yes", "no", "cancel", "ok" for message boxes, "return" for the key; any other answer is typed
  // into the input box.
  void answer(QStringList answers) {
    answers_ = std::move(answers);
    arm();
  }
  QStringList shown;
  bool done() const { return answers_.isEmpty(); }

 private:
  void arm() {
    if (answers_.isEmpty()) return;
    when_modal_shows([this](QWidget* dialog) {
      shown << dialogs_.dialog_text;
      const QString answer = answers_.takeFirst();
      arm();
      if (auto* box = qobject_cast<InputBoxWindow*>(dialog)) {
        box->txt_input->setText(answer);
        QTest::mouseClick(box->Command1, Qt::LeftButton);
      } else if (auto* message = qobject_cast<MessageBoxWindow*>(dialog); message && answer == "return") {
        QTest::keyClick(message, Qt::Key_Return);
      } else if (auto* message = qobject_cast<MessageBoxWindow*>(dialog)) {
        QPushButton* button = answer == "no"       ? message->Command2
                              : answer == "cancel" ? message->Command3
                                                   : message->Command1;
        QTest::mouseClick(button, Qt::LeftButton);
      }
    });
  }
  DialogContext& dialogs_;
  QStringList answers_;
};

}  // namespace corvanta
