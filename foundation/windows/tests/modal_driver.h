// Acts on the modal dialog that a call is about to show: the action runs as soon as the
// dialog is up, inside its own event loop. Deleting the returned timer withdraws the action.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace corvanta {

inline QPointer<QTimer> when_modal_shows(std::function<void(QWidget*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(1);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    action(dialog);
  });
  timer->start();
  return timer;
}

}  // namespace corvanta
