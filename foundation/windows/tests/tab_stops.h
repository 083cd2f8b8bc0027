// The controls a user reaches by pressing Tab in the active window, in order: from the control
// that has the focus until the focus comes back round (or stays put, as in a text box where Tab
// types a TAB). The order a shown or hidden panel changes is settled first.
#pragma once

#include <QApplication>
#include <QList>
#include <QTest>
#include <QWidget>

namespace corvanta {

inline QList<QWidget*> tab_stops() {
  QCoreApplication::processEvents();
  QList<QWidget*> stops{QApplication::focusWidget()};
  for (int presses = 0; presses < 500 && stops.front(); ++presses) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    if (!now || stops.contains(now)) break;
    stops << now;
  }
  return stops;
}

}  // namespace corvanta
