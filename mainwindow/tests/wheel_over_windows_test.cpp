// The mouse wheel over the memory table, the Breakpoints Manager's listing and the shortcut
// command list, in windows opened from the main window's menus: active, or behind another window.
#include <QCheckBox>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "debugging/breakpoints_manager.h"
#include "debugging/listing_rows_widget.h"
#include "foundation/windows/click_label.h"
#include "foundation/windows/tests/modal_driver.h"
#include "main_window_fixture.h"
#include "mainwindow/main_window.h"
#include "peripherals/memory_editor.h"
#include "peripherals/table_text.h"
#include "program_folder.h"
#include "services/shortcuts_config_dialog.h"

namespace corvanta {

namespace {

// As Qt delivers a turn of one notch towards the user: to the widget under the pointer at the
// centre of `over`, then to each parent in turn while the event is left unhandled.
void turn_towards_the_user(QWidget* over) {
  QPoint at = over->rect().center();
  QWidget* target = over->childAt(at) ? over->childAt(at) : over;
  at = target->mapFrom(over, at);
  while (target) {
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    if (event.isAccepted() || target->isWindow()) return;
    at += target->pos();
    target = target->parentWidget();
  }
}

}  // namespace

class WheelOverWindowsTest : public QObject, public MainWindowFixture, public ProgramFolder {
  Q_OBJECT
 public:
  WheelOverWindowsTest() : ProgramFolder(settings_.path(QStringLiteral("files"))) {}

 private slots:
  void init() {
    reset_settings();
    store().save_setting_num(QStringLiteral("Mouse Wheel Enabled"), 1);
  }

  // Qt activates the window the menu opened before it deactivates the main window, whose
  // deactivation then took the new window's hook: the wheel did nothing over the memory table
  // or the listing. Behind another window, where the window manager may leave a window it
  // raised, the wheel scrolls where the pointer is all the same.
  void theWheelScrollsTheMemoryTableAndTheListingUnderThePointer_data() {
    QTest::addColumn<bool>("behind");
    QTest::newRow("opened from the menu") << false;
    QTest::newRow("behind the main window") << true;
  }

  void theWheelScrollsTheMemoryTableAndTheListingUnderThePointer() {
    QFETCH(bool, behind);
    MainWindow w;
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The window the menu opened, active, then behind the active main window when asked.
    const auto settle = [&](QWidget* window) {
      QVERIFY(window);
      QVERIFY(QTest::qWaitForWindowActive(window));
      if (!behind) return;
      w.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&w));
    };

    item(w, "menueditor")->trigger();
    MemoryEditor* editor = w.peripheral_windows().memory_editor(0);
    settle(editor);
    turn_towards_the_user(editor->tabla);
    QCOMPARE(editor->VScroll1->value(), 3);

    const QByteArray code(60, '\x7F');  // LD A,A: a listing longer than the rows
    const QString path = write(QStringLiteral("nops.obj"), code);
    w.set_file_chooser([path](QWidget*, const FileDialogRequest&) { return FileChoice{path, 1}; });
    expect_dialogs({"ok"});
    item(w, "menuload")->trigger();
    item(w, "menubreak")->trigger();
    BreakpointsManager* manager = w.debug_link().breakpoints_manager();
    settle(manager);
    if (manager->Check2->isChecked()) manager->Check2->click();  // Hold PC In Focus off
    const int32_t first = manager->view().first_line;
    turn_towards_the_user(manager->linija);
    QCOMPARE(manager->view().first_line, first + 3);
    unload_all_windows();
  }

  // The modal configuration window is activated before the main window is deactivated, too.
  void theWheelScrollsTheShortcutCommandList() {
    MainWindow w;
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    int scrolled = -1;
    when_modal_shows([&scrolled](QWidget* dialog) {
      auto* config = qobject_cast<ShortcutsConfigDialog*>(dialog);
      QVERIFY(QTest::qWaitForWindowActive(config));
      const int before = config->skrol_sel->value();
      turn_towards_the_user(config->lab_sel[5]);
      scrolled = config->skrol_sel->value() - before;
      config->close();
    });
    item(w, "menushortcuts")->trigger();
    QCOMPARE(scrolled, 2);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::WheelOverWindowsTest)
#include "wheel_over_windows_test.moc"
