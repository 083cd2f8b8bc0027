// The main window's shortcuts panel, its Tools and Help commands and the About box.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include "asmwindows/assembler_window.h"
#include "basicwindows/basic_compiler_window.h"
#include "foundation/about_texts.h"
#include "foundation/editor/editor_control.h"
#include "foundation/windows/click_label.h"
#include "foundation/windows/resize_windows_dialog.h"
#include "foundation/windows/startup.h"
#include "foundation/windows/tests/modal_driver.h"
#include "main_window_fixture.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program_label.h"
#include "mainwindow/register_panel.h"
#include "services/help_document.h"
#include "services/shortcuts_config_dialog.h"

namespace corvanta {
namespace {

// A press, then the double click that follows it, as a user's double click arrives.
void double_click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton);
  const QPointF at(2, 2);
  QMouseEvent event(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

class ServicesCommandsTest : public QObject, public MainWindowFixture {
  Q_OBJECT

 private:
  void store_panel(int32_t lines, std::initializer_list<int32_t> line1) {
    store().save_setting_num(QStringLiteral("Shortcut Frame Lines"), lines);
    int slot = 0;
    for (int32_t c : line1) store().save_setting_num(QStringLiteral("Shortcut Frame Line1 %1").arg(slot++), c);
    for (int l = 2; l <= 3; ++l) store().save_setting_num(QStringLiteral("Shortcut Frame Line%1 0").arg(l), 33);
  }

 private slots:
  void init() { reset_settings(); }

  void panelButtonsRunTheirCommandsAndADoubleClickRunsTwice() {
    store_panel(1, {4, 5});  // Start, Step
    MainWindow w;
    w.show();
    QVERIFY(w.shortframe->isVisible());
    QCOMPARE(w.shortframe->y(), 0);
    QCOMPARE(w.shortframe->height(), 21);
    QCOMPARE(w.shortframe->shortlin[0][0]->text(), QStringLiteral("Start"));
    QCOMPARE(w.shortframe->shortlin[0][0]->toolTip(), QStringLiteral("Simulation - Start"));
    QVERIFY(!w.shortframe->shortlin[0][2]->isVisible());  // empty slots hide on the main window
    QVERIFY(!w.shortframe->shortlin[1][0]->isVisible());  // line 2 is not shown
    w.context().machine.memory = {};
    QTest::mouseClick(w.shortframe->shortlin[0][0], Qt::LeftButton);
    QVERIFY(!item(w, "menustart")->isEnabled());
    double_click(w.shortframe->shortlin[0][1]);
    QCOMPARE(w.context().machine.instruction_count, 2);
    double_click(w.shortframe->shortlin[0][0]);  // Start is disabled during the run
    QCOMPARE(w.context().machine.instruction_count, 2);
    w.run().stop_run();
  }

  void theWindowHeightFollowsThePanel() {
    store_panel(3, {4});
    MainWindow w;
    w.show();
    QTest::qWait(10);
    const int three_lines = w.height();
    w.layout_main_shortcut_frame();
    QCOMPARE(w.height(), three_lines);  // a second layout changes nothing
    store().save_setting_num(QStringLiteral("Shortcut Frame Lines"), 1);
    w.layout_main_shortcut_frame();
    QCOMPARE(w.height(), three_lines - (53 - 21));
    store().save_setting_num(QStringLiteral("Shortcut Frame Lines"), 0);
    w.layout_main_shortcut_frame();
    QVERIFY(!w.shortframe->isVisible());
    QCOMPARE(w.height(), three_lines - 53);
  }

  // Resize Windows' Apply lays the buttons out in the new font at once, as a start at that scale
  // does: before, they kept the old widths and cut their captions until the dialog closed.
  void applyingAMainWindowScaleLaysTheButtonsOutAtOnce() {
    store_panel(1, {4, 7, 24});  // Start, Run To Next BASIC Statement, Tools - Assembler
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    window_registry().main_window = &w;
    const auto widths = [](const MainWindow& window) {
      QList<int> list;
      for (int slot = 0; slot < 3; ++slot) list << window.shortframe->shortlin[0][slot]->width();
      return list;
    };
    for (const int percent : {125, 145, 100}) {
      ResizeWindowsDialog tool(window_registry());
      tool.sld_form[0]->setValue(percent);
      QTest::mouseClick(tool.Command2, Qt::LeftButton);
      const MainWindow started;  // reads the stored "Scale 1" the Apply wrote
      QCOMPARE(widths(w), widths(started));
      const ClickLabel* longest = w.shortframe->shortlin[0][1];
      QVERIFY(longest->width() > longest->fontMetrics().horizontalAdvance(longest->text()));
    }
    window_registry().main_window = nullptr;
  }

  // Turning the panel on and off from the configuration's Update Main Window moves the other
  // controls, and grows or shrinks the window, by exactly the panel's height; they keep their size.
  void updateMainWindowMovesTheControlsByThePanelHeight() {
    store_panel(0, {4});
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const auto* program = w.findChild<ProgramLabel*>();
    const auto* registers = w.findChild<RegisterPanel*>();
    const auto place = [&w](const QWidget* control) { return QRect(control->mapTo(&w, QPoint()), control->size()); };
    const int height = w.height();
    const QRect program_place = place(program), registers_place = place(registers);
    for (const int lines : {2, 0}) {
      when_modal_shows([lines](QWidget* dialog) {
        auto* form = qobject_cast<ShortcutsConfigDialog*>(dialog);
        QVERIFY(form);
        form->lab_lines[lines]->clicked();
        form->lab_update->clicked();
        QTest::qWait(50);
        form->close();
      });
      item(w, "menushortcuts")->trigger();
      QTest::qWait(50);
      const int panel = lines == 0 ? 0 : 37;
      QCOMPARE(w.shortframe->isVisible(), lines != 0);
      QCOMPARE(w.height(), height + panel);
      QCOMPARE(place(program), program_place.translated(0, panel));
      QCOMPARE(place(registers), registers_place.translated(0, panel));
    }
  }

  // The panel grows the window; the extra height is the panel's, and the "Program location"
  // row keeps one line, with the window made taller by hand too.
  void theProgramRowStaysOneLineHighWithThePanel_data() {
    QTest::addColumn<int>("lines");
    for (int lines = 0; lines <= 3; ++lines) QTest::addRow("%d lines", lines) << lines;
  }

  void theProgramRowStaysOneLineHighWithThePanel() {
    QFETCH(int, lines);
    store_panel(lines, {4, 5});
    MainWindow w;
    w.show();
    QTest::qWait(10);
    auto* caption = w.findChild<QLabel*>(QStringLiteral("fix1"));
    QVERIFY(caption);
    QCOMPARE(caption->height(), caption->sizeHint().height());
    w.resize(w.width(), w.height() + 100);
    QTest::qWait(10);
    QCOMPARE(caption->height(), caption->sizeHint().height());
  }

  void aClickOnThePanelOpensTheConfigurationAndLaysOutAfterwards() {
    store_panel(1, {4});
    MainWindow w;
    w.show();
    when_modal_shows([](QWidget* dialog) {
      auto* form = qobject_cast<ShortcutsConfigDialog*>(dialog);
      QVERIFY(form);
      form->lab_lines[2]->clicked();
      form->close();
    });
    QTest::mouseClick(w.shortframe, Qt::LeftButton, {}, QPoint(w.shortframe->width() - 3, 3));
    QCOMPARE(w.shortframe->height(), 37);
    QVERIFY(w.shortframe->shortlin[1][0]->isVisible());
  }

  void aToolCommandTwiceLeavesOneWindow() {
    MainWindow w;
    QAction* assembler = item(w, "menuassembler");
    QVERIFY(assembler->isEnabled());
    assembler->trigger();
    assembler->trigger();
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) windows += qobject_cast<AssemblerWindow*>(top) != nullptr;
    QCOMPARE(windows, 1);
    QVERIFY(item(w, "menuwatch")->isEnabled());
  }

  void helpItems() {
    MainWindow w;
    for (const char* name : {"menuupdates", "menubugreport", "menuabout", "menushortcuts"})
      QVERIFY2(item(w, name)->isEnabled(), name);
    item(w, "menuupdates")->trigger();
    item(w, "menuupdates")->trigger();
    QVERIFY(w.services().updates_window()->isVisible());
    item(w, "menubugreport")->trigger();
    QVERIFY(w.services().bug_report_window()->isVisible());
    int updates = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) updates += top->objectName() == u"Form60";
    QCOMPARE(updates, 1);
  }

  // Help Topics explain every item of the Tools, Options and Help menus by the caption the
  // menu shows: each Tools window with a contents row of its own, the other items with a row or
  // an underlined term. The captions come from the menus, so a new item cannot go unexplained.
  void everyToolsOptionsAndHelpItemIsExplainedInHelpTopics() {
    QFile file(QStringLiteral(CORVANTA_HELP_DIR "/helptopics.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const HelpDocument topics = load_help_text(QString::fromUtf8(file.readAll()));
    QStringList rows;
    for (const QString& title : topics.row_titles) rows << title.trimmed();
    QStringList terms;
    for (int32_t line = 0; line <= topics.last_line(); ++line)
      if (topics.line_styles[line] == kStyleTerm) terms << topics.lines[line].left(term_length(topics.lines[line]));
    MainWindow w;
    const std::pair<const char*, bool> menus[] = {{"menu4", true}, {"menu5", false}, {"menu6", false}};
    for (const auto& [name, own_row] : menus) {
      const auto* menu = w.menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
      QVERIFY2(menu != nullptr && !menu->actions().isEmpty(), name);
      for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        QString caption = action->text();
        caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
        QVERIFY2(rows.contains(caption) || (!own_row && terms.contains(caption)), qPrintable(caption));
      }
    }
  }

  void aboutWithTheSplashOff() {
    app_state().splash_enabled = false;
    MainWindow w;
    expect_dialogs({"ok"});
    item(w, "menuabout")->trigger();
    QCOMPARE(*shown_, QStringList{about_text()});
    QCOMPARE(item(w, "menuabout")->text(), QStringLiteral("About Quillmoor Corvanta"));
  }

  void makerPanelButtonIsHiddenUntilAskedFor() {
    MainWindow w;
    w.show();
    QVERIFY(!w.cmd_quillmoor_panel->isVisible());
    w.cmd_quillmoor_panel->show();
    w.cmd_quillmoor_panel->click();
    QVERIFY(w.services().maker_panel()->isVisible());
  }

  // The panel switches the compiler's side the BASIC window compiles with, and its COMP log
  // rebuilds the one keyword table.
  void makerPanelActsOnTheCompilersContext() {
    MainWindow w;
    w.services().cmd_quillmoor_panel_Click();
    MakerPanel* panel = w.services().maker_panel();
    BasicWindowContext& compiler = w.basic_link().basic_context();
    panel->lab_on->clicked();
    QCOMPARE(compiler.diagnostics.write_debug_files, 1);
    QCOMPARE(compiler.diagnostics.disable_crypt, 1);
    panel->check_print_append->click();
    QCOMPARE(compiler.diagnostics.print_append, 0);
    compiler.basic_keywords.reset_basic_keywords();
    panel->lab_comploadlog->clicked();
    QCOMPARE(compiler.basic_keywords.basic_keyword_count(), 131);
    QCOMPARE(w.assembler_link().assembler_context().log_mode, 1);
  }

  void theStartUpTickBuildsTheKeywordTables() {
    MainWindow w;
    BasicKeywordTable& keywords = w.basic_link().basic_context().basic_keywords;
    QVERIFY(w.asyncloadtimer().isActive());
    QCOMPARE(keywords.basic_keyword_state, kBasicKeywordsNotBuilt);
    QTRY_COMPARE(keywords.basic_keyword_state, kBasicKeywordsBuilt);
    QVERIFY(!w.asyncloadtimer().isActive());
    QCOMPARE(w.assembler_link().assembler_context().asm_keyword_state, int32_t(kKeywordsBuilt));
    QCOMPARE(w.basic_link().basic_context().keyword_load_busy, 0);
  }

  void theTickHandsTheWordsToAnOpenBasicWindow() {
    store().save_setting(QStringLiteral("Auto Start Bas"), QStringLiteral("0"));
    MainWindow w;
    w.basic_link().open_basic_window();
    BasicKeywordTable& keywords = w.basic_link().basic_context().basic_keywords;
    QCOMPARE(keywords.basic_keyword_state, kBasicKeywordsBuilt);  // the window's load built it
    BasicCompilerWindow* window = w.basic_link().basic_window();
    window->QuillmoorSci1->clear_keywords();
    keywords.basic_keyword_state = kBasicKeywordsNotBuilt;
    w.asyncloadtimer_Timer();
    QCOMPARE(keywords.basic_keyword_state, kBasicKeywordsBuilt);
    QCOMPARE(window->QuillmoorSci1->keyword_count(), 131);
    window->close();
  }

  // A close request that comes while the tick lets events run is refused; the window stays
  // open for the words and its auto-start file, and closes normally afterwards.
  void theBasicWindowStaysOpenWhileTheTickRuns() {
    store().save_setting(QStringLiteral("Auto Start Bas"), QStringLiteral("0"));
    MainWindow w;
    w.asyncloadtimer().stop();
    w.basic_link().open_basic_window();
    BasicCompilerWindow* window = w.basic_link().basic_window();
    w.basic_link().basic_context().basic_keywords.basic_keyword_state = kBasicKeywordsNotBuilt;
    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    w.asyncloadtimer_Timer();
    QVERIFY(window->isVisible());
    QCOMPARE(window->QuillmoorSci1->keyword_count(), 131);
    QVERIFY(window->close());
  }

  // An assembler window opened before the tick has loaded its file already: the tick hands
  // it the words but does not load the file again over what the user sees. (The timer is
  // stopped, so that the real tick cannot come first on a slow machine.)
  void theTickLoadsTheAssemblerFileOnlyOnce() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("prog.asm"));
    const auto write = [&path](const QByteArray& text) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(text);
    };
    write("\tnop\r\n");
    store().save_setting(QStringLiteral("Auto Start Asm File"), path);
    MainWindow w;
    w.asyncloadtimer().stop();
    w.assembler_link().open_assembler_window();
    AssemblerWindow* assembler = w.assembler_link().assembler_window();
    QCOMPARE(assembler->QuillmoorSci1->text(), QStringLiteral("\tnop\r\n"));
    write("\thalt\r\n");
    assembler->QuillmoorSci1->clear_keywords();
    w.asyncloadtimer_Timer();
    QCOMPARE(assembler->QuillmoorSci1->text(), QStringLiteral("\tnop\r\n"));
    QVERIFY(assembler->QuillmoorSci1->keyword_count() > 0);
    QCOMPARE(w.assembler_link().assembler_context().asm_keyword_state, int32_t(kKeywordsBuilt));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ServicesCommandsTest)
#include "services_commands_test.moc"
