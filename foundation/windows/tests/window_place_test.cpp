// A window's stored place: kept in twips, restored on the screen, created when missing, and the
// "Always On Top" boxes.
#include <QCheckBox>
#include <QDialog>
#include <QScreen>
#include <QTest>

#include "foundation/windows/window_place.h"
#include "test_settings.h"

namespace corvanta {

class WindowPlaceTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  SettingsStore& store() { return settings_.store(); }

 private slots:
  void init() { settings_.reset(); }

  void placeIsKeptInTwipsAndRestored() {
    QWidget window;
    window.move(200, 100);
    window.resize(300, 150);
    save_window_place(&window, ToolWindow::assembler, true);
    QCOMPARE(store().get_setting("Window17 Left", ""), QString("3000"));
    QCOMPARE(store().get_setting("Window17 Top", ""), QString("1500"));
    QCOMPARE(store().get_setting("Window17 Width", ""), QString("4500"));
    QCOMPARE(store().get_setting("Window17 Height", ""), QString("2250"));
    QWidget reopened;
    reopened.resize(50, 50);
    restore_window_place(&reopened, ToolWindow::assembler, true);
    QCOMPARE(reopened.pos(), QPoint(200, 100));
    QCOMPARE(reopened.size(), QSize(300, 150));
  }

  void aWindowWithoutASizeKeepsOnlyItsPosition() {
    QWidget window;
    window.move(30, 60);
    window.resize(120, 80);
    save_window_place(&window, ToolWindow::peripheral_devices, false);
    QCOMPARE(store().get_setting("Window5 Width", "missing"), QString("missing"));
    QWidget reopened;
    reopened.resize(90, 40);
    restore_window_place(&reopened, ToolWindow::peripheral_devices, false);
    QCOMPARE(reopened.pos(), QPoint(30, 60));
    QCOMPARE(reopened.size(), QSize(90, 40));
  }

  // A maximized window stores the place it returns to, also when the window manager has not yet
  // restored it at the close, and opens there in the normal state.
  void aMaximizedWindowStoresItsNormalPlace() {
    for (const bool closing : {false, true}) {
      settings_.reset();
      QWidget window;
      window.setGeometry(120, 90, 300, 150);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      window.showMaximized();
      QTRY_VERIFY(window.width() > 300);
      if (closing) save_place_at_close(&window, ToolWindow::assembler, true);
      else save_window_place(&window, ToolWindow::assembler, true);
      QCOMPARE(window.isMaximized(), !closing);
      QWidget reopened;
      restore_window_place(&reopened, ToolWindow::assembler, true);
      QCOMPARE(reopened.geometry(), QRect(120, 90, 300, 150));
    }
  }

  void storedTextReadsByItsLeadingNumber() {
    store().save_setting("Window2 Left", "1500abc");
    store().save_setting("Window2 Top", "4500 rubbish");
    QWidget window;
    restore_window_place(&window, ToolWindow::memory_editor, false);
    QCOMPARE(window.pos(), QPoint(100, 300));
  }

  // A window without a stored place takes its first place, on the screen, and stores it.
  void aMissingPlaceIsCreatedFromTheFirstPlace() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(300, 200);
    restore_window_place(&window, ToolWindow::simulation_log_viewer, false);
    QVERIFY(screen.contains(window.geometry()));
    QCOMPARE(store().get_setting("Window26 Left", ""), QString::number(window.x() * 15));
    QCOMPARE(store().get_setting("Window26 Top", ""), QString::number(window.y() * 15));
    QWidget other;
    other.resize(300, 200);
    restore_window_place(&other, ToolWindow::memory_editor, false);
    QVERIFY(other.pos() != window.pos());
  }

  // Whenever a window shows: a dialog still opens centred by Qt, and a window the program never
  // placed takes a free step of the cascade instead of the screen's corner.
  void shownWindowsAreKeptOnTheScreenAndDialogsCentred() {
    keep_windows_on_screen();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog dialog;
    dialog.resize(300, 100);
    dialog.show();
    QCoreApplication::processEvents();
    QVERIFY(qAbs(dialog.geometry().center().x() - screen.center().x()) <= 2);
    QWidget plain;
    plain.resize(200, 100);
    plain.show();
    QCoreApplication::processEvents();
    QVERIFY(screen.contains(plain.frameGeometry()));
    QVERIFY(plain.frameGeometry().topLeft() != screen.topLeft());
  }

  // A stored place off every screen, or reaching past its edge, comes back wholly onto it.
  void aPlaceOffTheScreenComesBack() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    store().save_setting("Window20 Left", "150000");
    store().save_setting("Window20 Top", "-9000");
    QWidget window;
    window.resize(300, 200);
    restore_window_place(&window, ToolWindow::io_ports_editor, false);
    QVERIFY(screen.contains(window.geometry()));
    QVERIFY(window.geometry().right() > screen.right() - 20);
  }

  void onTopBoxesAreRestoredBySetting_data() {
    QTest::addColumn<ToolWindow>("window");
    QTest::addColumn<int>("save_always_on_top");
    QTest::addColumn<bool>("restores");
    QTest::addColumn<bool>("default_on_top");
    QTest::newRow("memory editor, not saved") << ToolWindow::memory_editor << 0 << false << false;
    QTest::newRow("memory editor, saved") << ToolWindow::memory_editor << 1 << true << false;
    QTest::newRow("help viewer always") << ToolWindow::help_viewer << 0 << true << true;
    QTest::newRow("quick basic editor always") << ToolWindow::quick_basic_editor << 0 << true << false;
    QTest::newRow("quick assembler editor always") << ToolWindow::quick_assembler_editor << 0 << true << false;
  }

  void onTopBoxesAreRestoredBySetting() {
    QFETCH(ToolWindow, window);
    QFETCH(int, save_always_on_top);
    QFETCH(bool, restores);
    QFETCH(bool, default_on_top);
    QCOMPARE(restores_on_top(window, save_always_on_top), restores);
    QCOMPARE(stored_on_top(window), default_on_top);
  }

  // The tool windows, the help viewer and the quick editors read their boxes one way: the number
  // the stored text begins with, rounded, is on unless it is 0.
  void everyWindowReadsItsBoxTheSameWay_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("text after the number") << "1 x" << true;
    QTest::newRow("blanks before it") << "  1" << true;
    QTest::newRow("another number") << "2" << true;
    QTest::newRow("rounded to 0") << "0.4" << false;
    QTest::newRow("no number") << "on" << false;
  }
  void everyWindowReadsItsBoxTheSameWay() {
    QFETCH(QString, stored);
    QFETCH(bool, on);
    for (ToolWindow window : {ToolWindow::memory_editor, ToolWindow::help_viewer, ToolWindow::quick_basic_editor,
                              ToolWindow::quick_assembler_editor}) {
      store().save_setting(QStringLiteral("On Top %1").arg(window_number_of(window)), stored);
      QCOMPARE(stored_on_top(window, store()), on);
    }
  }

  void clickingTheBoxMovesTheWindowAndStoresIt() {
    WindowRegistry registry;
    QWidget window;
    auto* box = new QCheckBox("Always On Top", &window);
    box->setObjectName("Check1");
    registry.opened(ToolWindow::breakpoints_manager, &window);
    box->setChecked(true);
    on_top_box_clicked(&window, ToolWindow::breakpoints_manager, true, registry);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(stored_on_top(ToolWindow::breakpoints_manager));
    box->setChecked(false);
    on_top_box_clicked(&window, ToolWindow::breakpoints_manager, false, registry);
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(store().get_setting("On Top 8", ""), QString("0"));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::WindowPlaceTest)
#include "window_place_test.moc"
