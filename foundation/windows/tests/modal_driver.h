// Acts on the modal dialog that a call is about to show: the action runs as soon as the
// dialog is up, inside its own event loop. Deleting the returned timer withdraws the action.
// A timer still waiting when its test ends withdraws itself at its next tick, so it cannot act
// on a later test's dialogs; the application owns it, so none outlives the run.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace corvanta {

// The running test function and data row, so a timer can tell that its test has ended.
inline QByteArray current_test_name() {
  return QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
}

inline QPointer<QTimer> when_modal_shows(std::function<void(QWidget*)> action) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(1);
  QObject::connect(timer, &QTimer::timeout, [timer, action, test = current_test_name()] {
    if (current_test_name() != test) {
      timer->stop();
      timer->deleteLater();
      return;
    }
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
