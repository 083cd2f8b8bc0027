// The Options menu of the main window: marks after a first start, commands refused or taken
// during a run, and the number entries with their notices.
#include <QTest>

#include "engine/bus.h"
#include "foundation/windows/startup.h"
#include "main_window_fixture.h"
#include "mainwindow/main_window.h"

namespace corvanta {

// Drives the Options menu by triggering its actions on a real MainWindow and then compares the
// settings store, the menu marks and the machine. A stored value that a test wants the window to
// start with is saved before the window is built. Answers to dialogs are queued with
// expect_dialogs before the trigger, and the texts that appeared are read back from shown_. A run
// is imitated by setting sim_running by hand, so tests with that flag check the menu's rules and
// not execution.
class OptionCommandsTest : public QObject, public MainWindowFixture {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and each data row, so settings stored by one do
  // not reach the next.
  void init() { reset_settings(); }

  void aFirstStartChecksExactlyTheItemsThatDefaultToOn() {
    store().delete_all_settings();
    MainWindow w;
    const QStringList checked{"menuhaltstopssimulation",
                              "menuffpowerondefaults",
                              "menurefreshmemoryeditor",
                              "menuascii",
                              "menurefreshbreakpointsmanager",
                              "menusavepositions",
                              "menuinprompt",
                              "menuontop",
                              "menutracking"};
    // Walking the toggle table instead of the list checks both directions: a toggle added with a
    // default of on fails here until its object name joins the list.
    for (const OptionToggle& toggle : option_toggles) {
      const QAction* action = w.menus().options.*toggle.item;
      QVERIFY2(action->isChecked() == checked.contains(action->objectName()), qPrintable(action->objectName()));
    }
    QCOMPARE(store().get_setting(QStringLiteral("Clock Frequency"), QString()), QStringLiteral("4"));
    QCOMPARE(store().get_setting(QStringLiteral("Save Always On Top"), QString()), QStringLiteral("1"));
  }

  void aFirstStartWritesEverySimulatorSettingBack() {
    store().delete_all_settings();
    MainWindow w;
    const QString stored = store().dump_settings();
    // The dump is searched for the name with a tab on both sides. Without the tabs, "Last Path 2"
    // would also satisfy "Last Path", and "Simulation Rate Slow Delay" would satisfy "Simulation
    // Rate".
    for (const char* name : {"Last Path",
                             "Last Path 2",
                             "Enable Logging New",
                             "HALT Stops Simulation New",
                             "Infinite Loop Stop New",
                             "FF Power On Defaults",
                             "Refresh Memory Editor New",
                             "Show ASCII Characters",
                             "Refresh Breakpoints Manager New",
                             "Save Positions",
                             "Enable Unofficial Instructions",
                             "Prompt Before IN New",
                             "Log IN And OUT New",
                             "Show Confirmations",
                             "Save Always On Top",
                             "Run To Next BASIC Statement Simulation Rate",
                             "Basic Program Tracking",
                             "Basic Program Tracking Mode",
                             "Display Relative Branch Hex Argument",
                             "Clock Frequency",
                             "Starting Address",
                             "Offset Address For OBJ Files Loading",
                             "Simulation Rate",
                             "Simulation Rate Slow Delay",
                             "Simulation Rate Normal Delay",
                             "Simulation Rate Fast Delay",
                             "Arrange Mode"})
      QVERIFY2(stored.contains(QLatin1Char('\t') + QLatin1String(name) + QLatin1Char('\t')), name);
    QVERIFY(item(w, "menuspeed4")->isChecked());
  }

  void aFirstStartPointsTheSourceFolderAtTheDataFolder() {
    store().delete_all_settings();
    const QString saved = app_state().data_folder;
    // app_state outlives the test, so the folder is replaced only while the window in the inner
    // block exists and is put back before the checks, which return from the function when they
    // fail.
    app_state().data_folder = QStringLiteral("/data/folder/");
    { MainWindow w; }
    app_state().data_folder = saved;
    QCOMPARE(store().get_setting(QStringLiteral("Last Path"), QString()), QStringLiteral("/data/folder/"));
    QCOMPARE(store().get_setting(QStringLiteral("Last Path 2"), QString()), QStringLiteral("/data/folder/"));
  }

  void theInOutLoggingItemSwitchesThePortLogOn() {
    QTemporaryDir folder;
    MainWindow w;
    Machine& m = w.context().machine;
    // The trailing slash is supplied here, and the log then appears as io.txt directly in the
    // temporary folder. The path is set before the item is triggered so that the log goes there.
    m.devices.last_path = (folder.path() + QLatin1Char('/')).toStdString();
    item(w, "menuinlog")->trigger();
    QVERIFY(item(w, "menuinlog")->isChecked());
    // Writing to the port directly is enough to create the log; no program has to run.
    writeio(m, 0x10, 0x55);
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("io.txt"))));
    item(w, "menuinlog")->trigger();
    QVERIFY(!m.devices.log_in_out);
  }

  // Rates are numbered 1 to 6. A stored 7 is not clamped to the nearest rate, it just leaves all
  // six items unchecked.
  void aStoredRateOutOfRangeChecksNoRate() {
    store().save_setting(QStringLiteral("Simulation Rate"), QStringLiteral("7"));
    MainWindow w;
    for (int rate = 1; rate <= 6; ++rate) QVERIFY(!w.menus().menuspeed[rate]->isChecked());
  }

  void duringARunLoggingIsRefusedWhileHaltStopsChangesAtOnce() {
    store().save_setting(QStringLiteral("Show Confirmations"), QStringLiteral("ON"));
    MainWindow w;
    w.context().run.sim_running = true;
    // One answer is queued for two triggers: only the logging item raises a notice, while the HALT
    // item takes effect silently.
    expect_dialogs({"ok"});
    item(w, "menuenablelogging")->trigger();
    item(w, "menuhaltstopssimulation")->trigger();
    w.context().run.sim_running = false;
    QCOMPARE(*shown_, QStringList{"Please stop the simulation first."});
    QVERIFY(!item(w, "menuenablelogging")->isChecked());
    // The fallback 9 differs from the expected 0, so these checks pass only if a 0 was really
    // stored.
    QCOMPARE(store().get_setting_num(QStringLiteral("Enable Logging New"), 9), 0);
    QCOMPARE(store().get_setting_num(QStringLiteral("HALT Stops Simulation New"), 9), 0);
    QVERIFY(!w.context().machine.settings.halt_stops);
  }

  // The option starts on, so the first trigger turns it off. The register changes with each
  // trigger, 0 and then FFh, which shows that the machine is reset at once and not at the next
  // start.
  void ffPowerOnDefaultsResetsTheMachineWithTheNewSetting() {
    MainWindow w;
    item(w, "menuffpowerondefaults")->trigger();
    QCOMPARE(store().get_setting(QStringLiteral("FF Power On Defaults"), QString()), QStringLiteral("OFF"));
    QCOMPARE(w.context().machine.reg_a, uint8_t{0});
    item(w, "menuffpowerondefaults")->trigger();
    QCOMPARE(w.context().machine.reg_a, uint8_t{0xFF});
  }

  // An empty answer stands for Cancel: the address stays 0 and no notice follows, unlike text that
  // is not hexadecimal or has five digits.
  void startingAddressEntries_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("pc");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("12") << "12" << 0x12 << QStringList{};
    QTest::newRow("ab") << "ab" << 0xAB << QStringList{};
    QTest::newRow("XYZ") << "XYZ" << 0 << QStringList{"Wrong entry!"};
    QTest::newRow("five digits") << "12345" << 0 << QStringList{"Wrong entry!"};
    QTest::newRow("Cancel") << "" << 0 << QStringList{};
  }
  void startingAddressEntries() {
    QFETCH(QString, answer);
    QFETCH(int, pc);
    QFETCH(QStringList, notices);
    store().save_setting(QStringLiteral("Show Confirmations"), QStringLiteral("ON"));
    MainWindow w;
    // The prompt takes the first answer and each expected notice takes one "ok".
    expect_dialogs(QStringList{answer} + QStringList(notices.size(), "ok"));
    item(w, "menuaddress")->trigger();
    QCOMPARE(shown_->mid(1), notices);
    QCOMPARE(shown_->front(), QStringLiteral("Enter new starting address for the simulation [0000-FFFF]:"));
    QCOMPARE(int{w.context().machine.reg_pc}, pc);
    // Entries are read as hexadecimal but stored in decimal: "12" becomes 12h and is kept as "18".
    QCOMPARE(store().get_setting(QStringLiteral("Starting Address"), QString()), QString::number(pc));
  }

  // 2000 is the highest value taken. Cancel is refused with the range notice just like 0, whereas
  // the starting address entry accepts Cancel silently.
  void ultimateIntervalEntries_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("refused");
    QTest::newRow("2000") << "2000"
                          << "2000" << false;
    QTest::newRow("2001") << "2001"
                          << "500" << true;
    QTest::newRow("0") << "0"
                       << "500" << true;
    QTest::newRow("Cancel") << ""
                            << "500" << true;
  }
  void ultimateIntervalEntries() {
    QFETCH(QString, answer);
    QFETCH(QString, stored);
    QFETCH(bool, refused);
    store().save_setting(QStringLiteral("Show Confirmations"), QStringLiteral("ON"));
    MainWindow w;
    expect_dialogs(refused ? QStringList{answer, "ok"} : QStringList{answer});
    item(w, "menuultimaterefresh")->trigger();
    QCOMPARE(store().get_setting(QStringLiteral("Ultimate Timer"), QStringLiteral("500")), stored);
    // A refusal shows two dialogs, the prompt and then the range notice; an accepted entry shows
    // the prompt alone.
    QCOMPARE(shown_->size() == 2 && shown_->last() == QStringLiteral("Allowed range 1-2000."), refused);
  }

  void clockEntriesStoreTheTextAndTheEngineUsesIt() {
    store().save_setting(QStringLiteral("Show Confirmations"), QStringLiteral("ON"));
    MainWindow w;
    // The first trigger uses "0.25MHz", the second uses "120.5" and the "ok" for its notice, and
    // the third uses the empty answer. The range notice is therefore the third dialog, at index 2.
    expect_dialogs({"0.25MHz", "120.5", "ok", ""});
    item(w, "menuclock")->trigger();
    QCOMPARE(store().get_setting(QStringLiteral("Clock Frequency"), QString()), QStringLiteral(".25"));
    QCOMPARE(w.context().machine.settings.clock_mhz, 0.25f);
    item(w, "menuclock")->trigger();
    item(w, "menuclock")->trigger();
    QCOMPARE(shown_->at(2), QStringLiteral("Allowed range 0.01-120MHz."));
    QCOMPARE(w.context().machine.settings.clock_mhz, 0.25f);
  }

  // The offset is accepted while a run is on, where the logging item is refused. "8000" is read as
  // hexadecimal, and the loader and the settings store both receive 8000h.
  void offsetEntrySetsWhereObjectFilesLoad() {
    MainWindow w;
    w.context().run.sim_running = true;
    expect_dialogs({"8000"});
    item(w, "menuoffset")->trigger();
    w.context().run.sim_running = false;
    QCOMPARE(w.loader().obj_offset, 0x8000);
    QCOMPARE(store().get_setting_num(QStringLiteral("Offset Address For OBJ Files Loading"), 0), 0x8000);
  }

  void infoMessageFramesClampAndZeroSkipsTheModeQuestion() {
    MainWindow w;
    // The duration 25 is cut to 10 and the mode -3 is raised to 1.
    expect_dialogs({"25", "-3"});
    item(w, "menuconfirmframes")->trigger();
    QCOMPARE(store().get_setting_num(QStringLiteral("Messages Duration"), 0), 10);
    QCOMPARE(store().get_setting_num(QStringLiteral("Messages Mode"), 0), 1);
    expect_dialogs({"0"});
    item(w, "menuconfirmframes")->trigger();
    // shown_ keeps growing across both calls of expect_dialogs: two dialogs from the first trigger
    // and one from the second, as 0 skips the mode question. The stored duration stays 10.
    QCOMPARE(shown_->size(), 3);
    QCOMPARE(store().get_setting_num(QStringLiteral("Messages Duration"), 0), 10);
  }

  void registersArrangeInAColumnOrInPairs() {
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Pending events are processed first so that a changed layout has taken effect, and positions
    // are mapped to the window so that labels with different parents can be compared.
    const auto at = [&w](const char* name) {
      QApplication::processEvents();
      return w.panel().label(QString::fromLatin1(name))->mapTo(&w, QPoint(0, 0));
    };
    QCOMPARE(at("qb").x(), at("qc").x());
    QVERIFY(at("qc").y() > at("qb").y());
    item(w, "menuarrange")->trigger();
    QCOMPARE(store().get_setting(QStringLiteral("Arrange Mode"), QString()), QStringLiteral("1"));
    QCOMPARE(at("qqb").y(), at("qqc").y());
    QVERIFY(at("qqc").x() > at("qqb").x());
    QVERIFY(at("qd").y() > at("qb").y());
    item(w, "menuarrange")->trigger();
    QCOMPARE(store().get_setting(QStringLiteral("Arrange Mode"), QString()), QStringLiteral("0"));
    QCOMPARE(at("qb").x(), at("qc").x());
  }

  // The results fit 1 minus the stored value: 2 becomes -1 and then 2 again, just as 0 and 1 swap.
  // Neither value names an arrangement, so the labels stay in the column.
  void anUnknownArrangementMovesNothing() {
    store().save_setting(QStringLiteral("Arrange Mode"), QStringLiteral("2"));
    MainWindow w;
    item(w, "menuarrange")->trigger();
    QCOMPARE(store().get_setting(QStringLiteral("Arrange Mode"), QString()), QStringLiteral("-1"));
    item(w, "menuarrange")->trigger();
    QCOMPARE(store().get_setting(QStringLiteral("Arrange Mode"), QString()), QStringLiteral("2"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.panel().label(QStringLiteral("qb"))->x(), w.panel().label(QStringLiteral("qc"))->x());
  }

  void basicTrackingShowsNextBasicStatementOnlyWithAMapDuringARun() {
    // Tracking is on by default, so it is stored as off first; otherwise the first trigger would
    // switch it off.
    store().save_setting_num(QStringLiteral("Basic Program Tracking"), 0);
    MainWindow w;
    w.show();
    w.context().run.sim_running = true;
    w.context().run.basic_map_ready = true;
    item(w, "menutracking")->trigger();
    QVERIFY(item(w, "menustep3")->isVisible());
    QVERIFY(item(w, "menustep4")->isEnabled());
    // Turning tracking off hides one item but only disables the other, even though the run and the
    // map are still there.
    w.menutracking_Click();
    QVERIFY(!item(w, "menustep3")->isVisible());
    QVERIFY(!item(w, "menustep4")->isEnabled());
    QCOMPARE(store().get_setting_num(QStringLiteral("Basic Program Tracking"), 9), 0);
    w.context().run.sim_running = false;
  }
};

}  // namespace corvanta

// Creates the QApplication that the windows need and runs the private slots. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(corvanta::OptionCommandsTest)
#include "option_commands_test.moc"
