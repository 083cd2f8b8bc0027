// Watch Variables as the user meets it: a compiled program (hand-written in the compiler's form,
// assembled by our assembler) loaded into the simulator, its variables shown and followed
// during a run at the Ultimate rate, and the commands and dialogs that change the list and the
// memory.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include <unistd.h>

#include "assembler/assembler.h"
#include "assembler/assembler_host.h"
#include "debugging/add_variable_dialog.h"
#include "debugging/change_value_dialog.h"
#include "debugging/watch_rows.h"
#include "engine/z80_step.h"
#include "foundation/windows/tests/tab_stops.h"
#include "main_window_fixture.h"
#include "mainwindow/main_window.h"
#include "program_folder.h"

namespace corvanta {

namespace {

// i: an Integer; b: 60 Bytes; l: a Long below them; s: a String of five characters; the loop
// writes i and then l a hundred times and halts.
QByteArray compiled_source() {
  QByteArray text =
      "; Compiled with: Corvanta v14.92\r\n"
      ";\r\n"
      ";       The address of 'i' (integer) (global) is 4F00H (IX-2)\r\n"
      ";       The address of 'b' (array 60) (ushort) (global) is 4F02H (IX-62)\r\n"
      ";       The address of 'l' (long) (global) is 4F40H (IX-66)\r\n"
      ";       The address of 's' (array 6) (string) (main) is 4F50H (IX-72)\r\n"
      "quillmoor_temp_integer_1\t.EQU 4F60H\r\n"
      "\t.ORG 0000H\r\n"
      "\tLD B,100\r\n"
      "\tLD HL,1\r\n"
      "\tLD (4F42H),HL\r\n"
      "\tLD HL,0\r\n"
      "LOOP:\tINC HL\r\n"
      "\tLD (4F00H),HL\r\n"
      "\tLD (4F40H),HL\r\n"
      "\tDJNZ LOOP\r\n"
      "DONE:\tHALT\r\n"
      "\t.END\r\n";
  return text;
}

constexpr int32_t done_address = 0x14;
constexpr int32_t index_i = 0, index_l = 61, index_s = 62;

}  // namespace

class WatchWindowsTest : public QObject, public MainWindowFixture, public ProgramFolder {
  Q_OBJECT
 public:
  WatchWindowsTest() : ProgramFolder(settings_.path(QStringLiteral("files"))) {}

 private:
  // Assembles the program into prog.lst and prog.obj beside prog.bas and loads prog.obj.
  void load_compiled(MainWindow& w, const QByteArray& more_variables = {}) {
    QByteArray source = compiled_source();
    source.insert(source.indexOf(";       The address of 'i'"), more_variables);
    write(QStringLiteral("prog.asm"), source);
    write(QStringLiteral("prog.bas"), "' source\r\n");
    MemoryAssemblerHost host;
    host.text_settings["Last Path 2"] = folder().toStdString();
    Assembler assembler(host);
    int32_t mode = kQuietMode;
    assembler.assemble_file("prog.asm", mode);
    QCOMPARE(mode, 0);
    w.context().last_path = folder();
    expect_dialogs({"ok"});
    w.load_program_file(QStringLiteral("prog.obj"));
  }
  WatchWindow& open_watch(MainWindow& w) {
    item(w, "menuwatch")->trigger();
    WatchWindow* window = w.debug_link().watch_window();
    if (!window) qFatal("no Watch Variables window");
    return *window;
  }
  static int row_of(WatchWindow& window, const QString& start) {
    const QStringList lines = window.shown_lines();
    for (int row = 0; row < lines.size(); ++row)
      if (lines[row].startsWith(start)) return row;
    return -1;
  }
  static uint8_t& cell(MainWindow& w, int32_t address) { return w.context().machine.memory[address]; }

 private slots:
  void init() {
    reset_settings();
    for (const QString& f : dir_.entryList(QDir::Files)) QFile::remove(dir_.filePath(f));
    store().save_setting(QStringLiteral("Show Confirmations"), QStringLiteral("ON"));
  }

  void loadedProgramShowsItsVariables() {
    MainWindow w;
    QVERIFY(item(w, "menuwatch")->isEnabled());
    load_compiled(w);
    WatchWindow& window = open_watch(w);
    QCOMPARE(w.debug_link().watch_lists().watch_all.size(), size_t{63});
    const QStringList lines = window.shown_lines();
    QCOMPARE(lines.value(0), QStringLiteral("i (4F00) = \t0"));
    QCOMPARE(lines.value(1), QStringLiteral("b(0) (4F02) = \t0"));
    // Only the rows that fit are built.
    QVERIFY2(lines.size() < 63 && lines.size() > 5, qPrintable(QString::number(lines.size())));

    window.menusystem_Click();
    QCOMPARE(w.debug_link().watch_lists().watch_all.back().name, std::string("quillmoor_temp_integer_1 (system)"));
    // Clear Memory empties the lists and the display.
    w.clear_memory();
    QVERIFY(window.shown_lines().isEmpty());
  }

  void runAtUltimateColoursAndFollowsTheWrites() {
    MainWindow w;
    load_compiled(w);
    WatchWindow& window = open_watch(w);
    QVERIFY(window.tracking());
    w.context().machine_code_breakpoints.add_address(done_address);
    w.run().select_rate(rate_ultimate);
    w.run().start_run();
    QTRY_COMPARE_WITH_TIMEOUT(w.context().run.sim_rate, int32_t{rate_step_by_step}, 5000);
    QCOMPARE(w.context().machine.reg_pc, done_address);

    const WatchWriteHistory& history = w.debug_link().watch_history();
    QCOMPARE(history.watch_recent[0], index_l);
    QCOMPARE(history.watch_recent[1], index_i);
    // The Long written last was brought to the middle row and coloured as the newest.
    const int row = row_of(window, QStringLiteral("l (4F40)"));
    QCOMPARE(row, window.visible_rows / 2);
    QCOMPARE(window.shown_lines().at(row), QStringLiteral("l (4F40) = \t65636"));
    QCOMPARE(window.row_colour(row), QColor(0, 0, 255));
    QCOMPARE(window.row_colour(row - 1), QColor(Qt::black));
    // The Integer above it: scrolled back into view, it shows its final value in purple.
    window.scroll_to(0);
    QCOMPARE(window.shown_lines().at(0), QStringLiteral("i (4F00) = \t100"));
    QCOMPARE(window.row_colour(0), QColor(150, 0, 150));

    window.menuhex->trigger();
    QCOMPARE(window.shown_lines().at(0), QStringLiteral("i (4F00) = \t0064"));
    QCOMPARE(store().get_setting_num(QStringLiteral("Watch HEX Values New"), 9), 1);
    window.menucopy_Click();
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied.count(QStringLiteral("\r\n")), 63);
    QVERIFY(copied.contains(QStringLiteral("l (4F40) = \t00010064\r\n")));

    // Tracking switched off: the colours go and the history starts afresh.
    window.menutrack->trigger();
    QCOMPARE(window.row_colour(0), QColor(Qt::black));
    QCOMPARE(history.watch_recent[0], -1);
    QCOMPARE(store().get_setting_num(QStringLiteral("Watch Variables Track Write Access"), 9), 0);
    window.menutrack->trigger();
    expect_dialogs({"ok"});
    w.run().stop_run();
    // The power-on reset of the next start forgets the history too.
    w.debug_link().watch_history().watch_recent = {index_l, -1, -1};
    w.debug_link().watch_history().watch_last_write_seen = 0x4F41;
    w.run().start_run();
    QCOMPARE(history.watch_recent[0], -1);
    QCOMPARE(history.watch_last_write_seen, -1);
    expect_dialogs({"ok"});
    w.run().stop_run();
  }

  // The Ultimate rate's batches take each step's last write as the steps one by one would (the
  // write address compared with the last one seen, the first entry it hits, the history moved
  // and the entry scrolled into view): a loop of INC (HL) through Integers, Bytes, a String and a
  // Byte on an Integer's second byte, stopped by a breakpoint after each 256 writes, then run on
  // without it for three million steps.
  void ultimateTakesEveryWriteAsSingleSteps() {
    MainWindow w;
    // 0000h: LD HL,8000H / INC (HL) / INC L / JR NZ,0003H / INC H / JR NZ,0003H / JR 0000H
    constexpr std::array<uint8_t, 12> loop = {0x21, 0x00, 0x80, 0x34, 0x2C, 0x20, 0xFC, 0x24, 0x20, 0xF9, 0x18, 0xF4};
    constexpr int32_t inc_h = 0x0007;
    std::copy(loop.begin(), loop.end(), w.context().machine.memory.begin());
    auto expected_machine = std::make_unique<Machine>();
    expected_machine->settings.make_mnemonic = false;
    expected_machine->memory = w.context().machine.memory;
    WatchList& list = w.debug_link().watch_lists().watch_all;
    for (int32_t i = 0; i < 150; ++i) list.push_back({"i" + std::to_string(i), 3, 0x8000 + 2 * i, 0});
    for (int32_t i = 0; i < 50; ++i) list.push_back({"b" + std::to_string(i), 12, 0x8400 + i, 0});
    list.push_back({"s", 6, 0x8500, 6});
    list.push_back({"second byte of i0", 12, 0x8001, 0});
    WatchWindow& window = open_watch(w);
    QVERIFY(!w.debug_link().idle_between_instructions());
    QVERIFY(w.debug_link().step_watch());
    WatchWriteHistory expected;
    expected.rebuild_index(list);
    WatchRowIndex rows;
    rows.count(list);
    int32_t first = 0;
    const auto compare = [&](const char* when) {
      Machine& m = *expected_machine;
      while (m.instruction_count < w.context().machine.instruction_count) {
        z80_step(m);
        const int32_t hit = expected.note_write(m.last_write_address);
        if (hit >= 0) first = rows.focus_first_row(hit, first, window.visible_rows);
      }
      const WatchWriteHistory& history = w.debug_link().watch_history();
      QVERIFY2(m.reg_pc == w.context().machine.reg_pc, when);
      QVERIFY2(history.watch_last_write_seen == expected.watch_last_write_seen, when);
      QVERIFY2(history.watch_recent == expected.watch_recent, when);
      QVERIFY2(window.VScroll1->value() == first, when);
      const QString name = QString::fromStdString(list[static_cast<size_t>(first)].name + " (");
      QVERIFY2(window.shown_lines().at(0).startsWith(name), when);
    };

    w.context().machine_code_breakpoints.add_address(inc_h);
    w.run().select_rate(rate_ultimate);
    w.run().start_run();
    for (int stop = 0; stop < 6; ++stop) {
      if (stop > 0) w.run().select_rate(rate_ultimate);
      while (w.context().run.sim_rate == rate_ultimate) w.run().tick();
      QCOMPARE(w.context().machine.reg_pc, uint16_t{inc_h});
      compare("at a breakpoint");
    }
    QCOMPARE(expected.watch_recent[0], static_cast<int32_t>(list.size()) - 2);  // the String
    w.context().machine_code_breakpoints.reset_breakpoint_list();
    w.run().select_rate(rate_ultimate);
    const int64_t then = w.context().machine.instruction_count;
    while (w.context().machine.instruction_count < then + 3'000'000) w.run().tick();
    expect_dialogs({"ok"});
    w.run().stop_run();
    // The scroll bar follows the rows at the run's refreshes, the last one as the run ends.
    while (w.context().run.sim_running) w.run().tick();
    compare("after Stop");
  }

  void rowClicksChangeValuesAndStrings() {
    MainWindow w;
    load_compiled(w);
    WatchWindow& window = open_watch(w);
    // A click on the Integer opens Change Variable Value with its name.
    window.row_Click(0);
    QCOMPARE(store().get_setting(QStringLiteral("Watch Variables Last Change"), QString()), QStringLiteral("i"));
    ChangeValueDialog* change = window.change_dialog();
    QVERIFY(change && change->isVisible());
    QCOMPARE(change->Combo1->currentText(), QStringLiteral("i"));
    change->Text2->setText(QStringLiteral("-2"));
    change->Command1_Click();
    QCOMPARE(int{cell(w, 0x4F00)}, 0xFE);
    QCOMPARE(int{cell(w, 0x4F01)}, 0xFF);
    QCOMPARE(window.shown_lines().at(0), QStringLiteral("i (4F00) = \t-2"));
    QTRY_VERIFY(!window.change_dialog());

    // Out of range: the message, the dialog stays, memory untouched.
    window.menuchange_Click();
    change = window.change_dialog();
    change->Combo1->setEditText(QStringLiteral("b(3)"));
    change->Text2->setText(QStringLiteral("256"));
    expect_dialogs({"ok"});
    change->Command1_Click();
    QCOMPARE(shown_->last(), QStringLiteral("New variable value out of range."));
    QVERIFY(change->isVisible());
    QCOMPARE(int{cell(w, 0x4F05)}, 0);
    change->Text2->clear();
    change->Text1->setText(QStringLiteral("AB"));
    change->Command1_Click();
    QCOMPARE(int{cell(w, 0x4F05)}, 0xAB);
    change->close();

    // The String goes to the input box: typed text in the code page, cut to its five
    // characters, the rest of its six bytes zero; "€" is byte 80h, "中" is outside: "?".
    window.scroll_to(index_s);
    QCOMPARE(window.shown_lines().at(0), QStringLiteral("s (main) (4F50) = \t\"\""));
    for (int k = 0; k < 6; ++k) cell(w, 0x4F50 + k) = 'x';
    expect_dialogs({QStringLiteral("\u20AC\u4E2Dabcdef")});
    window.row_Click(0);
    QVERIFY2(shown_->last().contains(QStringLiteral("(max number of characters accepted: 5)")),
             qPrintable(shown_->last()));
    const QByteArray written(reinterpret_cast<const char*>(&cell(w, 0x4F50)), 6);
    QCOMPARE(written, QByteArray("\x80?abc\0", 6));
    QCOMPARE(window.shown_lines().at(0), QStringLiteral("s (main) (4F50) = \t\"\u20AC?abc\""));
    // Strings are not offered for a value change, and leave the last change as it was.
    QCOMPARE(store().get_setting(QStringLiteral("Watch Variables Last Change"), QString()), QStringLiteral("b(3)"));
  }

  // A name of 40,000 characters, as the compiler takes it, is offered whole and changed on
  // Return; Qt's own bound cut it to 32,767, which named no variable.
  void aVeryLongNameIsChangedOnReturn() {
    MainWindow w;
    const QByteArray name(40'000, 'n');
    load_compiled(w, ";       The address of '" + name + "' (integer) (global) is 4F60H (IX-74)\r\n");
    store().save_setting(QStringLiteral("Watch Variables Last Change"), QString::fromLatin1(name));
    WatchWindow& window = open_watch(w);
    window.menuchange_Click();
    ChangeValueDialog* change = window.change_dialog();
    QVERIFY(change);
    QCOMPARE(change->Combo1->currentText(), QString::fromLatin1(name));
    QTest::keyClicks(change->Text2, QStringLiteral("513"));
    QTest::keyClick(change->Text2, Qt::Key_Return);
    QCOMPARE(int{cell(w, 0x4F60)}, 1);
    QCOMPARE(int{cell(w, 0x4F61)}, 2);
    QTRY_VERIFY(!window.change_dialog());
  }

  // Change Variable Value went Dec, Change, Cancel, Variable Name, Hex: a decimal value typed,
  // Tab towards the name landed on Change. Each dialog goes through its fields, then its buttons.
  void theDialogsTabThroughTheirFieldsThenTheirButtons() {
    MainWindow w;
    load_compiled(w);
    WatchWindow& window = open_watch(w);
    const auto walk = [](QWidget* dialog, const QList<QWidget*>& order) {
      QVERIFY(QTest::qWaitForWindowActive(dialog));
      order.first()->setFocus();
      QCOMPARE(tab_stops(), order);
      dialog->close();
    };
    window.menuchange_Click();
    ChangeValueDialog* change = window.change_dialog();
    walk(change, {change->Text2, change->Text1, change->Combo1, change->Command1, change->Command2});
    window.menuadd_Click();
    AddVariableDialog* add = window.add_dialog();
    walk(add, {add->Text1, add->Combo1, add->Text2, add->Command1, add->Command2});
  }

  void addedVariablesAreKeptInWatchDat() {
    MainWindow w;
    load_compiled(w);
    WatchWindow& window = open_watch(w);
    window.menuadd_Click();
    AddVariableDialog* add = window.add_dialog();
    QVERIFY(add && add->isVisible());
    QCOMPARE(add->Combo1->currentText(), QStringLiteral("(none)"));
    struct Refusal {
      const char *name, *type, *address, *message;
    };
    const Refusal refusals[] = {
        {"", "Byte", "10", "You must enter variable name."},
        {"I", "Byte", "10", "Duplicate variable name."},
        {"p,q", "Byte", "10", "A variable name cannot contain a comma."},
        {"p", "byte", "10", "You must specify variable type."},
        {"p", "Byte", "12G4", "Variable address out of range."},
        {"p", "Byte", "", "Variable address out of range."},
    };
    for (const Refusal& r : refusals) {
      add->Text1->setText(QString::fromLatin1(r.name));
      add->Combo1->setEditText(QString::fromLatin1(r.type));
      add->Text2->setText(QString::fromLatin1(r.address));
      expect_dialogs({"ok"});
      add->Command1_Click();
      QCOMPARE(shown_->last(), QString::fromLatin1(r.message));
      QVERIFY(add->isVisible());
    }
    add->Text1->setText(QStringLiteral("port"));
    add->Combo1->setEditText(QStringLiteral("Word"));
    add->Text2->setText(QStringLiteral("12345"));
    add->Command1_Click();
    QTRY_VERIFY(!window.add_dialog());
    const WatchEntry added = w.debug_link().watch_lists().watch_all.back();
    QCOMPARE(added, (WatchEntry{"port", 13, 0x2345, 0}));
    QCOMPARE(store().get_setting(QStringLiteral("Watch Variables Last Add Var Type"), QString()),
             QStringLiteral("Word"));
    QCOMPARE(read(QStringLiteral("watch.dat")), QByteArray("file1|") +
                                                    (folder() + QStringLiteral("prog.obj")).toLower().toUtf8() +
                                                    QByteArray("|port,13,9029,0,\r\n"));

    // A new load of the program finds it again, behind the discovered variables.
    w.clear_memory();
    expect_dialogs({"ok"});
    w.load_program_file(QStringLiteral("prog.obj"));
    QCOMPARE(w.debug_link().watch_lists().watch_all.back().name, std::string("port"));
  }

  void deleteModeRemovesClickedRows() {
    MainWindow w;
    load_compiled(w);
    WatchWindow& window = open_watch(w);
    const QSize normal = window.size();
    window.menudelete_Click();
    QVERIFY(window.delete_mode);
    QVERIFY(!window.menu1->menuAction()->isEnabled());
    QVERIFY(window.height() > normal.height());
    QVERIFY(window.Label[5]->geometry().bottom() < window.height());
    // Confirmed, then declined.
    expect_dialogs({"yes"});
    window.row_Click(1);
    QCOMPARE(shown_->last(), QStringLiteral("Do you want to delete variable 'b(0)'?"));
    expect_dialogs({"no"});
    window.row_Click(1);
    QCOMPARE(window.shown_lines().at(1), QStringLiteral("b(1) (4F03) = \t0"));
    window.Label6_Click();
    QVERIFY(!window.delete_mode);
    QVERIFY(window.menu1->menuAction()->isEnabled());
    QCOMPARE(window.size(), normal);
    window.menuconfirm->trigger();  // no longer asks
    QCOMPARE(store().get_setting(QStringLiteral("Watch Confirm Delete"), QString()), QStringLiteral("OFF"));
    window.menudelete_Click();
    window.row_Click(1);
    QCOMPARE(window.shown_lines().at(1), QStringLiteral("b(2) (4F04) = \t0"));
    // Closing in delete mode stores the normal height.
    window.close();
    QCOMPARE(store().get_setting(QStringLiteral("Window39 Height"), QString()), QString::number(normal.height() * 15));
  }

  void sortOrdersAndWatchListFiles() {
    MainWindow w;
    load_compiled(w);
    WatchWindow& window = open_watch(w);
    window.menusort_Click(1);
    QCOMPARE(store().get_setting_num(QStringLiteral("Watch Variables Sort"), 9), 1);
    QCOMPARE(window.menusortcurrent->text(), QStringLiteral("Current Selection: By Name - Ascending"));
    QVERIFY(window.shown_lines().at(0).startsWith(QStringLiteral("b(0) ")));
    window.menusort_Click(1);
    QVERIFY(window.shown_lines().at(0).startsWith(QStringLiteral("s (main) ")));
    window.menusort_Click(5);
    QCOMPARE(store().get_setting_num(QStringLiteral("Watch Variables Sort"), 9), 5);
    window.menusort_Click(0);
    QVERIFY(window.shown_lines().at(0).startsWith(QStringLiteral("i ")));

    const QString chosen = folder() + QStringLiteral("vars.TXT");
    window.set_file_chooser([chosen](QWidget*, const LogFileDialog&) { return chosen; });
    window.menusave_Click();
    const QByteArray saved = read(QStringLiteral("vars.txt"));
    QVERIFY(saved.startsWith((folder() + QStringLiteral("prog.obj\r\ni,3,20224,0\r\n")).toUtf8()));
    QCOMPARE(store().get_setting(QStringLiteral("Watch Variables Last File"), QString()),
             folder() + QStringLiteral("vars.txt"));
    // A saved list survives Clear Memory while the window stays open.
    w.clear_memory();
    QCOMPARE(w.debug_link().watch_lists().watch_all.size(), size_t{63});

    write(QStringLiteral("other.txt"), "x\r\nfirst,12,100,0\r\nsecond,3,102,0\r\nbroken,1\r\nthird,3,104,0\r\n");
    window.set_file_chooser([this](QWidget*, const LogFileDialog&) { return folder() + QStringLiteral("other.txt"); });
    window.menuload_Click();
    QCOMPARE(window.shown_lines(),
             QStringList({QStringLiteral("first (0064) = \t0"), QStringLiteral("second (0066) = \t0")}));
    window.set_file_chooser([](QWidget*, const LogFileDialog&) { return QString(); });
    window.menuloadlast_Click();  // the last file, without a dialog
    QCOMPARE(window.shown_lines().size(), 2);

    window.set_file_chooser([this](QWidget*, const LogFileDialog&) { return folder() + QStringLiteral(".hidden"); });
    expect_dialogs({"ok"});
    window.menusave_Click();
    QCOMPARE(shown_->last(), QStringLiteral("Bad filename."));
  }

  // A String entry whose size cannot fit in the memory is refused as damage, with a message;
  // the rest of the list loads.
  void aWatchListWithAStringBeyondTheMemoryLoadsTheRest() {
    MainWindow w;
    load_compiled(w);
    WatchWindow& window = open_watch(w);
    write(QStringLiteral("big.txt"), "x\r\nhuge,6,100,2000000000\r\nnum,3,104,0\r\n");
    window.set_file_chooser([this](QWidget*, const LogFileDialog&) { return folder() + QStringLiteral("big.txt"); });
    expect_dialogs({"ok"});
    window.menuload_Click();
    QVERIFY2(shown_->last().contains(QStringLiteral("is damaged: 1 of its entries")), qPrintable(shown_->last()));
    QCOMPARE(window.shown_lines(), QStringList({QStringLiteral("num (0068) = \t0")}));
  }

  // The menus from the keyboard: each opens by Alt and its underlined letter, and F10 lights the
  // first item of the menu bar, from which the arrows and Enter reach every command; Escape, or
  // a command that ran, gives the keys back to where they were.
  void theMenusOpenFromTheKeyboard() {
    MainWindow w;
    WatchWindow& window = open_watch(w);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* start = QApplication::focusWidget();
    QVERIFY(start);
    // A key goes where a user's goes: to an open menu, else to the control with the focus.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
      QWidget* popup = QApplication::activePopupWidget();
      QTest::keyClick(popup ? popup : QApplication::focusWidget(), key, modifiers);
    };
    const std::pair<Qt::Key, QMenu*> letters[] = {
        {Qt::Key_V, window.menu1}, {Qt::Key_O, window.menu2}, {Qt::Key_F, window.menu3}};
    for (const auto& [letter, menu] : letters) {
      press(letter, Qt::AltModifier);
      QTRY_COMPARE(QApplication::activePopupWidget(), menu);
      press(Qt::Key_Escape);
      press(Qt::Key_Escape);
      QCOMPARE(QApplication::focusWidget(), start);
    }

    press(Qt::Key_F10);
    QCOMPARE(window.menu_bar->activeAction(), window.menuadd0);
    QCOMPARE(QApplication::focusWidget(), window.menu_bar);
    press(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), start);
    QVERIFY(!window.menu_bar->activeAction());

    // F10 again leaves the bar as Escape does: lit, with a menu opened from it, or with one
    // opened by Alt and its letter.
    const std::function<void()> ways_in[] = {
        [&] { press(Qt::Key_F10); },
        [&] {
          press(Qt::Key_F10);
          press(Qt::Key_Right);
          QTRY_COMPARE(QApplication::activePopupWidget(), window.menu1);
        },
        [&] {
          press(Qt::Key_O, Qt::AltModifier);
          QTRY_COMPARE(QApplication::activePopupWidget(), window.menu2);
        },
    };
    for (const auto& way_in : ways_in) {
      way_in();
      press(Qt::Key_F10);
      QTRY_VERIFY(!QApplication::activePopupWidget());
      QCOMPARE(QApplication::focusWidget(), start);
      QVERIFY(!window.menu_bar->activeAction());
    }

    press(Qt::Key_F10);
    press(Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), window.menu1);
    press(Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), window.menu2);
    QCOMPARE(window.menu2->activeAction(), window.menuhex);
    press(Qt::Key_Return);
    QCOMPARE(store().get_setting_num(QStringLiteral("Watch HEX Values New"), -1), 1);
    QTRY_COMPARE(QApplication::focusWidget(), start);
    QVERIFY(!window.menu_bar->activeAction());
  }

  // Copy of 300 Strings of 64 KB over memory filled with 41h, 19 MB of lines: the clipboard
  // takes the first 16 MB of whole lines, and a notice says how many of the lines it holds.
  void copyOfLongStringsStopsAt16MB() {
    MainWindow w;
    std::fill(w.context().machine.memory.begin(), w.context().machine.memory.end(), uint8_t{0x41});
    WatchList& list = w.debug_link().watch_lists().watch_all;
    for (int32_t i = 0; i < 300; ++i) list.push_back({"s" + std::to_string(i), 6, 0, 65536});
    WatchWindow& window = open_watch(w);
    expect_dialogs({"ok"});
    window.menucopy_Click();
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.size() <= 16 << 20);
    QCOMPARE(copied.count(QStringLiteral("\r\n")), 255);
    QVERIFY(copied.endsWith(QStringLiteral("\" !\r\n")));
    QCOMPARE(shown_->last(),
             QStringLiteral("The copied text stops at 16 MB: it holds the first 255 of the 300 variables."));
  }

  void commandsWithoutAProgram() {
    MainWindow w;
    WatchWindow& window = open_watch(w);
    for (auto command : {&WatchWindow::menuadd_Click, &WatchWindow::menuchange_Click, &WatchWindow::menudelete_Click}) {
      expect_dialogs({"ok"});
      (window.*command)();
      QCOMPARE(shown_->last(), QStringLiteral("No program loaded."));
    }
    QVERIFY(!window.delete_mode);
    // Enter closes the window.
    QTest::keyClick(&window, Qt::Key_Return);
    QVERIFY(!w.debug_link().watch_window());
  }

  // A save of the watch lists that fails says why: the file's name and the system's reason.
  // Save Variables As into a missing folder or over a folder, a variable added or removed while
  // a folder stands at watch.dat's name, and a folder that may not be written where file
  // permissions bind.
  void failedSavesOfTheWatchListsSayWhy() {
    MainWindow w;
    load_compiled(w);
    WatchWindow& window = open_watch(w);
    QVERIFY(dir_.mkdir(QStringLiteral("taken.txt")));
    struct Case {
      QString chosen;
      QStringList answers;
      QString reason;
    };
    const Case cases[] = {
        {folder() + QStringLiteral("missing/vars.txt"), {"ok"}, QStringLiteral("No such file or directory.")},
        {folder() + QStringLiteral("taken.txt"), {"yes", "ok"}, QStringLiteral("Is a directory.")},
    };
    for (const Case& c : cases) {
      window.set_file_chooser([c](QWidget*, const LogFileDialog&) { return c.chosen; });
      expect_dialogs(c.answers);
      window.menusave_Click();
      QCOMPARE(shown_->last(), "The file \"" + c.chosen + "\" could not be written. " + c.reason);
    }

    const QString dat = folder() + QStringLiteral("watch.dat");
    const QString dat_failure = "The file \"" + dat + "\" could not be written. Is a directory.";
    QVERIFY(dir_.mkdir(QStringLiteral("watch.dat")));
    window.menuadd_Click();
    AddVariableDialog* add = window.add_dialog();
    add->Text1->setText(QStringLiteral("port"));
    add->Combo1->setEditText(QStringLiteral("Word"));
    add->Text2->setText(QStringLiteral("100"));
    expect_dialogs({"ok"});
    add->Command1_Click();
    QCOMPARE(shown_->last(),
             "The variable is watched, but not kept for the next load of the program.\r\n\r\n" + dat_failure);
    QCOMPARE(w.debug_link().watch_lists().watch_all.back().name, std::string("port"));
    window.scroll_to(static_cast<int32_t>(w.debug_link().watch_lists().watch_all.size()) - 1);
    window.menudelete_Click();
    expect_dialogs({"yes", "ok"});
    window.row_Click(row_of(window, QStringLiteral("port ")));
    QCOMPARE(shown_->last(), dat_failure);
    QVERIFY(QDir(dat).removeRecursively());

    if (::geteuid() != 0) {
      QVERIFY(dir_.mkdir(QStringLiteral("locked")));
      QVERIFY(QFile::setPermissions(folder() + QStringLiteral("locked"), QFile::ReadOwner | QFile::ExeOwner));
      const QString locked = folder() + QStringLiteral("locked/vars.txt");
      window.set_file_chooser([locked](QWidget*, const LogFileDialog&) { return locked; });
      expect_dialogs({"ok"});
      window.menusave_Click();
      QCOMPARE(shown_->last(), "The file \"" + locked + "\" could not be written. Permission denied.");
      QVERIFY(QDir(folder() + QStringLiteral("locked")).removeRecursively());
    }
    QVERIFY(QDir(folder() + QStringLiteral("taken.txt")).removeRecursively());
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::WatchWindowsTest)
#include "watch_windows_test.moc"
