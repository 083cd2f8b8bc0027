// Answers a Save As as a user does through the real file dialog: the dialog gets a path and is
// accepted, and every question shown after it (the dialog's own or the program's) is answered
// with Yes, its text kept in order.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundation/windows/dialog_context.h"
#include "foundation/windows/message_box_window.h"

namespace corvanta {

class SaveDialogAnswers {
 public:
  SaveDialogAnswers(const QString& path, const DialogContext& dialogs) {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this, path, &dialogs] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      if (auto* chooser = qobject_cast<QFileDialog*>(modal)) {
        if (chooser->property("answered").toBool()) return;
        chooser->setProperty("answered", true);
        chooser->selectFile(path);
        QMetaObject::invokeMethod(chooser, &QDialog::accept, Qt::QueuedConnection);
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        questions << box->text();
        box->button(QMessageBox::Yes)->click();
      } else if (auto* message = qobject_cast<MessageBoxWindow*>(modal)) {
        questions << dialogs.dialog_text;
        QTest::mouseClick(message->Command1, Qt::LeftButton);
      }
    });
    timer_.start();
  }

  QStringList questions;

 private:
  QTimer timer_;
};

}  // namespace corvanta
