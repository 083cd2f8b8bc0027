// The main window itself: caption, scale, place, menus, the register panel, the run commands
// from the menus and the NMI, INT and RESET buttons, and closing.
#include "mainwindow/main_window.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "foundation/settings_store.h"
#include "foundation/windows/dialog_context.h"
#include "foundation/windows/input_box_window.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/resize_windows_dialog.h"
#include "foundation/windows/tests/focus_mark.h"
#include "foundation/windows/tests/modal_driver.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/window_manager.h"

namespace corvanta {

// Drives a real main window through its menu items, buttons and public methods, then checks the
// register panel, the machine behind context() and the stored settings. Every test and window
// shares one settings store, whose file lies in a temporary folder, so init empties it first and a
// test saves its own values before it makes the window that has to read them. A command that shows
// a dialog returns only once the dialog is answered, so the answer is set up before the command is
// given. Closing ends later, from the event loop, and is therefore waited for with QTRY_VERIFY.
class MainWindowTest : public QObject {
  Q_OBJECT
 public:
  // Members are built before the constructor body, so dir_ already names an existing folder here.
  // The variable is set before init first asks for the store.
  MainWindowTest() { qputenv("CORVANTA_SETTINGS_FILE", dir_.filePath(QStringLiteral("settings.ini")).toUtf8()); }

 private:
  QTemporaryDir dir_;
  // The store the windows read as well: a value saved here before a window is made is what that
  // window starts with.
  SettingsStore& store() { return SettingsStore::instance(); }
  // Finds a menu item by its object name, not its caption. findChild gives null for an unknown
  // name, and the callers use the result unchecked, so a renamed item has to be renamed here too.
  static QAction* item(MainWindow& w, const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); }
  static QString shown(MainWindow& w, const char* label) { return w.panel().label(QString::fromLatin1(label))->text(); }
  // Starts a run and only then writes the interrupt flip-flop and the mode straight into the
  // machine, so no EI or IM instruction has to stand in memory. At the stored rate 1 nothing is
  // executed by the start itself. The reference points into the window and is good only as long as
  // the window lives.
  static Machine& run_with_interrupts_on(MainWindow& w, uint8_t mode) {
    w.show();
    item(w, "menustart")->trigger();
    Machine& m = w.context().machine;
    m.iff1 = 1;
    m.interrupt_mode = mode;
    return m;
  }

 private slots:
  // QTest calls this before each test and each data row. The file is removed first, as the values
  // saved next would otherwise go with it. Rate 1 makes a started run wait for step commands,
  // which the tests counting single instructions rely on.
  void init() {
    QFile::remove(store().file_path());
    store().save_setting(QStringLiteral("Simulation Rate"), QStringLiteral("1"));
    store().save_setting(QStringLiteral("Last Path"), dir_.path() + QStringLiteral("/"));
  }

  void opensCaptionedWithTheProductName() {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Quillmoor Corvanta"));
    QVERIFY(item(window, "menuabout")->text().startsWith(QStringLiteral("About Quillmoor")));
  }

  void scalesThePanelByTheMainWindowPercentage() {
    // The temporary window is gone at the end of this statement, before the scale is stored, so it
    // gives the font at the default scale. If that were 8 points, the window made after the save
    // would have to show 12.
    const qreal unscaled = MainWindow().centralWidget()->font().pointSizeF();
    store().save_setting_num(QStringLiteral("Scale 1"), 150);
    MainWindow window;
    QCOMPARE(window.centralWidget()->font().pointSizeF(), unscaled * 1.5);
  }

  // Resize Windows rescales the main window as a whole at once: the panel's font and with it
  // the window; back at 100 % it returns to its first size.
  void resizeWindowsScalesTheMainWindowAtOnce() {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The dialog reaches the window through the registry, so the window is entered by hand here
    // and taken out at the end, before it goes out of scope.
    window_registry().main_window = &window;
    const qreal font = window.centralWidget()->font().pointSizeF();
    const QSize size = window.size();
    const int label_height = window.program_label().height();
    // Each call makes a fresh dialog, sets the slider at index 0, which stands for the main
    // window, and applies it with Command2.
    auto apply = [&window](int percent) {
      ResizeWindowsDialog tool(window_registry());
      tool.sld_form[0]->setValue(percent);
      QTest::mouseClick(tool.Command2, Qt::LeftButton);
    };
    apply(150);
    QCOMPARE(window.centralWidget()->font().pointSizeF(), font * 1.5);
    // The window has to grow clearly, but not by exactly half, since only the font is held to the
    // exact factor. The label's upper limit tells one scaling from two: scaled once it stands near
    // 1.5 times its height, scaled twice it would reach 2.25 times, above the 1.8 allowed.
    QVERIFY(window.height() > size.height() * 1.15);
    QVERIFY(window.width() > size.width() * 1.15);
    QVERIFY(window.program_label().height() < label_height * 1.8);
    apply(100);
    QCOMPARE(window.centralWidget()->font().pointSizeF(), font);
    QCOMPARE(window.size(), size);
    window_registry().main_window = nullptr;
  }

  // The interrupt mode is captioned "IM"; each flag row stands by its bit number, 7 for S
  // down to 0 for C, in both flag frames.
  void registerPanelCaptionsTheModeAndNumbersTheFlagBits() {
    MainWindow window;
    QCOMPARE(window.panel().caption_of(QStringLiteral("qimode"))->text(), QStringLiteral("IM"));
    // The headings b0 to b15 run through both frames in one sequence, and the remainder starts the
    // count again at the second: b0 gives 7, b7 gives 0, b8 gives 7 and b15 gives 0.
    for (int i = 0; i < 16; ++i) {
      auto* heading = window.panel().findChild<QLabel*>(QStringLiteral("b%1").arg(i));
      QVERIFY(heading);
      QCOMPARE(heading->text(), QString::number(7 - i % 8));
    }
    auto* s_heading = window.panel().findChild<QLabel*>(QStringLiteral("b0"));
    auto* c_heading = window.panel().findChild<QLabel*>(QStringLiteral("b7"));
    // The right number alone would not show that a heading stands in the right frame, so its
    // parent is compared with that of the flag's value label.
    QVERIFY(s_heading->parentWidget() == window.panel().label(QStringLiteral("qfs"))->parentWidget());
    QVERIFY(c_heading->parentWidget() == window.panel().label(QStringLiteral("qfc"))->parentWidget());
  }

  // Places are stored in twips, 15 to the pixel: 600 / 15 = 40 and 3000 / 15 = 200. The second
  // value carries a unit after the number, which must not keep the number from being read.
  void takesItsStoredPlaceInTwips() {
    store().save_setting(QStringLiteral("Window1 Left"), QStringLiteral("600"));
    store().save_setting(QStringLiteral("Window1 Top"), QStringLiteral("3000 twips"));
    MainWindow window;
    QCOMPARE(window.pos(), QPoint(40, 200));
  }

  void menusHoldEveryItemAndOnlyTheRunCommandsAreLive() {
    MainWindow window;
    QStringList tops;
    // actions() also returns hidden entries, so STEP and Next Basic St. belong to the expected
    // list whether or not they are shown at the moment.
    for (QAction* a : window.menuBar()->actions()) tops << a->text();
    QCOMPARE(tops,
             (QStringList{"&File", "&Simulation", "&Rate", "&Tools", "&Options", "&Help", "STEP", "Next Basic St."}));
    for (const char* live : {"menustart",
                             "menuspeed1",
                             "menuspeed6",
                             "menuexit",
                             "menuassembler",
                             "menubreak",
                             "menulogviewer",
                             "menuload",
                             "menuclear",
                             "menusave",
                             "menureload",
                             "menuload2",
                             "menushowrecent",
                             "menuresize",
                             "menuenablelogging",
                             "menueditor",
                             "menuclock",
                             "menutracking",
                             "menuconfirmframes",
                             "menuautostart",
                             "menuregistry",
                             "menumainfont",
                             "menucolors",
                             "menueditorsetup",
                             "menuhelptopics",
                             "menubasiccompilerreferencemanual",
                             "menuexternalmodulesmanual",
                             "menushortcuts",
                             "menuupdates",
                             "menubugreport",
                             "menuabout"})
      QVERIFY2(item(window, live)->isEnabled(), live);
    QVERIFY(item(window, "menuwatch")->isEnabled());
    for (const char* idle : {"menustep", "menustop", "menustep4"}) QVERIFY2(!item(window, idle)->isEnabled(), idle);
    QVERIFY(!item(window, "menustep2")->isVisible());
    // Follows from the rate 1 that init stored.
    QVERIFY(item(window, "menuspeed1")->isChecked());
    QCOMPARE(item(window, "menuspeed4")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F4")));
  }

  void registerPanelShowsThePowerOnState_data() {
    // QTest turns the plain literals of the rows into QString, so the columns have to be declared
    // with that type.
    QTest::addColumn<QString>("ff");
    QTest::addColumn<QString>("byte");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("word");
    QTest::newRow("ON") << "ON"
                        << "FF"
                        << "1"
                        << "FFFF";
    QTest::newRow("OFF") << "OFF"
                         << "00"
                         << "0"
                         << "0000";
  }
  void registerPanelShowsThePowerOnState() {
    QFETCH(QString, ff);
    store().save_setting(QStringLiteral("FF Power On Defaults"), ff);
    // The address is stored in decimal and shown in hexadecimal: 4660 is 1234h, the value expected
    // in qpc below. It is the same in both rows, as the starting address does not depend on the
    // power-on default.
    store().save_setting(QStringLiteral("Starting Address"), QStringLiteral("4660"));
    MainWindow window;
    QFETCH(QString, byte);
    QFETCH(QString, flag);
    QFETCH(QString, word);
    for (const char* label : {"qa", "ql", "qqa", "qqh"}) QCOMPARE(shown(window, label), byte);
    for (const char* label : {"qfs", "qfc", "qqfz", "qqfn"}) QCOMPARE(shown(window, label), flag);
    for (const char* label : {"qix", "qiy", "qsp"}) QCOMPARE(shown(window, label), word);
    QCOMPARE(shown(window, "qpc"), QStringLiteral("1234"));
    for (const char* label : {"qi", "qr"}) QCOMPARE(shown(window, label), QStringLiteral("00"));
    QCOMPARE(shown(window, "qinst"), QStringLiteral("0"));
    QCOMPARE(shown(window, "qinstrukcija"), QString());
  }

  void startStepAndStopFromTheMenus() {
    MainWindow window;
    window.show();
    // The focus is asked for below, and focusWidget() gives a widget only while a window of the
    // program is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Written before the start, because the start already shows the instruction that comes next.
    window.context().machine.memory[0] = 0x3C;  // INC A
    item(window, "menustart")->trigger();
    QCOMPARE(QApplication::focusWidget(), window.Command3);
    QVERIFY2(shows_its_focus(window.Command3), "RESET takes the focus unseen");
    QVERIFY(!item(window, "menustart")->isEnabled());
    QVERIFY(item(window, "menustop")->isEnabled());
    QVERIFY(item(window, "menustep")->isEnabled());
    QVERIFY(item(window, "menustep2")->isVisible());
    QVERIFY(window.Command1->isEnabled());
    QVERIFY(!window.Command2->isEnabled());
    QVERIFY(window.Command3->isEnabled());
    QCOMPARE(shown(window, "qinstrukcijanext"), QStringLiteral("INC A"));
    item(window, "menustep2")->trigger();
    QCOMPARE(shown(window, "qinst"), QStringLiteral("1"));
    // A holds FF at power on, so INC A wraps it to 00. The changed value proves that the
    // instruction was executed and not just displayed.
    QCOMPARE(shown(window, "qa"), QStringLiteral("00"));
    QCOMPARE(shown(window, "qinstrukcija"), QStringLiteral("INC A"));
    item(window, "menustop")->trigger();
    QVERIFY(item(window, "menustart")->isEnabled());
    QVERIFY(!item(window, "menustep2")->isVisible());
    for (QPushButton* b : {window.Command1, window.Command2, window.Command3}) QVERIFY(!b->isEnabled());
  }

  void extremelyFastRunKeepsTheWindowResponsiveAndStops() {
    MainWindow window;
    window.show();
    Machine& m = window.context().machine;
    // The displacement FEh is -2 and counts from the address after the two-byte instruction: 2 - 2
    // = 0. The program never ends by itself, so only Stop can end the run.
    m.memory[0] = 0x18;  // JR to itself
    m.memory[1] = 0xFE;
    item(window, "menuspeed5")->trigger();
    item(window, "menustart")->trigger();
    // The count is looked at between rounds of the event loop, so this can pass only if the run
    // hands control back while it goes on.
    QTRY_VERIFY(m.instruction_count > 10);
    QVERIFY(window.context().run.sim_running);
    item(window, "menustop")->trigger();
    QTRY_VERIFY(!window.context().run.sim_running);
    QCOMPARE(shown(window, "qinst"), QString::number(m.instruction_count));
    QCOMPARE(store().get_setting(QStringLiteral("Simulation Rate"), QString()), QStringLiteral("5"));
  }

  void resetActsOnTheMouseButNotOnTheKeyboard() {
    MainWindow window;
    window.show();
    window.context().machine.memory[0] = 0x3C;
    item(window, "menustart")->trigger();
    item(window, "menustep")->trigger();
    QCOMPARE(shown(window, "qa"), QStringLiteral("00"));
    window.Command3->setFocus();
    // Space would click an ordinary focused button. The count staying at 1 shows that the key
    // caused no reset.
    QTest::keyClick(window.Command3, Qt::Key_Space);
    QCOMPARE(window.context().machine.instruction_count, 1);
    // The reset comes with the press, before any release, and with the right button too, which a
    // normal button click would ignore. The count falls from 1 to 0 and A goes from 00 back to FF.
    QTest::mousePress(window.Command3, Qt::RightButton);
    QCOMPARE(window.context().machine.instruction_count, 0);
    QCOMPARE(shown(window, "qa"), QStringLiteral("FF"));
    QTest::mouseRelease(window.Command3, Qt::RightButton);
    QCOMPARE(shown(window, "qinstrukcija"), QStringLiteral("RESET"));
    QVERIFY(!window.Command3->isEnabled());
    // After a reset the button is disabled for a moment and comes back by itself from the event
    // loop, so this is waited for and not checked at once.
    QTRY_VERIFY(window.Command3->isEnabled());
    QVERIFY(item(window, "menustep")->isEnabled());
  }

  void basicCompanionsOfTheLoadedProgramOfferNextBasicStatement() {
    const QString base = dir_.filePath(QStringLiteral("demo"));
    // These companions may stay empty: they only have to exist beside each other under the same
    // base name. The statement addresses come from the listing, which puts statement 1 at 0000 and
    // statement 2 at 0002.
    for (const char* ext : {".obj", ".bas", ".asm"}) {
      QFile file(base + QLatin1String(ext));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QFile listing(base + QStringLiteral(".lst"));
    QVERIFY(listing.open(QIODevice::WriteOnly));
    listing.write("0001   0000             ; 1:A = 1\r\n0002   0002             ; 2:B = 2\r\n");
    // Closed before the window reads it, so that the text is in the file and no longer in the
    // buffer.
    listing.close();
    store().save_setting(QStringLiteral("Auto Start Bas File"), base + QStringLiteral(".bas"));
    store().save_setting_num(QStringLiteral("Run To Next BASIC Statement Simulation Rate Info"), 1);
    store().save_setting_num(QStringLiteral("Run To Next BASIC Statement Simulation Rate"), 0);
    MainWindow window;
    window.show();
    window.loadbasicstepbystep(base + QStringLiteral(".obj"));
    QVERIFY(window.context().run.basic_map_ready);
    item(window, "menustart")->trigger();
    QVERIFY(item(window, "menustep3")->isVisible());
    QVERIFY(item(window, "menustep4")->isEnabled());
    item(window, "menustep3")->trigger();
    // The command runs at a rate of its own, here that of menuspeed3, and gives the earlier rate
    // back when the next statement is reached. The program counter then stands at 0002 after two
    // one-byte instructions, at 0000 and 0001.
    QVERIFY(item(window, "menuspeed3")->isChecked());
    QTRY_VERIFY(item(window, "menuspeed1")->isChecked());
    QCOMPARE(window.context().machine.reg_pc, 2);
    QCOMPARE(window.context().machine.instruction_count, 2);
  }

  void intInModeTwoAsksForTheVectorInTheInputBox() {
    MainWindow window;
    Machine& m = run_with_interrupts_on(window, 2);
    m.reg_i = 0x80;
    m.memory[0x8004] = 0x34;
    m.memory[0x8005] = 0x12;
    QStringList prompts;
    when_modal_shows([&prompts](QWidget* d) {
      auto* box = static_cast<InputBoxWindow*>(d);
      prompts << dialog_context().dialog_text;
      // An odd vector is refused and the question asked again with a changed prompt. The answer to
      // that second box is set up inside this handler, before control returns to the command that
      // opens it.
      box->txt_input->setText(QStringLiteral("5"));
      QTest::mouseClick(box->Command1, Qt::LeftButton);
      when_modal_shows([&prompts](QWidget* again) {
        auto* box = static_cast<InputBoxWindow*>(again);
        prompts << dialog_context().dialog_text;
        box->txt_input->setText(QStringLiteral("4"));
        QTest::mouseClick(box->Command1, Qt::LeftButton);
      });
    });
    window.run().raise_int();
    QCOMPARE(m.reg_pc, 0x1234);
    QCOMPARE(shown(window, "qinstrukcija"), QStringLiteral("INT"));
    QCOMPARE(prompts.size(), 2);
    QVERIFY(prompts[1].startsWith(QStringLiteral("Wrong entry.")));
  }

  void intQuestionCancelledLeavesTheMachineAlone() {
    MainWindow window;
    Machine& m = run_with_interrupts_on(window, 0);
    // Command2 cancels the box. An interrupt that was taken would have cleared iff1 and moved the
    // program counter, so the unchanged values below show that none was.
    when_modal_shows([](QWidget* d) { QTest::mouseClick(static_cast<InputBoxWindow*>(d)->Command2, Qt::LeftButton); });
    window.run().raise_int();
    QCOMPARE(m.reg_pc, 0);
    QCOMPARE(m.iff1, uint8_t{1});
    QCOMPARE(m.instruction_count, 0);
  }

  void summaryGoesToTheMessageBoxWhenConfirmationsAreOn() {
    store().save_setting(QStringLiteral("Show Confirmations"), QStringLiteral("ON"));
    MainWindow window;
    window.show();
    item(window, "menustart")->trigger();
    QString text;
    // Starts at -1 because 0 is the expected style: a box that never came up would otherwise pass
    // that check.
    int32_t style = -1;
    when_modal_shows([&text, &style](QWidget* d) {
      text = dialog_context().dialog_text;
      style = dialog_context().msgbox_style;
      QTest::mouseClick(static_cast<MessageBoxWindow*>(d)->Command1, Qt::LeftButton);
    });
    // Returns only after the box is answered, so the handler stands ready before it. No step was
    // made, hence the count of 0 in the text.
    item(window, "menustop")->trigger();
    QVERIFY(text.startsWith(QStringLiteral("Total number of executed instructions is 0.\r\n")));
    QCOMPARE(style, 0);
  }

  void menuLocksLeaveTheStepCommandsAlone() {
    MainWindow window;
    item(window, "menustart")->trigger();
    window.disable_main_menus();
    for (QMenu* menu : window.menus().top) QVERIFY(!menu->isEnabled());
    QVERIFY(item(window, "menustep2")->isEnabled());
    window.enable_main_menus();
    // The second unlock has no lock to match it and must leave the menus enabled.
    window.enable_main_menus();
    for (QMenu* menu : window.menus().top) QVERIFY(menu->isEnabled());
  }

  // The interrupt buttons are disabled until a run starts; their text must say so, in a light
  // and in a dark theme.
  void disabledInterruptButtonsLookDisabled_data() {
    QTest::addColumn<uint>("background");
    QTest::addColumn<uint>("text");
    QTest::newRow("light") << 0xF0F0F0u << 0x000000u;
    QTest::newRow("dark") << 0x202020u << 0xFFFFFFu;
  }
  void disabledInterruptButtonsLookDisabled() {
    QFETCH(uint, background);
    QFETCH(uint, text);
    // The window loads the stored theme at its load; the colours under test come after it.
    MainWindow window;
    // A copy of the table that the whole process shares. It is put back right after settheme and
    // before the checks, since a failing check leaves the function at once and would hand the test
    // colours on to later tests.
    const ThemeColors saved = theme_colors();
    theme_colors()[1] = background;
    theme_colors()[2] = text;
    window.settheme();
    theme_colors() = saved;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
      if (!button->objectName().startsWith(QStringLiteral("Command"))) continue;
      QVERIFY(!button->isEnabled());
      const QPalette palette = button->palette();
      const QColor shown = palette.color(QPalette::Disabled, QPalette::ButtonText);
      // QColor made from a QRgb ignores the alpha byte, so the six-digit values of the rows count
      // as opaque colours. The disabled text must differ from the normal text, to look disabled,
      // and from the background, to be seen at all.
      QCOMPARE(palette.color(QPalette::Active, QPalette::ButtonText), QColor(QRgb(text)));
      QVERIFY2(shown != QColor(QRgb(text)) && shown != QColor(QRgb(background)), qPrintable(button->objectName()));
    }
  }

  // What is stored is the place the window is restored to: over several starts it stays put.
  void reopensWhereItWasClosedStartAfterStart() {
    QPoint first;
    // The window lives inside the loop, so each start makes a new one that reads the place the
    // last one stored. A place stored with or without the frame by mistake would move the window a
    // little further at every start.
    for (int start = 0; start < 4; ++start) {
      MainWindow window;
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      if (start == 0) first = window.geometry().topLeft();
      QCOMPARE(window.geometry().topLeft(), first);
      window.close();
      QTRY_VERIFY(!window.isVisible());
      // Pixels go back to twips on the way out: a top edge at 200 is stored as 3000.
      QCOMPARE(store().get_setting(QStringLiteral("Window1 Top"), QString()).toInt(), first.y() * 15);
      QCOMPARE(store().get_setting(QStringLiteral("Window1 Left"), QString()).toInt(), first.x() * 15);
    }
  }

  void firstCloseIsRefusedAndTheWindowClosesFiftyMillisecondsLater() {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.close();
    // Checked before the event loop runs again: close() has returned, yet the window still stands
    // and only the closing mark is set. The second attempt comes by itself, without another call
    // from here.
    QVERIFY(window.isVisible());
    QCOMPARE(window.main_window_closing, 1);
    QTRY_VERIFY(!window.isVisible());
    QVERIFY(!store().get_setting(QStringLiteral("Window1 Left"), QString()).isEmpty());
  }

  // The service windows are no tool windows of the table, yet they go with the main window
  // too: nothing is left open to keep the program running.
  void everyWindowClosesWithTheMainWindow() {
    MainWindow window;
    window.show();
    item(window, "menuupdates")->trigger();
    item(window, "menubugreport")->trigger();
    window.cmd_quillmoor_panel->click();
    // The pointers clear themselves when a window is deleted, so a window that was destroyed and
    // one that was only hidden both count as closed below.
    const QList<QPointer<QWidget>> services = {window.services().updates_window(),
                                               window.services().bug_report_window(), window.services().maker_panel()};
    for (const QPointer<QWidget>& service : services) QVERIFY(service && service->isVisible());
    window.close();
    QTRY_VERIFY(!window.isVisible());
    for (const QPointer<QWidget>& service : services) QVERIFY(!service || !service->isVisible());
  }

  void closingDuringARunStopsItFirst() {
    MainWindow window;
    window.show();
    Machine& m = window.context().machine;
    m.memory[0] = 0x18;
    m.memory[1] = 0xFE;
    item(window, "menuspeed4")->trigger();
    item(window, "menustart")->trigger();
    // Lets the event loop run so that the endless program is under way when the close comes.
    QTest::qWait(20);
    window.close();
    QTRY_VERIFY(!window.isVisible());
    // The window object outlives its closing, so its state can still be read here.
    QVERIFY(!window.context().run.sim_running);
  }
};

}  // namespace corvanta

// Makes the application before the test object, then runs the private slots in the order they are
// declared.
QTEST_MAIN(corvanta::MainWindowTest)
#include "main_window_test.moc"
