// Answers the modal message and input boxes a command is about to show, in order: each
// answer is typed into an input box (OK, or Cancel for an empty answer) or, for a message
// box, "yes"/"ok" presses the first button and "no" the second. Any other dialog (a file
// dialog, the Print dialog) is cancelled, whatever its answer says. The texts shown are kept,
// and the title of such a dialog.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <memory>

#include "foundation/windows/dialog_context.h"
#include "foundation/windows/input_box_window.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/tests/modal_driver.h"

namespace corvanta {

inline void answer_dialogs(std::shared_ptr<QStringList> shown, QStringList answers) {
  if (answers.isEmpty()) return;
  when_modal_shows([shown, answers](QWidget* dialog) mutable {
    const QString answer = answers.takeFirst();
    const bool box = qobject_cast<InputBoxWindow*>(dialog) || qobject_cast<MessageBoxWindow*>(dialog);
    *shown << (box ? dialog_context().dialog_text : dialog->windowTitle());
    answer_dialogs(shown, answers);
    if (auto* other = qobject_cast<QDialog*>(dialog); other && !box) {
      other->reject();
    } else if (auto* input = qobject_cast<InputBoxWindow*>(dialog)) {
      input->txt_input->setText(answer);
      QTest::mouseClick(answer.isEmpty() ? input->Command2 : input->Command1, Qt::LeftButton);
    } else if (auto* box = qobject_cast<MessageBoxWindow*>(dialog)) {
      QTest::mouseClick(answer == QStringLiteral("no") ? box->Command2 : box->Command1, Qt::LeftButton);
    }
  });
}

}  // namespace corvanta
