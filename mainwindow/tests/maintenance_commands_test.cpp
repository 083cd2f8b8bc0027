// Auto start at the main window's load and exit, Auto Start Options, and the commands that
// delete settings: what they open, keep and refuse.
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDialog>
#include <QGroupBox>
#include <QTest>
#include <algorithm>
#include <functional>

#include "asmwindows/assembler_window.h"
#include "basicwindows/basic_compiler_window.h"
#include "foundation/tests/file_writes.h"
#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/modal_above.h"
#include "foundation/windows/startup.h"
#include "foundation/windows/tests/events_inside_timers.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/tool_window_frame.h"
#include "foundation/windows/window_manager.h"
#include "main_window_fixture.h"
#include "mainwindow/auto_start_dialog.h"
#include "mainwindow/autostart_options.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tips.h"
#include "services/color_theme_dialog.h"

namespace corvanta {
namespace {

void remove_whatever_is_at(const QString& path) {
  QDir(path).removeRecursively();
  QFile::remove(path);
}

// Records the windows the main window asks to open.
class OpenedWindows : public ToolWindows {
 public:
  void open_window(ToolWindow window) override { opened.push_back(window); }
  std::vector<ToolWindow> opened;
};

// A tool window that may refuse to close, as an editor does when the user keeps unsaved text.
class RegisteredWindow : public QWidget {
 public:
  RegisteredWindow(ToolWindow number, bool refuses) : number_(number), refuses_(refuses) {
    window_registry().opened(number, this);
  }
  ~RegisteredWindow() override { window_registry().closed(number_); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (refuses_) {
      event->ignore();
      return;
    }
    window_registry().closed(number_);
    event->accept();
  }

 private:
  ToolWindow number_;
  bool refuses_;
};

}  // namespace

class MaintenanceCommandsTest : public QObject, public MainWindowFixture {
  Q_OBJECT

  // LD A,1 as a program file in the test's folder.
  QString write_program(const QString& name) {
    const QString path = settings_.path(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write("\x3E\x01");
    return path;
  }

 private slots:
  void init() { reset_settings(); }

  void autoStartOpensTheChosenWindowsAroundTheProgramLoad() {
    const QString program = write_program(QStringLiteral("auto.obj"));
    store().save_setting(QStringLiteral("Auto Start Hex File"), program);
    for (const char* setting : {"Auto Start Video", "Auto Start Assembler", "Auto Start Watch"})
      store().save_setting(QString::fromLatin1(setting), QStringLiteral("1"));
    MainWindow w;
    OpenedWindows tools;
    w.set_tool_windows(&tools);
    w.run_autostart();
    QVERIFY(w.isVisible());
    QCOMPARE(tools.opened, (std::vector<ToolWindow>{ToolWindow::assembler, ToolWindow::video_memory_screen,
                                                    ToolWindow::watch_variables}));
    QCOMPARE(w.context().machine.memory[1], uint8_t{1});
    QCOMPARE(w.program_label().path(), program);
    w.set_tool_windows(nullptr);
  }

  void autoStartOpensTheAssemblerWindow() {
    store().save_setting(QStringLiteral("Auto Start Assembler"), QStringLiteral("1"));
    MainWindow w;
    w.run_autostart();
    QVERIFY(window_registry().is_open(ToolWindow::assembler));
    QCOMPARE(w.assembler_link().assembler_window(), window_registry().window(ToolWindow::assembler));
    w.assembler_link().assembler_window()->close();
  }

  void autoStartWithoutTheProgramBoxKeepsTheFileNamed() {
    store().save_setting(QStringLiteral("Auto Start Hex"), QStringLiteral("0"));
    store().save_setting(QStringLiteral("Auto Start Hex File"), QStringLiteral("/nowhere/x.obj"));
    MainWindow w;
    w.run_autostart();
    QVERIFY(w.program_label().path().isEmpty());
    QCOMPARE(store().get_setting(QStringLiteral("Auto Start Hex File"), QString()), QStringLiteral("/nowhere/x.obj"));
  }

  // Auto start forgot a pipe, a folder, a link to a device, a link that leads nowhere or a
  // loop in any of its three files without a word, and a file too large in two of them; a too
  // large .obj or .hex was said in a notice that vanished in the start. Only a file that is gone
  // is forgotten quietly: for anything else a message names the file and says why, and each of
  // the three settings keeps it, also through the exit, which wrote the empty program file over
  // the remembered program.
  void autoStartSaysWhyAFileThatIsThereDidNotOpen_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("kind");
    for (const char* setting : {"Auto Start Hex File", "Auto Start Asm File", "Auto Start Bas File"})
      for (const char* kind :
           {"named pipe", "folder", "link to /dev/zero", "link that leads nowhere", "link loop", "2 GB", "missing"})
        QTest::addRow("%s, %s", setting, kind) << QString::fromLatin1(setting) << QString::fromLatin1(kind);
  }

  void autoStartSaysWhyAFileThatIsThereDidNotOpen() {
    QFETCH(QString, setting);
    QFETCH(QString, kind);
    const QString extension = setting.contains("Hex") ? "obj" : setting.contains("Asm") ? "asm" : "bas";
    const QString path = settings_.path("odd." + extension);
    const QByteArray name = QFile::encodeName(path);
    remove_whatever_is_at(path);
    if (kind == "named pipe") QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else if (kind == "folder") QVERIFY(QDir().mkdir(path));
    else if (kind == "link to /dev/zero") QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
    else if (kind == "link that leads nowhere") QCOMPARE(::symlink("nowhere", name.constData()), 0);
    else if (kind == "link loop") QCOMPARE(::symlink(name.constData(), name.constData()), 0);
    else if (kind == "2 GB") {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.resize(qint64{2} << 30));
    }
    store().save_setting(setting, path);
    store().save_setting(QStringLiteral("Auto Start Asm"), QStringLiteral("0"));  // loaded below, once
    store().save_setting(QStringLiteral("Auto Start Bas"), QStringLiteral("0"));
    MainWindow w;
    w.asyncloadtimer().stop();
    expect_dialogs({"ok"});
    if (extension == "obj") {
      w.autostartload();
    } else if (extension == "asm") {
      w.assembler_link().open_assembler_window();
      w.assembler_link().assembler_window()->autostartload();
    } else {
      w.basic_link().open_basic_window();
      w.basic_link().basic_window()->autostartload();
    }
    if (kind == "missing") {
      QCOMPARE(*shown_, QStringList());
      QCOMPARE(store().get_setting(setting, QStringLiteral("x")), QString());
    } else {
      QCOMPARE(shown_->size(), 1);
      QVERIFY2(shown_->first().contains(path + "\r\n"), qPrintable(shown_->first()));
      QCOMPARE(store().get_setting(setting, QString()), path);
    }
    w.show();
    w.close();
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(store().get_setting(setting, QStringLiteral("x")), kind == "missing" ? QString() : path);
    unload_all_windows();
    remove_whatever_is_at(path);
  }

  // The program remembered but not opened at the start gives way to one loaded in its place, and
  // to Clear Memory.
  void aProgramLoadedInPlaceOfTheUnopenedOneIsRemembered_data() {
    QTest::addColumn<bool>("cleared");
    QTest::newRow("a program loaded") << false;
    QTest::newRow("memory cleared") << true;
  }

  void aProgramLoadedInPlaceOfTheUnopenedOneIsRemembered() {
    QFETCH(bool, cleared);
    const QString unopened = settings_.path(QStringLiteral("folder.obj"));
    QVERIFY(QDir().mkpath(unopened));
    const QString loaded = write_program(QStringLiteral("loaded.obj"));
    store().save_setting(QStringLiteral("Auto Start Hex File"), unopened);
    MainWindow w;
    expect_dialogs({"ok"});
    w.autostartload();
    if (cleared) {
      w.menus().menuclear->trigger();
    } else {
      w.set_file_chooser([loaded](QWidget*, const FileDialogRequest&) { return FileChoice{loaded, 1}; });
      expect_dialogs({"ok"});
      w.menus().menuload->trigger();
    }
    w.save_autostart_hex_file(w.autostart_session());
    QCOMPARE(store().get_setting(QStringLiteral("Auto Start Hex File"), QStringLiteral("x")),
             cleared ? QString() : loaded);
    QDir(unopened).removeRecursively();
  }

  void exitRemembersTheOpenWindowsAndTheProgram() {
    MainWindow w;
    RegisteredWindow video(ToolWindow::video_memory_screen, false);
    w.program_file = QStringLiteral("/p/last.obj");
    w.save_autostart_hex_file(w.autostart_session());
    const AutostartFlags flags = load_autostart_options(store());
    QCOMPARE(flags[8], 1);
    QCOMPARE(flags[9], 0);
    QCOMPARE(store().get_setting(QStringLiteral("Auto Start Hex File"), QString()), QStringLiteral("/p/last.obj"));
  }

  // The exit wrote the settings file at each window's place and each thing it remembers, some
  // twenty writes of the whole file: a file of 1 MB held the exit 13 s. It is written once, also
  // when the start's own work comes due in the exit's wait: the keyword load, the window's
  // activation and the tips' tick each wrote back a setting not stored yet, apart from the exit,
  // and at the second start the tips came up over the closing program, also when their tick had
  // come just before the close.
  void exitWritesTheSettingsFileOnce_data() {
    QTest::addColumn<bool>("tool_windows");
    QTest::addColumn<int32_t>("start_count");  // 0: the tips' timer as the start left it
    QTest::addColumn<bool>("ticked_before_the_close");
    QTest::newRow("assembler and BASIC windows open") << true << 0 << false;
    QTest::newRow("no tool window open") << false << 0 << false;
    QTest::newRow("the tips' tick due") << true << 1 << false;
    QTest::newRow("the tips due at the second start") << true << 2 << false;
    QTest::newRow("the tips found due just before the close") << true << 2 << true;
  }

  void exitWritesTheSettingsFileOnce() {
    QFETCH(bool, tool_windows);
    QFETCH(int32_t, start_count);
    QFETCH(bool, ticked_before_the_close);
    MainWindow w;
    w.show();
    if (tool_windows) {
      w.assembler_link().open_assembler_window();
      w.basic_link().open_basic_window();
    }
    const int32_t starts = app_state().app_start_count;
    if (start_count > 0) {
      app_state().app_start_count = start_count;
      w.tips_timer_ticks = 4;  // the next tick is the fifth, in the exit's wait
      w.tipstimer().start(0);
      expect_dialogs({"ok", "ok", "no", "no", "ok", "ok"});  // were the tips to come up
    }
    if (ticked_before_the_close) w.tipstimer_Timer();
    FileWrites writes(store().file_path());
    w.close();
    QTRY_VERIFY(!w.isVisible());
    app_state().app_start_count = starts;
    QCOMPARE(writes.count(), 1);
    QCOMPARE(*shown_, QStringList());
    if (!tool_windows) return;
    QVERIFY(!window_registry().is_open(ToolWindow::assembler));
    QCOMPARE(store().get_setting(QStringLiteral("Auto Start Assembler"), QString()), QStringLiteral("1"));
  }

  void autoStartOptionsStoreTheBoxesOnlyOnClose() {
    MainWindow w;
    {
      AutoStartDialog dialog;
      QVERIFY(dialog.boxes[13]->isChecked());
      QVERIFY(!dialog.boxes[9]->isChecked());
      dialog.boxes[9]->setChecked(true);
      dialog.reject();
    }
    QCOMPARE(store().get_setting(QStringLiteral("Auto Start Assembler"), QString()), QStringLiteral("0"));
    AutoStartDialog dialog;
    dialog.boxes[9]->setChecked(true);
    dialog.boxes[16]->setChecked(false);
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    QCOMPARE(store().get_setting(QStringLiteral("Auto Start Assembler"), QString()), QStringLiteral("1"));
    QCOMPARE(store().get_setting(QStringLiteral("Auto Start Remember"), QString()), QStringLiteral("0"));
  }

  void clearingTheSettingsStopsWhenAnEditorKeepsItsText() {
    store().save_setting(QStringLiteral("Keep Me"), QStringLiteral("1"));
    MainWindow w;
    RegisteredWindow editor(ToolWindow::assembler, true);
    expect_dialogs({"yes"});
    item(w, "menuregistry")->trigger();
    QVERIFY(window_registry().is_open(ToolWindow::assembler));
    QCOMPARE(store().get_setting(QStringLiteral("Keep Me"), QString()), QStringLiteral("1"));
    QVERIFY(!w.settings_cleared);
  }

  void clearingTheSettingsAnsweredNoKeepsThem() {
    store().save_setting(QStringLiteral("Keep Me"), QStringLiteral("1"));
    MainWindow w;
    expect_dialogs({"no"});
    item(w, "menuregistry")->trigger();
    QCOMPARE(store().get_setting(QStringLiteral("Keep Me"), QString()), QStringLiteral("1"));
  }

  void resettingLayoutsCountsTheWindows() {
    MainWindow w;
    w.show();
    store().delete_setting_subkeys();  // the main window's own
    for (const char* key : {"Form17\\Layout", "Form16\\Layout", "Form2\\Layout"})
      store().save_setting_num(QString::fromLatin1(key), 1);
    expect_dialogs({"yes", "ok"});
    item(w, "menuregistry2")->trigger();
    // The three layouts and the question box's own, read back as it opened.
    QCOMPARE(shown_->last(), QStringLiteral("Window layout settings deleted (for 4 windows)."));
    QTRY_VERIFY(!w.isVisible());
  }
  void shortcutCommandsRunOnlyWhatIsEnabled() {
    MainWindow w;
    w.show();
    Machine& m = w.context().machine;
    m.memory = {};  // NOPs
    w.run_shortcut_command(QStringLiteral("   "));
    QVERIFY(item(w, "menustart")->isEnabled());
    w.run_shortcut_command(QStringLiteral("Start"));
    QVERIFY(!item(w, "menustart")->isEnabled());
    w.run_shortcut_command(QStringLiteral("Step"));
    w.run_shortcut_command(QStringLiteral("Step"));
    QCOMPARE(m.instruction_count, 2);
    w.run_shortcut_command(QStringLiteral("start"));
    w.run_shortcut_command(QStringLiteral("Fast"));
    QVERIFY(item(w, "menuspeed4")->isChecked());
    w.run_shortcut_command(QStringLiteral("Stop"));
    QTRY_VERIFY(item(w, "menustart")->isEnabled());
  }

  void tipsShowOnceAtTheSecondStart() {
    store().save_setting(QStringLiteral("Show Confirmations"), QStringLiteral("OFF"));
    const int32_t starts = app_state().app_start_count;
    app_state().app_start_count = 2;
    MainWindow w;
    expect_dialogs({"ok", "ok", "no", "no", "ok", "ok"});
    for (int tick = 0; tick < 5; ++tick) w.tipstimer_Timer();
    QVERIFY(shown_->isEmpty());  // the tick only posts them
    QTRY_COMPARE(shown_->size(), 6);
    QVERIFY(shown_->at(1).startsWith(QStringLiteral("Tip 1/4")));
    QVERIFY(shown_->at(1).contains(QStringLiteral("'Getting Started' page of the Help Topics")));
    QVERIFY(shown_->at(4).startsWith(QStringLiteral("Tip 4/4")));
    QVERIFY(!w.tipstimer().isActive());
    QCOMPARE(store().get_setting_num(QStringLiteral("Tips"), 0), 1);
    MainWindow again;
    for (int tick = 0; tick < 5; ++tick) again.tipstimer_Timer();
    QCoreApplication::processEvents();
    QCOMPARE(shown_->size(), 6);
    QVERIFY(!again.tipstimer().isActive());
    app_state().app_start_count = starts;
  }

  // The welcome, the tips, a command a tip offers and the farewell let events run: they came up
  // inside the tips timer's handler, and every other timer and the input ran inside it. The tick
  // only posts them, and they come up from the event loop.
  void tipsComeUpFromTheEventLoopNotInsideTheirTimer() {
    const int32_t starts = app_state().app_start_count;
    app_state().app_start_count = 2;
    MainWindow w;
    w.show();
    // The welcome, tip 1, Yes at tip 2 and the Change Color Theme it opens, the rest.
    expect_dialogs({"ok", "ok", "yes", "cancel", "no", "ok", "ok"});
    EventsInsideTimersApplication::instance().timer_events_inside_timeouts = 0;
    w.tips_timer_ticks = 4;
    w.tipstimer().start(0);
    QTRY_COMPARE(shown_->size(), 7);
    QCOMPARE(EventsInsideTimersApplication::instance().timer_events_inside_timeouts, 0);
    // In their order, the command between its tip and the next.
    const QStringList starts_of_shown{
        QString::fromLatin1(tips_welcome), "Tip 1/4", "Tip 2/4", "Change Color Theme", "Tip 3/4", "Tip 4/4",
        QString::fromLatin1(tips_farewell)};
    for (qsizetype i = 0; i < starts_of_shown.size(); ++i)
      QVERIFY2(shown_->at(i).startsWith(starts_of_shown[i]), qPrintable(shown_->at(i)));
    QVERIFY(!w.tipstimer().isActive());
    QCOMPARE(store().get_setting_num(QStringLiteral("Tips"), 0), 1);
    app_state().app_start_count = starts;
  }

  // Tips 2 and 3 offer a command: Yes runs it, the tips go on after it.
  void tipsRunTheCommandTheyOfferOnYes() {
    MainWindow w;
    QStringList answers{"ok", "yes", "yes", "ok"};
    QStringList opened;
    std::function<void(QWidget*)> answer = [&](QWidget* dialog) {
      when_modal_shows(answer);
      if (auto* box = qobject_cast<MessageBoxWindow*>(dialog)) {
        QTest::mouseClick(answers.takeFirst() == QStringLiteral("no") ? box->Command2 : box->Command1, Qt::LeftButton);
        return;
      }
      opened << QString::fromLatin1(dialog->metaObject()->className());
      dialog->close();
    };
    when_modal_shows(answer);
    w.show_tips();
    QVERIFY(answers.isEmpty());
    QCOMPARE(opened, QStringList({"corvanta::ColorThemeDialog", "corvanta::ShortcutsConfigDialog"}));
  }

  // Tip 2's Yes opens Change Color Theme; with a window kept on top it must come up above it, or
  // the program waits on a dialog nobody can see.
  void changeColorThemeComesUpAboveAWindowKeptOnTop() {
    keep_modal_dialogs_above();
    MainWindow w;
    w.show();
    item(w, "menueditor")->trigger();
    auto* editor = qobject_cast<ToolWindowFrame*>(window_registry().window(ToolWindow::memory_editor));
    QVERIFY(editor);
    editor->Check1->click();
    QVERIFY(editor->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    bool above = false;
    when_modal_shows([&above](QWidget* dialog) {
      above = qobject_cast<ColorThemeDialog*>(dialog) && dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      dialog->close();
    });
    item(w, "menucolors")->trigger();
    QVERIFY(above);
    editor->Check1->click();
    unload_all_windows();
  }

  void firstStartShowsNoTips() {
    app_state().app_start_count = 1;
    MainWindow w;
    for (int tick = 0; tick < 5; ++tick) w.tipstimer_Timer();
    QVERIFY(!w.tipstimer().isActive());
    QCOMPARE(store().get_setting_num(QStringLiteral("Tips"), 7), 0);
    app_state().app_start_count = 0;
  }

  // Change Main Font, OK, a family, OK: every control of the main window and of an open window
  // that was drawn in the main font takes the new one at once (its labels too, whose sizes the
  // scaling gave them a font of their own); one drawn in a font of its own keeps it.
  void mainFontReachesEveryControlOfTheOpenWindows() {
    MainWindow w;
    window_registry().main_window = &w;
    w.show();
    item(w, "menubugreport")->trigger();
    item(w, "menuwatch")->trigger();
    QList<QWidget*> windows{&w, window_registry().window(ToolWindow::watch_variables)};
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && window->objectName() == QLatin1String("Form61")) windows << window;
    QCOMPARE(windows.size(), 3);
    QHash<QWidget*, QString> before;
    for (QWidget* window : windows) {
      before[window] = window->font().family();
      for (QWidget* control : window->findChildren<QWidget*>()) before[control] = control->font().family();
    }
    const QString serif = installed_family(QStringLiteral("DejaVu Serif"), FontRole::desktop);
    when_modal_shows([serif](QWidget* box) {
      when_modal_shows([serif](QWidget* font_dialog) {
        auto* dialog = static_cast<QFontDialog*>(font_dialog);
        dialog->setCurrentFont(QFont(serif, 8));
        dialog->accept();
      });
      QTest::mouseClick(static_cast<MessageBoxWindow*>(box)->Command1, Qt::LeftButton);
    });
    item(w, "menumainfont")->trigger();
    QCOMPARE(store().get_setting(QStringLiteral("Main Font"), QString()), serif);
    QStringList kept;
    for (QWidget* window : windows) {
      for (QWidget* control : window->findChildren<QWidget*>()) {
        const QString was = before.value(control);
        const QString expected = was == before.value(window) ? serif : was;
        if (control->font().family() != expected)
          kept << QStringLiteral("%1/%2 %3: %4")
                      .arg(window->objectName(), control->objectName(),
                           QString::fromLatin1(control->metaObject()->className()), control->font().family());
      }
    }
    unload_all_windows();
    QVERIFY2(kept.isEmpty(), qPrintable(kept.mid(0, 20).join(QLatin1Char('\n'))));
  }

  void mainFontKeepsItsSettingWhenTheDialogIsCancelled() {
    store().save_setting(QStringLiteral("Main Font"), QStringLiteral("DejaVu Sans"));
    MainWindow w;
    QString warning;
    when_modal_shows([&warning](QWidget* box) {
      warning = dialog_context().dialog_text;
      when_modal_shows([](QWidget* font_dialog) { static_cast<QDialog*>(font_dialog)->reject(); });
      QTest::mouseClick(static_cast<MessageBoxWindow*>(box)->Command1, Qt::LeftButton);
    });
    item(w, "menumainfont")->trigger();
    QVERIFY(warning.startsWith(QStringLiteral("Please be careful with this command.")));
    // It names the fonts drawn here, not ones this machine does not have.
    QVERIFY(warning.contains(
        QStringLiteral("The default font is %1.").arg(installed_family(QStringLiteral("Tahoma"), FontRole::desktop))));
    QVERIFY(!warning.contains(QStringLiteral("Microsoft Sans Serif")));
    QCOMPARE(store().get_setting(QStringLiteral("Main Font"), QString()), QStringLiteral("DejaVu Sans"));
  }

  void themeSetsTheUndocumentedFlagsApartAndTheBorderSwitchesFrames() {
    MainWindow w;
    const ThemeColors saved = theme_colors();
    // Red tells the slot; text slots are dark and the others light, so that no text colour needs
    // making readable.
    for (int slot = 0; slot < 17; ++slot) {
      const bool text_slot = slot % 2 == 0 && slot != 0;
      theme_colors()[slot] = text_slot ? qRgb(slot, 0, 0) : qRgb(slot, 255, 255);
    }
    color_theme_border() = 0;
    w.settheme();
    const auto background = [](QWidget* widget) { return qRed(widget->palette().color(QPalette::Window).rgb()); };
    const auto text = [](QWidget* widget) { return qRed(widget->palette().color(QPalette::WindowText).rgb()); };
    for (const char* name : {"qfy", "qfx", "qqfy", "qqfx"}) {
      QCOMPARE(background(w.panel().label(QString::fromLatin1(name))), 11);
      QCOMPARE(text(w.panel().label(QString::fromLatin1(name))), 12);
      QCOMPARE(background(w.panel().caption_of(QString::fromLatin1(name))), 13);
    }
    for (const char* name : {"qfs", "qqfc", "qa", "qpc", "qimode"}) {
      QCOMPARE(background(w.panel().label(QString::fromLatin1(name))), 7);
      QCOMPARE(background(w.panel().caption_of(QString::fromLatin1(name))), 5);
      QCOMPARE(text(w.panel().caption_of(QString::fromLatin1(name))), 6);
    }
    QCOMPARE(background(w.program_label().fix1), 5);
    QCOMPARE(background(w.program_label().qprogram), 7);
    const QList<QGroupBox*> frames = w.panel().findChildren<QGroupBox*>();
    QVERIFY(std::ranges::all_of(frames, [](QGroupBox* f) { return f->title().isEmpty() || f->isFlat(); }));
    color_theme_border() = 1;
    w.settheme();
    QVERIFY(std::ranges::none_of(frames, [](QGroupBox* f) { return f->isFlat(); }));
    theme_colors() = saved;
  }

  void clearingTheSettingsStopsTheRunClosesTheWindowsThenDeletesEverything_data() {
    QTest::addColumn<int>("rate");
    QTest::newRow("in step mode after three steps") << int{rate_step_by_step};
    QTest::newRow("running at Normal") << int{rate_normal};
  }

  // Last: the store's file is deleted behind the back of the settings cache, which later
  // tests in this process would otherwise read. A logged run ends with Stop first: the program
  // ended with an empty log.txt.
  void clearingTheSettingsStopsTheRunClosesTheWindowsThenDeletesEverything() {
    QFETCH(int, rate);
    store().save_setting(QStringLiteral("Keep Me"), QStringLiteral("1"));
    store().save_setting(QStringLiteral("Last Path"), settings_.path(QString()) + QLatin1Char('/'));
    store().save_setting_num(QStringLiteral("Enable Logging New"), 1);
    MainWindow w;
    auto editor = std::make_unique<RegisteredWindow>(ToolWindow::assembler, false);
    w.context().machine.memory = {};  // NOPs
    w.run().select_rate(rate);
    w.run().start_run();
    if (rate == rate_step_by_step) {
      for (int step = 0; step < 3; ++step) w.run().step_instruction();
    } else {
      QTRY_VERIFY(w.context().machine.instruction_count >= 3);
    }
    expect_dialogs({"yes", "ok"});
    item(w, "menuregistry")->trigger();
    QVERIFY(!w.context().run.sim_running);
    QFile log(settings_.path(QStringLiteral("log.txt")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromLatin1(log.readAll());
    QVERIFY2(
        logged.contains(QStringLiteral("\r\n3      0002")) && logged.contains(QStringLiteral("Simulation stopped at ")),
        qPrintable(logged));
    QVERIFY(!window_registry().is_open(ToolWindow::assembler));
    QVERIFY(w.settings_cleared);
    QCOMPARE(store().get_setting(QStringLiteral("Keep Me"), QStringLiteral("gone")), QStringLiteral("gone"));
  }
};

}  // namespace corvanta

EVENTS_INSIDE_TIMERS_TEST_MAIN(corvanta::MaintenanceCommandsTest)
#include "maintenance_commands_test.moc"
