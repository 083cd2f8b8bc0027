// Answers the next message box with OK, keeping its text and the picture it showed, for tests
// of the message a command gives.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "foundation/windows/dialog_context.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/tests/modal_driver.h"

namespace corvanta {

struct ShownMessage {
  QString text;
  QString picture;  // the object name of the picture shown, empty for none
};

inline std::shared_ptr<ShownMessage> answer_next_message() {
  auto shown = std::make_shared<ShownMessage>();
  when_modal_shows([shown](QWidget* dialog) {
    auto* box = qobject_cast<MessageBoxWindow*>(dialog);
    if (!box) return;
    shown->text = dialog_context().dialog_text;
    for (const QLabel* image : {box->img_ok, box->img_info, box->img_ask, box->img_err, box->img_warn})
      if (!image->isHidden()) shown->picture = image->objectName();
    QTest::mouseClick(box->Command1, Qt::LeftButton);
  });
  return shown;
}

}  // namespace corvanta
