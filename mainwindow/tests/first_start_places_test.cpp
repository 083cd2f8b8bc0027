// The first start on a screen of the size ctest gives (1920x1080, 1600x1000, 1366x768 or 1280x720,
// offscreen): the main window and every tool window open wholly on the screen, each at a place of
// its own, the main window at its design place, the help viewer in the screen's bottom right
// corner where that is free, the Assembler clear of the main window; the windows of the README's
// walkthroughs, opened in its order, each with its title and menu bars in sight.
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QtTest>

#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/window_manager.h"
#include "foundation/windows/window_place.h"
#include "foundation/windows/window_placement.h"
#include "foundation/windows/window_shows.h"
#include "mainwindow/main_window.h"
#include "tool_window_menus.h"

namespace corvanta {

class FirstStartPlacesTest : public QObject {
  Q_OBJECT
  TestSettings settings_;

 private slots:
  void initTestCase() {
    settings_.reset();
    keep_windows_on_screen();
  }

  void everyWindowOnTheScreenAtAPlaceOfItsOwn() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    qInfo() << "screen" << area;
    MainWindow main_window;
    window_registry().main_window = &main_window;
    main_window.show();
    for (const char* item : tool_window_items) main_window.findChild<QAction*>(QString::fromLatin1(item))->trigger();
    QCoreApplication::processEvents();

    QSet<std::pair<int, int>> corners;
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) continue;
      ++windows;
      const QRect frame = window->frameGeometry();
      QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                    .arg(window->objectName())
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(frame.width())
                                                    .arg(frame.height())));
      corners.insert({frame.x(), frame.y()});
    }
    QVERIFY(windows >= 20);
    QCOMPARE(corners.size(), windows);
    // At the design places, give or take the frame the window manager adds after placing.
    const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 40; };
    QVERIFY(near(main_window.frameGeometry().topLeft(), area.topLeft() + *design_offset(1)));
    // The help viewer stands in the bottom right corner where no other window does.
    QWidget* help = window_registry().window(67);
    QVERIFY(help);
    const QRect help_corner = first_frame(67, help->frameGeometry().size(), area, {});
    bool corner_taken = false;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window != help && window->isVisible() && window->frameGeometry().intersects(help_corner)) corner_taken = true;
    if (!corner_taken) QVERIFY(near(help->frameGeometry().bottomRight(), area.bottomRight() + *design_offset(67)));
    // The main window comes forward at every program load: the Assembler is not under it.
    QWidget* assembler = window_registry().window(17);
    QVERIFY(assembler);
    QVERIFY(!assembler->frameGeometry().intersects(main_window.frameGeometry()));
    unload_all_windows();
  }

  // Assembler, I/O Ports Editor, BASIC Compiler, Input/Output Terminal, Watch Variables: on a
  // 1920x1080 screen there is room for each beside the others, so none covers the title or menu
  // bar of one opened before it, or the main window's.
  void theWalkthroughsWindowsLeaveEachOthersBarsInSight() {
    settings_.reset();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.width() < 1920 || area.height() < 1040) QSKIP("too small a screen to hold them apart");
    MainWindow main_window;
    window_registry().main_window = &main_window;
    main_window.show();
    QList<QWidget*> opened{&main_window};
    for (const char* item : {"menuassembler", "menuio", "menucompiler", "menuioterm2", "menuwatch"}) {
      main_window.findChild<QAction*>(QString::fromLatin1(item))->trigger();
      QCoreApplication::processEvents();
      QWidget* window = QApplication::activeWindow();
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !opened.contains(top) && is_user_window(top)) window = top;
      QVERIFY2(window && !opened.contains(window), item);
      const QRect frame = window->frameGeometry();
      for (QWidget* earlier : opened) {
        const int menu = earlier->findChild<QMenuBar*>() ? earlier->findChild<QMenuBar*>()->height() : 0;
        const QRect outer = earlier->frameGeometry();
        const QRect bars(outer.topLeft(), QSize(outer.width(), earlier->geometry().top() - outer.top() + menu));
        QVERIFY2(
            !frame.intersects(bars),
            qPrintable(QStringLiteral("%1 covers the bars of %2").arg(window->objectName(), earlier->objectName())));
      }
      opened << window;
    }
    unload_all_windows();
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::FirstStartPlacesTest)
#include "first_start_places_test.moc"
