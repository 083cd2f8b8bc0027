// The first start on a screen of the size ctest gives (1920x1080, 1600x1000, 1366x768 or 1280x720,
// offscreen): the main window and every tool window open wholly on the screen, each at a place of
// its own, the main window at its design place, the help viewer in the screen's bottom right
// corner where that is free, the Assembler clear of the main window; the windows of the README's
// walkthroughs, opened in its order, each with its title and menu bars in sight.
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QTest>

#include "foundation/settings_store.h"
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

 private:
  // A first start: no window left open by the test before, no place stored.
  void close_every_window() {
    for (QWidget* window : QApplication::topLevelWidgets()) window->close();
    QCoreApplication::processEvents();
    settings_.reset();
  }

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
    QVERIFY(near(main_window.frameGeometry().topLeft(), area.topLeft() + *design_offset(ToolWindow::main_window)));
    // The help viewer stands in the bottom right corner where no other window does.
    QWidget* help = window_registry().window(ToolWindow::help_viewer);
    QVERIFY(help);
    const QRect help_corner = first_frame(ToolWindow::help_viewer, help->frameGeometry().size(), area, {});
    bool corner_taken = false;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window != help && window->isVisible() && window->frameGeometry().intersects(help_corner)) corner_taken = true;
    if (!corner_taken)
      QVERIFY(near(help->frameGeometry().bottomRight(), area.bottomRight() + *design_offset(ToolWindow::help_viewer)));
    // The main window comes forward at every program load: the Assembler is not under it.
    QWidget* assembler = window_registry().window(ToolWindow::assembler);
    QVERIFY(assembler);
    QVERIFY(!assembler->frameGeometry().intersects(main_window.frameGeometry()));
    unload_all_windows();
  }

  // The shortcuts panel and the maker's button make the main window taller before it shows: the
  // first places of the windows opened next are chosen beside its real frame.
  void firstPlacesKeepClearOfTheGrownMainWindow_data() {
    QTest::addColumn<int>("panel_lines");
    QTest::addColumn<bool>("maker_button");
    QTest::newRow("three panel lines") << 3 << false;
    QTest::newRow("the maker's button") << 0 << true;
    QTest::newRow("both") << 3 << true;
  }

  void firstPlacesKeepClearOfTheGrownMainWindow() {
    QFETCH(int, panel_lines);
    QFETCH(bool, maker_button);
    close_every_window();
    SettingsStore& store = SettingsStore::instance();
    store.save_setting_num(QStringLiteral("Shortcut Frame Lines"), panel_lines);
    for (int line = 1; line <= 3; ++line)
      store.save_setting_num(QStringLiteral("Shortcut Frame Line%1 0").arg(line), 4);
    MainWindow main_window;
    window_registry().main_window = &main_window;
    if (maker_button) main_window.cmd_quillmoor_panel->show();
    main_window.show();
    QCoreApplication::processEvents();
    const QRect main_frame = main_window.frameGeometry();
    main_window.findChild<QAction*>(QStringLiteral("menuassembler"))->trigger();
    QCoreApplication::processEvents();
    QWidget* assembler = window_registry().window(ToolWindow::assembler);
    QVERIFY(assembler);
    QCOMPARE(main_window.frameGeometry(), main_frame);
    QVERIFY2(!assembler->frameGeometry().intersects(main_frame),
             qPrintable(QStringLiteral("main %1,%2 %3x%4, assembler at %5,%6")
                            .arg(main_frame.x())
                            .arg(main_frame.y())
                            .arg(main_frame.width())
                            .arg(main_frame.height())
                            .arg(assembler->frameGeometry().x())
                            .arg(assembler->frameGeometry().y())));
    unload_all_windows();
  }

  // Assembler, I/O Ports Editor, BASIC Compiler, Input/Output Terminal, Watch Variables: where
  // some spot on the screen (tried every 4 pixels) leaves the title and menu bars of the windows
  // opened before in sight, the main window's included, the new window's first place does too.
  void theWalkthroughsWindowsLeaveEachOthersBarsInSight() {
    close_every_window();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.width() < 1600 || area.height() < 1000) QSKIP("the walkthroughs are followed at 1600x1000 and up");
    MainWindow main_window;
    window_registry().main_window = &main_window;
    main_window.show();
    QList<QWidget*> opened{&main_window};
    QList<QRect> bars;
    const auto bars_of = [](const QWidget* window) {
      const int menu = window->findChild<QMenuBar*>() ? window->findChild<QMenuBar*>()->height() : 0;
      const QRect outer = window->frameGeometry();
      return QRect(outer.topLeft(), QSize(outer.width(), window->geometry().top() - outer.top() + menu));
    };
    const auto covers_bars = [&](const QRect& frame) {
      return std::any_of(bars.begin(), bars.end(), [&](const QRect& bar) { return frame.intersects(bar); });
    };
    bars << bars_of(&main_window);
    for (const char* item : {"menuassembler", "menuio", "menucompiler", "menuioterm2", "menuwatch"}) {
      main_window.findChild<QAction*>(QString::fromLatin1(item))->trigger();
      QCoreApplication::processEvents();
      QWidget* window = QApplication::activeWindow();
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !opened.contains(top) && is_user_window(top)) window = top;
      QVERIFY2(window && !opened.contains(window), item);
      const QRect frame = window->frameGeometry();
      bool free_place = false;
      for (int y = area.top(); !free_place && y + frame.height() <= area.bottom() + 1; y += 4)
        for (int x = area.left(); !free_place && x + frame.width() <= area.right() + 1; x += 4)
          free_place = !covers_bars(QRect(QPoint(x, y), frame.size())) &&
                       !main_window.frameGeometry().intersects(QRect(QPoint(x, y), QSize(frame.width(), 56)));
      if (free_place)
        QVERIFY2(!covers_bars(frame), qPrintable(QStringLiteral("%1 covers a bar").arg(window->objectName())));
      opened << window;
      bars << bars_of(window);
    }
    unload_all_windows();
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::FirstStartPlacesTest)
#include "first_start_places_test.moc"
