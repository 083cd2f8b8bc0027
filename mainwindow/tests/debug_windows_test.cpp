// The debugging windows as the user meets them: the Breakpoints Manager over an assembler
// listing and over the disassembly, its breakpoints during runs, the Simulation Log Viewer's
// rows and .log files, and the Viewer after Stop.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>

#include "debugging/listing_rows_widget.h"
#include "engine/z80_step.h"
#include "foundation/product_caption.h"
#include "foundation/tests/refused_sources.h"
#include "foundation/windows/select_option_window.h"
#include "foundation/windows/tests/focus_mark.h"
#include "foundation/windows/tests/tab_stops.h"
#include "main_window_fixture.h"
#include "mainwindow/main_window.h"
#include "program_folder.h"
#include "services/tests/pdf_probe.h"

namespace corvanta {

class DebugWindowsTest : public QObject, public MainWindowFixture, public ProgramFolder {
  Q_OBJECT
 public:
  DebugWindowsTest() : ProgramFolder(settings_.path(QStringLiteral("files"))) {}

 private:
  // Loads the bytes as an object file by Load Program, answering its completion notice.
  void load(MainWindow& w, const QString& name, const QByteArray& bytes) {
    const QString path = write(name, bytes);
    w.set_file_chooser([path](QWidget*, const FileDialogRequest&) { return FileChoice{path, 1}; });
    expect_dialogs({"ok"});
    w.menus().menuload->trigger();
  }
  // Opens the Breakpoints Manager; `answers` go to the dialogs it shows.
  BreakpointsManager& open_manager(MainWindow& w, const QStringList& answers = {}) {
    expect_dialogs(answers);
    item(w, "menubreak")->trigger();
    BreakpointsManager* manager = w.debug_link().breakpoints_manager();
    if (!manager) qFatal("no Breakpoints Manager");
    return *manager;
  }
  // The row that shows the line of this address, scrolled into view first.
  static int row_of(BreakpointsManager& manager, int32_t address) {
    const int32_t line = manager.view().listing.line_of_address(address);
    manager.view().set_first_line(line);
    return line - manager.view().first_line;
  }
  // The pixels of each mark left of a row's text, from the row's top left corner.
  struct RowMarks {
    QList<QPoint> breakpoint, pc;
  };
  // The marks of the row that shows this address, as the rows paint now.
  static RowMarks row_marks(BreakpointsManager& manager, int32_t address) {
    const int row = manager.view().listing.line_of_address(address) - manager.view().first_line;
    if (row < 0 || row >= manager.view().listing_rows) qFatal("address %x is not shown", address);
    const QImage image = manager.linija->grab().toImage();
    RowMarks marks;
    for (int y = 0; y < ListingRowsWidget::row_height; ++y) {
      for (int x = 0; x < ListingRowsWidget::text_left; ++x) {
        const QRgb pixel = image.pixel(x, row * ListingRowsWidget::row_pitch + y) & RGB_MASK;
        if (pixel == (ListingRowsWidget::breakpoint_colour & RGB_MASK)) marks.breakpoint << QPoint(x, y);
        if (pixel == (ListingRowsWidget::pc_marker_colour & RGB_MASK)) marks.pc << QPoint(x, y);
      }
    }
    return marks;
  }
  // 40 LD A,A, then a JR back to the start: a loop longer than the rows.
  static QByteArray long_loop() {
    QByteArray bytes(40, '\x7F');
    bytes += QByteArray("\x18\xD6", 2);
    return bytes;
  }
  // The long loop loaded, to run logged at Step By Step once "Enable Logging New" is on.
  void load_loop_to_log(MainWindow& w) {
    load(w, QStringLiteral("loop.obj"), long_loop());
    w.run().select_rate(rate_step_by_step);
  }
  // Three instructions of the long loop run logged, and the run stopped: log.txt is written.
  void run_three_logged_steps(MainWindow& w) {
    load_loop_to_log(w);
    w.run().start_run();
    for (int i = 0; i < 3; ++i) w.run().step_instruction();
    expect_dialogs({"ok"});
    w.run().stop_run();
  }

 private slots:
  void init() {
    reset_settings();
    for (const QString& f : dir_.entryList(QDir::Files)) QFile::remove(dir_.filePath(f));
    store().save_setting(QStringLiteral("Last Path"), folder());
    store().save_setting(QStringLiteral("Show Confirmations"), QStringLiteral("ON"));
  }

  void menusAreEnabledAndTheManagerWantsAProgram() {
    MainWindow w;
    QVERIFY(item(w, "menubreak")->isEnabled());
    QVERIFY(item(w, "menulogviewer")->isEnabled());
    expect_dialogs({"ok"});
    item(w, "menubreak")->trigger();
    QCOMPARE(shown_->last(), QStringLiteral("Please load program file first."));
    QVERIFY(!w.debug_link().breakpoints_manager());
  }

  void assemblerListingBesideTheProgramIsShown() {
    MainWindow w;
    write(QStringLiteral("demo.lst"),
          "0001   0000             .ORG 0\r\n"
          "0002   0000         start:\r\n"
          "0003   0000 3E 05       LD A,05H\r\n"
          "0004   0002 18 FC       JR start\r\n");
    load(w, QStringLiteral("demo.OBJ"), QByteArray("\x3E\x05\x18\xFC", 4));
    BreakpointsManager& manager = open_manager(w);
    QCOMPARE(manager.imelabela->text(), folder() + QStringLiteral("demo.lst"));
    QCOMPARE(manager.Label1->text(), QStringLiteral("Line   Addr Opcode      Label   Instruction"));
    manager.linija_Click(1);  // the label line: no code
    QCOMPARE(manager.btotal->text(), QStringLiteral("total: 0"));
    manager.linija_Click(2);
    QCOMPARE(manager.btotal->text(), QStringLiteral("total: 1"));
    QCOMPARE(manager.prekidlabela[0]->text(), QStringLiteral("0000"));
    manager.linija_Click(2);
    QCOMPARE(manager.btotal->text(), QStringLiteral("total: 0"));
    QVERIFY(w.context().machine_code_breakpoints.empty());
  }

  void withoutAListingTheMemoryIsDisassembled() {
    // Loaded at an offset: the disassembly covers the image up to its end address.
    store().save_setting_num(QStringLiteral("Offset Address For OBJ Files Loading"), 0x100);
    MainWindow w;
    load(w, QStringLiteral("bare.obj"), QByteArray("\x3E\x05\xC3\x00\x01", 5));
    BreakpointsManager& manager = open_manager(w, {"ok"});
    QVERIFY2(shown_->last().contains(folder() + QStringLiteral("bare.lst")), qPrintable(shown_->last()));
    QCOMPARE(manager.imelabela->text(), QStringLiteral("Disassembled memory buffer"));
    QCOMPARE(manager.Label1->text(), QStringLiteral("Addr   Opcode      Label   Instruction"));
    QCOMPARE(w.debug_link().program_end(), 0x105);
    QVERIFY(manager.view().listing.clickable(manager.view().listing.line_of_address(0x102)));
  }

  // A listing beside the program that cannot be read: the program load skipped it for the BASIC
  // line map and the watch variables without a word, and the Breakpoints Manager said it could
  // not find one. Each says the file's own reason, the load once for both of its readers.
  void aListingThatCannotBeReadSaysWhy_data() {
    QTest::addColumn<int>("kind");
    for (const RefusedSource kind : all_refused_sources) QTest::newRow(refused_source_name(kind)) << int(kind);
  }

  void aListingThatCannotBeReadSaysWhy() {
    QFETCH(int, kind);
    const QString listing = folder() + QStringLiteral("demo.lst");
    const std::string reason = make_refused_source(RefusedSource(kind), QFile::encodeName(listing).toStdString());
    write(QStringLiteral("demo.bas"), "' compiled\r\n");
    write(QStringLiteral("demo.asm"), "\tHALT\r\n");
    const QString why = "The file \"" + listing + "\" " + QString::fromStdString(reason);
    {
      MainWindow w;
      const QString program = write(QStringLiteral("demo.obj"), QByteArray("\x76", 1));
      w.set_file_chooser([program](QWidget*, const FileDialogRequest&) { return FileChoice{program, 1}; });
      expect_dialogs({"ok", "ok"});
      w.menus().menuload->trigger();
      QCOMPARE(shown_->filter(QStringLiteral("listing")),
               QStringList{"The listing could not be read, so BASIC tracking and the watch variables found in it "
                           "are off:\r\n" +
                           why});
      BreakpointsManager& manager = open_manager(w, {"ok"});
      QCOMPARE(shown_->last(), "Breakpoints Manager could not read the listing file:\n" + why +
                                   "\nNow, the listing to be used will be created by the " + product_caption() +
                                   " disassembler.\nPlease, be patient.");
      QCOMPARE(manager.imelabela->text(), QStringLiteral("Disassembled memory buffer"));
    }
    QVERIFY(QFile::remove(listing));  // a pipe stays through the folder's emptying
  }

  // The Disassembler and the Breakpoints Manager list one memory with the same lines, both
  // following "Enable Unofficial Instructions" and "Display Relative Branch Hex Argument".
  void theDisassemblerAndTheManagerListMemoryAlike() {
    store().save_setting_num(QStringLiteral("Enable Unofficial Instructions"), 1);
    store().save_setting_num(QStringLiteral("Display Relative Branch Hex Argument"), 1);
    MainWindow w;
    // INC IXh, a JR back, LD A,05H and a JR cut off by the end of the data.
    load(w, QStringLiteral("alike.obj"), QByteArray("\xDD\x24\x18\xFC\x3E\x05\x18", 7));
    BreakpointsManager& manager = open_manager(w, {"ok"});
    QStringList listed;
    for (int32_t n = 1; n <= manager.view().listing.listing_line_count(); ++n)
      listed << QString::fromStdString(manager.view().listing.line(n).value_or(""));
    expect_dialogs({"ok"});  // the auto load's notice
    item(w, "menudisassembler")->trigger();
    DisassemblerWindow* disassembler = w.codetools_link().disassembler();
    disassembler->menudisassemble_Click();
    QStringList viewer = disassembler->RichTextBox1->toPlainText().split(QLatin1Char('\n'));
    while (!listed.isEmpty() && listed.last().isEmpty()) listed.removeLast();
    while (!viewer.isEmpty() && viewer.last().isEmpty()) viewer.removeLast();
    QCOMPARE(viewer, listed);
    QVERIFY2(listed.contains(QStringLiteral("0000   DD 24       L0001:  INC IXh")), qPrintable(listed.join('|')));
    QVERIFY2(listed.contains(QStringLiteral("0006   18                  .DB 18H ;JR +02H")),
             qPrintable(listed.join('|')));
  }

  void breakpointStopsARunAtUltimateWithThePcMarkerOnIt() {
    MainWindow w;
    load(w, QStringLiteral("loop.obj"), long_loop());
    BreakpointsManager& manager = open_manager(w, {"ok"});
    manager.linija_Click(row_of(manager, 0x20));
    QCOMPARE(w.context().machine_code_breakpoints.addresses(), std::vector<int32_t>{0x20});
    for (int32_t rate : {rate_fast, rate_ultimate}) {
      w.run().select_rate(rate);
      if (!w.context().run.sim_running) w.run().start_run();
      QTRY_COMPARE_WITH_TIMEOUT(w.context().run.sim_rate, int32_t{rate_step_by_step}, 5000);
      QCOMPARE(w.context().machine.reg_pc, 0x20);
      QVERIFY(manager.view().pc_row >= 0);
      QCOMPARE(manager.view().line_at_row(manager.view().pc_row), manager.view().listing.line_of_address(0x20));
      w.run().step_instruction();
    }
  }

  // A breakpoint on the PC's line shows its mark beside the PC marker: each mark of that row
  // is whole, as on a row that carries only one of them.
  void aBreakpointAtThePcShowsBothMarks() {
    MainWindow w;
    load(w, QStringLiteral("loop.obj"), long_loop());
    BreakpointsManager& manager = open_manager(w, {"ok"});
    manager.linija_Click(row_of(manager, 0x05));
    manager.linija_Click(row_of(manager, 0x08));
    w.run().select_rate(rate_step_by_step);
    w.run().start_run();
    for (int i = 0; i < 5; ++i) w.run().step_instruction();
    const RowMarks at_05 = row_marks(manager, 0x05);
    const RowMarks at_08 = row_marks(manager, 0x08);
    const RowMarks at_06 = row_marks(manager, 0x06);
    w.run().step_instruction();
    w.run().step_instruction();
    const RowMarks at_07 = row_marks(manager, 0x07);
    struct Case {
      const char* row;
      const RowMarks& marks;
      bool breakpoint, pc;
    };
    for (const Case& c : {Case{"breakpoint at the PC", at_05, true, true}, Case{"breakpoint", at_08, true, false},
                          Case{"PC", at_07, false, true}, Case{"neither", at_06, false, false}}) {
      QVERIFY2(c.marks.breakpoint.isEmpty() != c.breakpoint, c.row);
      QVERIFY2(c.marks.pc.isEmpty() != c.pc, c.row);
    }
    QCOMPARE(at_05.breakpoint, at_08.breakpoint);
    QCOMPARE(at_05.pc, at_07.pc);
    expect_dialogs({"ok"});
    w.run().stop_run();
  }

  void heldPcStaysWithinTheRows() {
    MainWindow w;
    load(w, QStringLiteral("loop.obj"), long_loop());
    BreakpointsManager& manager = open_manager(w, {"ok"});
    QVERIFY(manager.Check2->isChecked());
    w.run().select_rate(rate_step_by_step);
    w.run().start_run();
    for (int i = 0; i < 30; ++i) {
      w.run().step_instruction();
      const int row = manager.view().pc_row;
      QVERIFY2(row >= 2 && row <= manager.view().listing_rows - 3, qPrintable(QString::number(row)));
    }
    manager.Check2->click();
    QCOMPARE(store().get_setting_num(QStringLiteral("Fast Debugger - Hold PC In Focus"), 9), 0);
    const int32_t first = manager.view().first_line;
    for (int i = 0; i < 12; ++i) w.run().step_instruction();
    QCOMPARE(manager.view().first_line, first);
    expect_dialogs({"ok"});
    w.run().stop_run();
  }

  // At the Ultimate rate the batches move the listing only where drawlines after every step
  // would: the listing and the PC marker where the steps one by one leave them, through a loop
  // longer than the rows, after a breakpoint and after a million steps.
  void heldPcAtUltimateMovesAsAfterEveryStep() {
    MainWindow w;
    load(w, QStringLiteral("loop.obj"), long_loop());
    BreakpointsManager& manager = open_manager(w, {"ok"});
    ListingView& view = manager.view();
    QVERIFY(w.debug_link().step_watch());
    auto stepped = std::make_unique<Machine>();
    stepped->memory = w.context().machine.memory;
    stepped->settings.make_mnemonic = false;
    const int32_t first_before = view.first_line;
    w.context().machine_code_breakpoints.add_address(0x21);
    w.run().select_rate(rate_ultimate);
    w.run().start_run();
    for (int stop = 0; stop < 2; ++stop) {
      if (stop == 1) {
        w.context().machine_code_breakpoints.reset_breakpoint_list();
        w.run().select_rate(rate_ultimate);
        while (w.context().machine.instruction_count < 1'000'000) w.run().tick();
        w.run().select_rate(rate_step_by_step);
      }
      while (w.context().run.loop_active) w.run().tick();
      const int32_t first = view.first_line, pc_row = view.pc_row;
      // The same steps one by one, each followed by drawlines, from where the listing stood.
      view.first_line = first_before;
      stepped->instruction_count = 0;
      stepped->reg_pc = 0;
      while (stepped->instruction_count < w.context().machine.instruction_count) {
        z80_step(*stepped);
        view.drawlines(0, stepped->reg_pc, true, true);
      }
      QCOMPARE(stepped->reg_pc, w.context().machine.reg_pc);
      QCOMPARE(first, view.first_line);
      QCOMPARE(pc_row, view.pc_row);
      QVERIFY(pc_row >= 2);
    }
    expect_dialogs({"ok"});
    w.run().stop_run();
  }

  // More listing lines make the window taller where it stands, still wholly on the screen.
  void moreListingLinesKeepTheWindowInItsPlace() {
    MainWindow w;
    load(w, QStringLiteral("loop.obj"), long_loop());
    BreakpointsManager& manager = open_manager(w, {"ok"});
    const QRect area = manager.screen()->availableGeometry();
    manager.move(area.topLeft() + QPoint(40, 30));
    const QPoint place = manager.geometry().topLeft();
    const int height = manager.height();
    when_modal_shows([this](QWidget* dialog) {
      auto* picker = qobject_cast<SelectOptionWindow*>(dialog);
      QVERIFY(picker);
      expect_dialogs({"ok"});  // the notice that the memory is disassembled, shown again by the reload
      QTest::mouseClick(picker->selectopt[1], Qt::LeftButton);
      QTest::mouseClick(picker->Command1, Qt::LeftButton);
    });
    manager.lab_lines_Click();
    QCOMPARE(manager.view().listing_rows, 25);
    QCOMPARE(manager.height(), height + 5 * 16);
    QCOMPARE(manager.geometry().topLeft(), place);
    QVERIFY(area.contains(manager.frameGeometry()));
  }

  void savedBreakpointsComeBackAfterALoad() {
    MainWindow w;
    load(w, QStringLiteral("loop.obj"), long_loop());
    BreakpointsManager* manager = &open_manager(w, {"ok"});
    manager->linija_Click(row_of(*manager, 0x05));
    manager->linija_Click(row_of(*manager, 0x28));
    expect_dialogs({"ok"});
    manager->lab_save_Click();
    QCOMPARE(store().get_setting(QStringLiteral("Fast Debugger - Saved Breakpoints"), QString()),
             QStringLiteral("00050028"));
    load(w, QStringLiteral("loop.obj"), long_loop());
    QVERIFY(w.context().machine_code_breakpoints.empty());
    QTRY_VERIFY(!w.debug_link().breakpoints_manager());
    manager = &open_manager(w, {"ok"});
    expect_dialogs({"ok"});
    manager->lab_load_Click();
    QCOMPARE(shown_->last(), QStringLiteral("Saved breakpoints successfully loaded..."));
    QCOMPARE(w.context().machine_code_breakpoints.addresses(), (std::vector<int32_t>{0x05, 0x28}));
    QVERIFY(manager->view().listing.has_breakpoint(manager->view().listing.line_of_address(0x28)));
  }

  // Tab reaches every label used as a button, and the breakpoint rows that show one; Space and
  // Enter save and load as the clicks do.
  void theManagersLabelsAreReachedAndPressedFromTheKeyboard() {
    MainWindow w;
    load(w, QStringLiteral("loop.obj"), long_loop());
    BreakpointsManager& manager = open_manager(w, {"ok"});
    manager.linija_Click(row_of(manager, 0x05));
    manager.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&manager));
    manager.Command1->setFocus();
    const QList<QWidget*> stops = tab_stops();
    for (QWidget* label : {static_cast<QWidget*>(manager.lab_dis), static_cast<QWidget*>(manager.prekidlabela[0]),
                           static_cast<QWidget*>(manager.lab_load), static_cast<QWidget*>(manager.lab_save),
                           static_cast<QWidget*>(manager.lab_color), static_cast<QWidget*>(manager.lab_lines),
                           static_cast<QWidget*>(manager.lab_borders)})
      QVERIFY2(stops.contains(label), qPrintable(label->objectName()));
    QVERIFY(!stops.contains(manager.prekidlabela[1]));  // no breakpoint there
    expect_dialogs({"ok"});
    manager.lab_save->setFocus();
    QTest::keyClick(manager.lab_save, Qt::Key_Space);
    QCOMPARE(shown_->last(), QStringLiteral("Breakpoints saved..."));
    QCOMPARE(store().get_setting(QStringLiteral("Fast Debugger - Saved Breakpoints"), QString()),
             QStringLiteral("0005"));
    manager.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&manager));
    expect_dialogs({"ok"});
    manager.lab_load->setFocus();
    QTest::keyClick(manager.lab_load, Qt::Key_Return);
    QCOMPARE(shown_->last(), QStringLiteral("Saved breakpoints successfully loaded..."));
  }

  // Breakpoints from the keyboard alone: the window opens on its listing, whose marked row Up,
  // Down and the page keys move, the listing scrolling under it, and Space or Enter set or
  // clear that row's breakpoint as a click does; Tab reaches the breakpoint rows, Up and Down
  // walk them and Delete removes an entry, its line's mark with it.
  void breakpointsAreSetWalkedAndRemovedFromTheKeyboard() {
    MainWindow w;
    load(w, QStringLiteral("loop.obj"), long_loop());
    BreakpointsManager& manager = open_manager(w, {"ok"});
    QVERIFY(QTest::qWaitForWindowActive(&manager));
    ListingView& view = manager.view();
    ListingRowsWidget* rows = manager.linija;
    QCOMPARE(QApplication::focusWidget(), rows);
    const QRect first_row(0, 0, rows->width(), ListingRowsWidget::row_height);
    const QImage focused = rows->grab(first_row).toImage();
    manager.Command1->setFocus(Qt::TabFocusReason);
    QVERIFY2(rows->grab(first_row).toImage() != focused, "the row the keyboard is on is not marked");
    QVERIFY(tab_stops().contains(rows));
    rows->setFocus(Qt::TabFocusReason);

    const auto cursor_line = [&view] { return view.line_at_row(view.cursor_row); };
    const int32_t line_05 = view.listing.line_of_address(0x05);
    for (int presses = 0; presses < 50 && cursor_line() != line_05; ++presses) QTest::keyClick(rows, Qt::Key_Down);
    QCOMPARE(cursor_line(), line_05);
    QTest::keyClick(rows, Qt::Key_Space);
    QCOMPARE(w.context().machine_code_breakpoints.addresses(), std::vector<int32_t>{0x05});
    QVERIFY(view.listing.has_breakpoint(line_05));
    QTest::keyClick(rows, Qt::Key_PageDown);
    QVERIFY(view.first_line > 1);
    const int32_t lower = view.listing.address_of(cursor_line());
    QVERIFY(lower > 0x05);
    QTest::keyClick(rows, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w.context().machine_code_breakpoints.addresses(), (std::vector<int32_t>{0x05, lower}));
    QTest::keyClick(rows, Qt::Key_PageUp);
    QCOMPARE(view.first_line, 1);

    for (int presses = 0; presses < 20 && QApplication::focusWidget() != manager.prekidlabela[0]; ++presses)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), manager.prekidlabela[0]);
    QTest::keyClick(manager.prekidlabela[0], Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), manager.prekidlabela[1]);
    QTest::keyClick(manager.prekidlabela[1], Qt::Key_Down);  // no third entry
    QCOMPARE(QApplication::focusWidget(), manager.prekidlabela[1]);
    QTest::keyClick(manager.prekidlabela[1], Qt::Key_Delete);
    QCOMPARE(w.context().machine_code_breakpoints.addresses(), std::vector<int32_t>{0x05});
    QCOMPARE(manager.btotal->text(), QStringLiteral("total: 1"));
    QCOMPARE(QApplication::focusWidget(), manager.prekidlabela[0]);
    QTest::keyClick(manager.prekidlabela[0], Qt::Key_Delete);
    QVERIFY(w.context().machine_code_breakpoints.empty());
    QVERIFY(!view.listing.has_breakpoint(line_05));
    QCOMPARE(QApplication::focusWidget(), rows);
  }

  void logViewerRowsInRowAndPageMode() {
    MainWindow w;
    item(w, "menulogviewer")->trigger();
    SimulationLogViewer* viewer = w.debug_link().log_viewer();
    QVERIFY(viewer);
    QVERIFY(w.debug_link().log_viewer_open());
    const std::string row(105, '1');
    for (int i = 0; i < 15; ++i) w.debug_link().logadd(row);
    QCOMPARE(viewer->shown_row(15), 15);
    QVERIFY(!viewer->pozicijav->isEnabled());
    w.debug_link().logadd(row);
    viewer->Check2->setChecked(true);
    QCOMPARE(viewer->shown_row(15), 16);
    QVERIFY(viewer->pozicijav->isEnabled());
    QCOMPARE(viewer->pozicijav->maximum(), 2);
    for (int i = 16; i < 30001; ++i) w.debug_link().logadd(row);
    QCOMPARE(viewer->shown_row(1), 30001);
    QCOMPARE(viewer->pozicijav->maximum(), 2001);
    viewer->pozicijah->setValue(46);
    viewer->shown_row(1);
    QCOMPARE(viewer->header_shown(), QString::fromLatin1(log_header_text).mid(45, 60));
    w.run().start_run();
    QCOMPARE(viewer->shown_row(1), 0);
    expect_dialogs({"ok"});
    w.run().stop_run();
  }

  // Once the viewer holds its 450,000 rows, a run at any rate gives it none, and at Ultimate it
  // leaves the run's batches to the engine alone: the last rows stay as they were.
  void aFullLogViewerTakesNoRowsAndLeavesTheRunAlone() {
    MainWindow w;
    load(w, QStringLiteral("loop.obj"), long_loop());
    item(w, "menulogviewer")->trigger();
    SimulationLogViewer* viewer = w.debug_link().log_viewer();
    QVERIFY(viewer);
    viewer->Check2->setChecked(true);
    QVERIFY(w.debug_link().log_viewer_takes_rows());
    QVERIFY(!w.debug_link().idle_between_instructions());
    for (int32_t rate : {rate_extremely_fast, rate_ultimate}) {
      w.run().select_rate(rate);
      w.run().start_run();  // empties the viewer
      for (int32_t n = 0; n < log_row_limit - 1; ++n) w.debug_link().logadd(std::string(log_row_length, ' '));
      w.run().tick();  // the last row the viewer takes, the first instruction's
      QVERIFY(!w.debug_link().log_viewer_takes_rows());
      QVERIFY(w.debug_link().idle_between_instructions());
      const int64_t ran = w.context().machine.instruction_count;
      w.run().tick();
      QVERIFY(w.context().machine.instruction_count > ran);
      QCOMPARE(viewer->shown_row(15), log_row_limit);
      expect_dialogs({"ok"});
      w.run().stop_run();
      while (w.context().run.sim_running) w.run().tick();
    }
  }

  // The rows are the viewer's list: it opens with the focus on them, drawn; Tab comes round to
  // them; the list keys move the rows shown, and Left and Right the columns, as the bars do.
  void logViewerRowsTakeTheFocusAndTheListKeys() {
    MainWindow w;
    item(w, "menulogviewer")->trigger();
    SimulationLogViewer* viewer = w.debug_link().log_viewer();
    for (int i = 0; i < 100; ++i) w.debug_link().logadd(std::string(105, 'a'));
    viewer->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QCOMPARE(QApplication::focusWidget(), viewer->linija);
    QVERIFY(shows_its_focus(viewer->linija));
    viewer->Check3->setFocus(Qt::TabFocusReason);
    QVERIFY(tab_stops().contains(viewer->linija));
    viewer->linija->setFocus(Qt::TabFocusReason);
    const auto press = [viewer](Qt::Key key) {
      QTest::keyClick(viewer->linija, key);
      return viewer->shown_row(1);
    };
    QCOMPARE(press(Qt::Key_End), 86);
    QCOMPARE(press(Qt::Key_Home), 1);
    QCOMPARE(press(Qt::Key_PageDown), 16);
    QCOMPARE(press(Qt::Key_Down), 17);
    QCOMPARE(press(Qt::Key_Up), 16);
    QCOMPARE(press(Qt::Key_PageUp), 1);
    const QString header = QString::fromLatin1(log_header_text);
    press(Qt::Key_Right);
    QCOMPARE(viewer->header_shown(), header.mid(1, 60));
    press(Qt::Key_Left);
    QCOMPARE(viewer->header_shown(), header.mid(0, 60));
  }

  void logFileSavedAndReopened() {
    MainWindow w;
    item(w, "menulogviewer")->trigger();
    SimulationLogViewer* viewer = w.debug_link().log_viewer();
    for (char c : {'a', 'b', 'c'}) w.debug_link().logadd(std::string(105, c));
    const QString chosen = folder() + QStringLiteral("run.LOG");
    viewer->set_file_chooser([chosen](QWidget*, const LogFileDialog&) { return chosen; });
    viewer->menusave_Click();
    QVERIFY(QFile::exists(folder() + QStringLiteral("run.log")));
    viewer->menuclose_Click();
    QCOMPARE(viewer->shown_row(1), 0);
    viewer->set_file_chooser([this](QWidget*, const LogFileDialog&) { return folder() + QStringLiteral("run.log"); });
    viewer->menuopen_Click();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Simulation Log Viewer - run.log"));
    QCOMPARE(viewer->shown_row(3), 3);
    w.debug_link().logadd(std::string(105, 'd'));  // frozen while a file is shown
    QCOMPARE(viewer->shown_row(4), 0);
    write(QStringLiteral("bad.log"), "short line\r\n");
    viewer->set_file_chooser([this](QWidget*, const LogFileDialog&) { return folder() + QStringLiteral("bad.log"); });
    expect_dialogs({"ok"});
    viewer->menuopen_Click();
    // The file and what is wrong with it are named.
    QCOMPARE(shown_->last(),
             QStringLiteral("The log file is corrupted.\r\n") + folder() +
                 QStringLiteral("bad.log: line 1 holds 10 characters, where every row of a log holds 105."));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Simulation Log Viewer"));
  }

  void viewerShowsLogTxtAfterStop() {
    store().save_setting_num(QStringLiteral("Enable Logging New"), 1);
    MainWindow w;
    run_three_logged_steps(w);
    ReportViewer* viewer = w.debug_link().viewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), folder() + QStringLiteral("log.txt"));
    QVERIFY(viewer->Text1->toPlainText().contains(QString::fromLatin1(log_header_text)));
    viewer->menucopy_Click();
    QCOMPARE(QGuiApplication::clipboard()->text(), viewer->Text1->toPlainText());
    if (!pdf_tools_installed()) QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    const QString pdf = folder() + QStringLiteral("log.pdf");
    answer_print_dialog_with_pdf(pdf);
    viewer->menuprint->trigger();
    print_context().show_print_dialog = nullptr;
    const QString printed = pdf_text(pdf);
    QVERIFY2(printed.contains(QStringLiteral("Page 1")) && printed.contains(QStringLiteral("log.txt")),
             qPrintable(printed));
  }

  // The simulation's own log.txt opened in the Simulation Log Viewer was called corrupted: it is no
  // damaged file but the log the Viewer shows, with lines of its own around the rows.
  void theLogViewerNamesLogTxtAsTheSimulationLog() {
    store().save_setting_num(QStringLiteral("Enable Logging New"), 1);
    MainWindow w;
    run_three_logged_steps(w);
    item(w, "menulogviewer")->trigger();
    SimulationLogViewer* viewer = w.debug_link().log_viewer();
    const QString log_txt = folder() + QStringLiteral("log.txt");
    viewer->set_file_chooser([log_txt](QWidget*, const LogFileDialog&) { return log_txt; });
    expect_dialogs({"ok"});
    viewer->menuopen_Click();
    QCOMPARE(shown_->last(), QStringLiteral("The file ") + log_txt +
                                 QStringLiteral("\r\nis the simulation log that Enable Logging writes, which the "
                                                "Viewer shows after Stop. Open Log File shows the .log files that "
                                                "Save Log File writes."));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Simulation Log Viewer"));
  }

  // Each logged Stop and each report brings the Viewer up: a new one after it was closed by its
  // title bar, and one left minimised comes back.
  void theViewerComesBackAtEachLoggedStopAndReport() {
    store().save_setting_num(QStringLiteral("Enable Logging New"), 1);
    MainWindow w;
    load_loop_to_log(w);
    const QString log_caption = folder() + QStringLiteral("log.txt");
    const auto logged_stop = [&] {
      w.run().start_run();
      w.run().step_instruction();
      expect_dialogs({"ok"});
      w.run().stop_run();
    };
    const auto close_by_title_bar = [&] {
      w.debug_link().viewer()->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!w.debug_link().viewer());
    };
    const auto shown_with = [&](const QString& caption) {
      ReportViewer* viewer = w.debug_link().viewer();
      return viewer && viewer->isVisible() && !viewer->isMinimized() && viewer->windowTitle() == caption;
    };
    logged_stop();
    QVERIFY(shown_with(log_caption));
    close_by_title_bar();
    logged_stop();
    QVERIFY(shown_with(log_caption));
    w.debug_link().viewer()->showMinimized();
    logged_stop();
    QVERIFY(shown_with(log_caption));
    close_by_title_bar();
    w.debug_link().show_report(QStringLiteral("User Variables"), QStringLiteral("x"));
    QVERIFY(shown_with(QStringLiteral("User Variables")));
    w.debug_link().viewer()->showMinimized();
    w.debug_link().show_report(QStringLiteral("Instructions Usage Statistics"), QStringLiteral("y"));
    QVERIFY(shown_with(QStringLiteral("Instructions Usage Statistics")));
  }

  // log.txt grows to a gigabyte: the Viewer lays out its first 2 MB and says how much there is.
  void theViewerShowsTheFirst2MBOfALargeLog() {
    store().save_setting_num(QStringLiteral("Enable Logging New"), 1);
    MainWindow w;
    load_loop_to_log(w);
    w.run().start_run();
    w.run().step_instruction();
    QFile log(folder() + QStringLiteral("log.txt"));
    QVERIFY(log.open(QIODevice::Append));
    const QByteArray row = QByteArray(98, 'r') + "\r\n";
    for (int i = 0; i < 30000; ++i) log.write(row);
    log.close();
    expect_dialogs({"ok"});
    w.run().stop_run();
    const QString shown = w.debug_link().viewer()->Text1->toPlainText();
    QVERIFY(shown.startsWith(QStringLiteral("Simulation started")));
    QVERIFY(shown.size() < (2 << 20) + 1000);
    const qsizetype note = shown.indexOf(QStringLiteral("\n\n[The first "));
    QVERIFY2(note > 0, qPrintable(shown.right(300)));
    QCOMPARE(shown.mid(note - 99, 99), QStringLiteral("\n") + QString(98, u'r'));  // the last row whole
  }

  // "Viewer Font Size" follows the screen scale: 10 points at 96 dpi; above it the stored value,
  // first written as 8, times the screen's factor.
  void theViewersFontSizeFollowsTheScreenScale() {
    const QString name = QStringLiteral("Viewer Font Size");
    QCOMPARE(ReportViewer::font_points(store(), 1.0), 10.0);
    QCOMPARE(store().get_setting_num(name, 0), 10);
    reset_settings();
    QCOMPARE(ReportViewer::font_points(store(), 1.25), 10.0);
    QCOMPARE(store().get_setting_num(name, 0), 8);
    QCOMPARE(ReportViewer::font_points(store(), 2.0), 16.0);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::DebugWindowsTest)
#include "debug_windows_test.moc"
