// The terminals and the ZX Spectrum ROM Interface behind the bus: opened, filled from keys, the
// clipboard and byte lists, following a running program, and the ZX Spectrum keyboard, border
// and frame interrupt.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <functional>
#include <tuple>

#include "engine/bus.h"
#include "engine/interrupts.h"
#include "engine/output_text.h"
#include "engine/z80_step.h"
#include "foundation/windows/click_label.h"
#include "foundation/windows/input_box_window.h"
#include "foundation/windows/tests/message_answer.h"
#include "foundation/windows/tests/modal_driver.h"
#include "foundation/windows/tests/tab_stops.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/window_manager.h"
#include "peripherals/output_screen.h"
#include "peripherals/peripheral_windows.h"
#include "peripherals/view_texts.h"
#include "peripherals/zx_keys.h"

namespace corvanta {

// The main window as the peripheral windows see it: the INT command accepts a mode 1 interrupt
// at once, as at the Step By Step rate.
struct Host : PeripheralHost {
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
  int interrupts = 0;
  int switches = 0;
  bool halt_stops_turned_off = false;
  Machine& machine() override { return *m; }
  bool sim_running() const override { return false; }
  bool ultimate_rate() const override { return false; }
  bool refresh_memory_editor() const override { return true; }
  bool show_ascii() const override { return true; }
  void set_step_rate_request(bool) override {}
  void press(RunButton, bool) override {}
  bool step_by_step_rate() const override { return true; }
  void raise_int() override {
    ++interrupts;
    accept_int(*m, [] { return uint8_t{0xFF}; });
  }
  void switch_to_step_by_step() override { ++switches; }
  bool halt_stops() const override { return m->settings.halt_stops; }
  void set_halt_stops(bool on) override {
    if (!on) halt_stops_turned_off = true;
    m->settings.halt_stops = on;
  }
};

// The step's services with only the ZX Spectrum interface behind them.
struct ZxOnly : StepServices {
  PeripheralWindows& windows;
  explicit ZxOnly(PeripheralWindows& w) : windows(w) {}
  void after_instruction() override { windows.zx_services(); }
};

struct Rig {
  Host host;
  PeripheralWindows windows{host};
  ZxOnly services{windows};
  Rig() {
    host.m->peripherals = &windows;
    host.m->devices.prompt_before_in = false;
    host.m->settings.make_mnemonic = false;
    host.m->services = &services;
  }
  Machine& m() { return *host.m; }
};

class TerminalZxWindowsTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  SettingsStore& store() { return settings_.store(); }
  static void load(Machine& m, std::initializer_list<uint8_t> code, uint16_t at = 0) {
    for (uint8_t byte : code) m.memory[at++] = byte;
  }
  static void answer_input_box(const QString& text) {
    when_modal_shows([text](QWidget* dialog) {
      auto* box = static_cast<InputBoxWindow*>(dialog);
      box->txt_input->setText(text);
      QTest::mouseClick(box->Command1, Qt::LeftButton);
    });
  }
  // As a user pastes a long text into the box: the box's own limits apply.
  static void paste_into_input_box(const QString& text) {
    when_modal_shows([text](QWidget* dialog) {
      auto* box = static_cast<InputBoxWindow*>(dialog);
      box->txt_input->selectAll();
      QApplication::clipboard()->setText(text);
      QTest::keyClick(box->txt_input, Qt::Key_V, Qt::ControlModifier);
      QTest::mouseClick(box->Command1, Qt::LeftButton);
    });
  }
  static void key_event(QWidget* w, QEvent::Type type, int key, bool repeat) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(w, &event);
  }

 private slots:
  void init() {
    settings_.reset();
    store().save_setting("Simulation Rate", "1");
    store().save_setting_num("Prompt Before IN New", 0);
    window_registry().clear();
  }

  // A LOAD of the ROM with no tape in the buffer warns with the exclamation mark.
  void anEmptyTapeWarns() {
    Rig rig;
    rig.windows.open_window(ToolWindow::zx_spectrum);
    const auto shown = answer_next_message();
    ZxActions actions;
    actions.tape_empty = true;
    rig.windows.zx_actions(actions);
    QVERIFY(shown->text.startsWith(QStringLiteral("Tape buffer is empty.")));
    QCOMPARE(shown->picture, QStringLiteral("img_warn"));
  }

  void theTerminalsOpenAndServeTheBusOnlyWhileOpen() {
    Rig rig;
    Machine& m = rig.m();
    for (ToolWindow number : {ToolWindow::memory_mapped_terminal, ToolWindow::port_terminal}) {
      rig.windows.open_window(number);
      QVERIFY(window_registry().is_open(number));
    }
    QCOMPARE(window_registry().window(ToolWindow::memory_mapped_terminal)->windowTitle(),
             QString("Input/Output Terminal (Memory Mapped)"));
    QCOMPARE(m.devices.mmterm.out_addr, 0xA001);
    QCOMPARE(m.devices.ioterm.in_ctrl, 0xFE);
    TerminalWindow* port = rig.windows.terminal_window(Terminal::port_mapped);
    QCOMPARE(port->laboutbit->text(), QString("FEH,1"));
    window_registry().window(ToolWindow::memory_mapped_terminal)->close();
    QVERIFY(!m.devices.mmterm.active);
    QVERIFY(m.devices.ioterm.active);
  }

  // A stored busy time is the terminal's whatever its size: the 0-10000 of the prompt is for a
  // typed value. The file keeps it as written.
  void aStoredBusyTimeIsReadAsStored() {
    struct Case {
      ToolWindow window;
      const char* name;
      int32_t stored;
    };
    const Case cases[] = {{ToolWindow::port_terminal, "IO Terminal2 Out Busy Time", 20000},
                          {ToolWindow::memory_mapped_terminal, "IO Terminal Out Busy Time", 20000},
                          {ToolWindow::port_terminal, "IO Terminal2 Out Busy Time", 10000},
                          {ToolWindow::memory_mapped_terminal, "IO Terminal Out Busy Time", 1000000}};
    for (const Case& c : cases) {
      window_registry().clear();
      store().save_setting_num(QLatin1String(c.name), c.stored);
      Rig rig;
      rig.windows.open_window(c.window);
      const TerminalConfig& config =
          c.window == ToolWindow::port_terminal ? rig.m().devices.ioterm : rig.m().devices.mmterm;
      QCOMPARE(config.out_busy_time, c.stored);
      QCOMPARE(store().get_setting_num(QLatin1String(c.name), -1), c.stored);
      window_registry().window(c.window)->close();
    }
  }

  void keysPasteAndByteListsFillTheQueueTheProgramReads() {
    Rig rig;
    Machine& m = rig.m();
    rig.windows.open_window(ToolWindow::port_terminal);
    TerminalWindow* t = rig.windows.terminal_window(Terminal::port_mapped);
    QTest::mouseClick(t->key[7], Qt::LeftButton);  // I
    t->chk_small->click();
    QTest::mouseClick(t->key[7], Qt::LeftButton);
    QTest::mouseClick(t->key[69], Qt::LeftButton);  // (return)
    QCOMPARE(t->tablain->text(), QString("\"Ii\",0DH"));
    QCOMPARE(store().get_setting_num("IO Terminal2 Keyboard Small Letters", 0), 1);
    QApplication::clipboard()->setText("AB\nC");
    t->paste();
    answer_input_box("41, 42h");
    t->send_bytes(true);
    QCOMPARE(t->tablain->text(), QString("\"Ii\",0DH,\"AB\",0DH,\"C\",41H,42H"));
    answer_input_box("41,,42");
    t->send_bytes(true);
    QCOMPARE(t->model().interm_queue.size(), 9u);
    QCOMPARE(int(readio_hooked(m, 0xFE) & 1), 1);  // Receive Data Register Full
    QCOMPARE(int(readio_hooked(m, 0xFF)), int('I'));
    QCOMPARE(int(readio_hooked(m, 0xFF)), int('i'));
    t->repaint_marked();
    QCOMPARE(t->tablain->text(), QString("0DH,\"AB\",0DH,\"C\",41H,42H"));
  }

  // A pasted list of 13,334 bytes (40,001 characters) was cut at 32,767 characters: 10,922
  // bytes 41h and a stray 04h reached the program. Both lists and strings arrive whole.
  void longEntriesReachTheQueueWhole() {
    Rig rig;
    rig.windows.open_window(ToolWindow::port_terminal);
    TerminalWindow* t = rig.windows.terminal_window(Terminal::port_mapped);
    QStringList items;
    for (int i = 0; i < 13'334; ++i) items << QStringLiteral("41");
    const QString list = items.join(u',');
    QCOMPARE(list.size(), 40'001);
    paste_into_input_box(list);
    t->send_bytes(true);
    QVERIFY(t->model().interm_queue.bytes() == std::string(13'334, 'A'));
    t->model().clear_queue();
    const QString text(40'001, u'z');
    paste_into_input_box(text);
    t->send_string();
    QVERIFY(t->model().interm_queue.bytes() == std::string(40'001, 'z'));
  }

  // An emoji, two UTF-16 units, is one character of Send String and Paste: the program reads
  // one byte for it, and as many bytes as characters were entered.
  void charactersOutsideThePlaneQueueOneByteEach() {
    Rig rig;
    Machine& m = rig.m();
    rig.windows.open_window(ToolWindow::port_terminal);
    TerminalWindow* t = rig.windows.terminal_window(Terminal::port_mapped);
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    answer_input_box("A" + smile + QChar(0xE9) + "B");
    t->send_string();
    QApplication::clipboard()->setText(smile + "\n");
    t->paste();
    QCOMPARE(t->tablain->text(), QString("\"A?") + QChar(0xE9) + "B?\",0DH");
    for (int byte : {int('A'), int('?'), 0xE9, int('B'), int('?'), 0x0D}) QCOMPARE(int(readio_hooked(m, 0xFF)), byte);
    QCOMPARE(int(readio_hooked(m, 0xFE) & 1), 0);  // nothing left
  }

  // The read-only queue box takes no typing: the window opens with the focus on "Always On
  // Top", where the focus a click gives the box goes on, as does the focus after the Info
  // message; Tab passes the box by.
  void theQueueBoxPassesTheFocusOnToAlwaysOnTop() {
    Rig rig;
    rig.windows.open_window(ToolWindow::port_terminal);
    TerminalWindow* t = rig.windows.terminal_window(Terminal::port_mapped);
    QVERIFY(QTest::qWaitForWindowActive(t));
    QCOMPARE(QApplication::focusWidget(), t->Check1);
    QVERIFY(!tab_stops().contains(t->tablain));
    t->key[7]->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(t->tablain, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), t->Check1);
    t->key[7]->setFocus(Qt::TabFocusReason);
    const auto shown = answer_next_message();
    t->show_information();
    QVERIFY(shown->text.startsWith("Input/Output Terminal is"));
    QCOMPARE(t->focusWidget(), t->Check1);  // where the focus is when the window is active again
  }

  // Tab reaches every label used as a button, row by row, and Space or Enter presses it.
  void everyTerminalButtonIsReachedAndPressedFromTheKeyboard() {
    Rig rig;
    rig.windows.open_window(ToolWindow::memory_mapped_terminal);
    TerminalWindow* t = rig.windows.terminal_window(Terminal::memory_mapped);
    QVERIFY(QTest::qWaitForWindowActive(t));
    const QList<QWidget*> stops = tab_stops();
    QStringList names;
    for (const QWidget* stop : stops) names << stop->objectName();
    // Read from the top row on.
    names = names.mid(names.indexOf("Label1")) + names.first(names.indexOf("Label1"));
    const QStringList buttons{"Label1",      "laboutaddr",   "Label2",          "laboutbit", "lab_outclear",
                              "Label3",      "labinaddr",    "Label4",          "labinbit",  "lab_inclear",
                              "lab_inpaste", "lab_instring", "lab_inhex",       "lab_indec", "key0",
                              "key71",       "chk_small",    "lab_screencolor", "Check1",    "lab_info"};
    for (const QString& name : buttons)
      QVERIFY2(names.contains(name), qPrintable(name + " is not in " + names.join(' ')));
    QVERIFY(!names.contains("Label5"));
    QVERIFY(names.indexOf("lab_outclear") < names.indexOf("lab_inpaste"));
    QVERIFY(names.indexOf("lab_indec") < names.indexOf("key0"));

    const auto press = [t](const char* name, Qt::Key key) {
      auto* button = t->findChild<ClickLabel*>(name);
      t->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(t));
      button->setFocus();
      QCOMPARE(QApplication::focusWidget(), button);
      QTest::keyClick(button, key);
    };
    QApplication::clipboard()->setText("AB");
    press("lab_inpaste", Qt::Key_Space);
    answer_input_box("xy");
    press("lab_instring", Qt::Key_Return);
    press("key7", Qt::Key_Enter);
    QCOMPARE(t->tablain->text(), QString("\"ABxyI\""));
    press("lab_inclear", Qt::Key_Space);
    QCOMPARE(t->tablain->text(), QString());
  }

  void aRunningProgramWritesTheScreenAndShowsTheLastByte() {
    Rig rig;
    Machine& m = rig.m();
    // LD HL,text; loop: LD A,(HL); OR A; JR Z,$; LD (A001h),A; INC HL; JR loop
    load(m, {0x21, 0x10, 0x00, 0x7E, 0xB7, 0x28, 0xFE, 0x32, 0x01, 0xA0, 0x23, 0x18, 0xF6});
    load(m, {'H', 'I', '\r', '\n', 'X', 8, 'Y', 0}, 0x10);
    rig.windows.open_window(ToolWindow::memory_mapped_terminal);
    TerminalWindow* t = rig.windows.terminal_window(Terminal::memory_mapped);
    for (int i = 0; i < 100; ++i) z80_step(m);
    QCOMPARE(t->model().outterm_text.text(), std::string("HI\r\nY"));
    QTRY_COMPARE(t->tabla->toPlainText(), QString("HI\nY"));
    QTRY_VERIFY(t->Frame1->isVisible());
    QCOMPARE(t->lab_outchar->text(), QString("59H"));
    QTRY_VERIFY(!t->Frame1->isVisible());  // 750 ms after the last byte
  }

  // A program's output without line ends shows its end, as do lines that end; in both terminals.
  void bothTerminalsShowTheEndOfTheirOutput_data() {
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("at_the_right");
    QByteArray long_line;
    for (int c = 0x40; c < 0x80; ++c) long_line += char(c);
    for (const int terminal : {0, 1}) {
      const char* name = terminal == 0 ? "memory mapped" : "port";
      QTest::addRow("%s, one long line", name) << terminal << long_line << true;
      QTest::addRow("%s, ended lines and a long one", name) << terminal << "AB\r\nCD\r\n" + long_line << true;
      QTest::addRow("%s, a long line that ended", name) << terminal << long_line + "\r\n" << false;
    }
  }
  void bothTerminalsShowTheEndOfTheirOutput() {
    QFETCH(int, terminal);
    QFETCH(QByteArray, text);
    QFETCH(bool, at_the_right);
    Rig rig;
    Machine& m = rig.m();
    const bool ports = terminal == 1;
    // LD HL,0100h; loop: LD A,(HL); OR A; JR Z,$; then LD (A001h),A or OUT (FFh),A; INC HL; JR loop
    if (ports) load(m, {0x21, 0x00, 0x01, 0x7E, 0xB7, 0x28, 0xFE, 0xD3, 0xFF, 0x23, 0x18, 0xF7});
    else load(m, {0x21, 0x00, 0x01, 0x7E, 0xB7, 0x28, 0xFE, 0x32, 0x01, 0xA0, 0x23, 0x18, 0xF6});
    for (qsizetype i = 0; i < text.size(); ++i) m.memory[0x100 + i] = static_cast<uint8_t>(text[i]);
    m.memory[0x100 + text.size()] = 0;
    rig.windows.open_window(ports ? ToolWindow::port_terminal : ToolWindow::memory_mapped_terminal);
    TerminalWindow* t = rig.windows.terminal_window(ports ? Terminal::port_mapped : Terminal::memory_mapped);
    for (int i = 0; i < 2000; ++i) z80_step(m);
    QTRY_COMPARE(t->tabla->toPlainText().size(), text.size() - text.count('\r'));
    const QScrollBar* across = t->tabla->horizontalScrollBar();
    QVERIFY(across->maximum() > 0);
    QCOMPARE(across->value(), at_the_right ? across->maximum() : 0);
    QCOMPARE(t->tabla->verticalScrollBar()->value(), t->tabla->verticalScrollBar()->maximum());
  }

  // The screen lays out only the lines in view: text appended frame by frame must still read,
  // scroll and copy as one text.
  void theScreenScrollsToItsLastLineAndCopiesASelectionAcrossLines() {
    OutputScreen screen;
    screen.resize(200, 100);
    screen.show();
    screen.append(u"ab\ncd");
    screen.append(u"e\nf");
    QCOMPARE(screen.toPlainText(), QString("ab\ncde\nf"));
    const int h = screen.fontMetrics().lineSpacing();
    const int w = screen.fontMetrics().horizontalAdvance(u'0');
    QTest::mousePress(screen.viewport(), Qt::LeftButton, {}, QPoint(4 + w + 1, 4 + h / 2));
    QTest::mousePress(screen.viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(4 + 2 * w + 1, 4 + h + h / 2));
    QCOMPARE(screen.selected_text(), QString("b\ncd"));
    screen.copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("b\ncd"));
    // A click past the end of a short line stops at its end.
    QTest::mousePress(screen.viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(190, 4 + 2 * h + h / 2));
    QCOMPARE(screen.selected_text(), QString("b\ncde\nf"));

    for (int i = 0; i < 100; ++i) screen.append(u"line\n");
    screen.append(u"last");
    screen.scroll_to_end();
    QVERIFY(screen.verticalScrollBar()->value() > 0);
    QCOMPARE(screen.verticalScrollBar()->value(), screen.verticalScrollBar()->maximum());
    const int rows = (screen.viewport()->height() - 8) / h;
    QCOMPARE(screen.verticalScrollBar()->value() + rows, 103);
    screen.clear();
    QCOMPARE(screen.toPlainText(), QString());
    QCOMPARE(screen.verticalScrollBar()->maximum(), 0);
    QCOMPARE(screen.selected_text(), QString());
  }

  // A press just inside a character puts the caret before it, however far along the line and
  // at any font size: the selection covers what the user sees.
  void aSelectionFollowsTheCharactersAlongALongLine() {
    for (const int pixels : {12, 15}) {
      OutputScreen screen;
      QFont font(QStringLiteral("Monospace"));
      font.setStyleHint(QFont::TypeWriter);
      font.setPixelSize(pixels);
      screen.setFont(font);
      screen.resize(900, 100);
      screen.show();
      const QString line = QString("0123456789").repeated(8);
      screen.set_text(line);
      QTextLayout layout(line, screen.font());
      layout.beginLayout();
      const QTextLine drawn = layout.createLine();
      layout.endLayout();
      const int y = 4 + screen.fontMetrics().lineSpacing() / 2;
      QTest::mousePress(screen.viewport(), Qt::LeftButton, {}, QPoint(4, y));
      for (int column = 1; column < 80; ++column) {
        const double quarter = drawn.cursorToX(column) + (drawn.cursorToX(column + 1) - drawn.cursorToX(column)) / 4;
        QTest::mousePress(screen.viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(4 + qRound(quarter), y));
        QCOMPARE(screen.selected_text(), line.left(column));
      }
    }
  }

  // Backspaces and form feeds that come over many repaints leave the screen as the whole text
  // shows it; a backspace takes back only the characters it removes, even those of a line end.
  void backspacesOverManyRepaintsLeaveTheScreenAsTheWholeText() {
    Rig rig;
    rig.windows.open_window(ToolWindow::port_terminal);
    TerminalWindow* t = rig.windows.terminal_window(Terminal::port_mapped);
    const std::vector<std::string> frames = {"line one\r\n",   "ab",         "\b\bAB|", "\b/",
                                             "\b-\r\n\b\b",    "x\r",        "\n\b",    "\fafter",
                                             "\b\b\b\b\b\b\b", "end\r\nnext"};
    for (const std::string& frame : frames) {
      for (char c : frame) t->outterm_addbyte(static_cast<uint8_t>(c));
      t->repaint_marked();
      QCOMPARE(t->tabla->toPlainText(), QString::fromStdU16String(screen_text(t->model().outterm_text.text(), 0)));
    }
    QCOMPARE(t->tabla->toPlainText(), QString("end\nnext"));
  }

  // Device 5's box wraps its rows at its width after the last blank that fits, as a text box
  // does, and text that comes a piece at a time wraps as the whole text would.
  void aWrappingScreenBreaksRowsAfterTheirLastBlank() {
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"hello world again", {"hello ", "world ", "again"}},
        {"abcdefghijklmnopqrstuvwxy", {"abcdefghij", "klmnopqrst", "uvwxy"}},
        {"short\nline two is long", {"short", "line two ", "is long"}},
        {"exactly 10\n", {"exactly 10", ""}},
    };
    OutputScreen screen;
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    screen.setFont(font);
    screen.set_wrapping(true);
    screen.resize(300, 100);
    screen.show();
    // Room for ten characters and part of one more.
    const double advance = QFontMetricsF(font).horizontalAdvance(u'0');
    screen.resize(screen.width() + qCeil(8 + 10.5 * advance) - screen.viewport()->width(), 100);
    for (const auto& [text, rows] : cases) {
      for (const bool piece_by_piece : {false, true}) {
        screen.clear();
        if (piece_by_piece) {
          for (QChar c : text) screen.append(QStringView(&c, 1));
        } else {
          screen.append(text);
        }
        QStringList shown;
        for (qsizetype row = 0; row < screen.row_count(); ++row) shown << screen.row_text(row);
        QCOMPARE(shown, rows);
      }
    }
    // Taking characters back joins a broken row again.
    screen.set_text(u"hello world");
    QCOMPARE(screen.row_count(), 2);
    screen.remove_last(2);
    QCOMPARE(screen.row_count(), 1);
    QCOMPARE(screen.row_text(0), QString("hello wor"));
  }

  // However long a program writes, the screen keeps the newest text, at most a quarter more
  // than what is kept, and its rows start where its lines do, under the line that says older
  // text went.
  void theScreenKeepsTheNewestTextOfALongOutput() {
    OutputScreen screen;
    screen.resize(200, 100);
    const QString line = QString(99, QLatin1Char('x')) + QLatin1Char('\n');
    const QString chunk = line.repeated(1000);
    const auto chunks = static_cast<int>(OutputText::kept * 2 / static_cast<size_t>(chunk.size()));
    for (int i = 0; i < chunks; ++i) screen.append(chunk);
    screen.append(u"last");
    const QString& text = screen.toPlainText();
    QVERIFY(static_cast<size_t>(text.size()) <= OutputText::kept + OutputText::kept / 4);
    QVERIFY(static_cast<size_t>(text.size()) >= OutputText::kept);
    QVERIFY(text.endsWith(line + "last"));
    QCOMPARE(screen.row_text(0), QString("Older text went: only the newest 16 MB are kept."));
    QCOMPARE(screen.row_text(1), line.chopped(1));
    QCOMPARE(screen.row_count(), text.count(QLatin1Char('\n')) + 2);
    QCOMPARE(screen.row_text(screen.row_count() - 1), QString("last"));
    // The line is no text of the program's: a selection from the top starts at the text.
    screen.verticalScrollBar()->setValue(0);
    QTest::mousePress(screen.viewport(), Qt::LeftButton, {}, QPoint(40, 5));
    QTest::mousePress(screen.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(screen.viewport()->width() - 1, 5 + screen.fontMetrics().lineSpacing()));
    QVERIFY(line.startsWith(screen.selected_text()) && !screen.selected_text().isEmpty());
    // A box that wraps its rows wraps the line too: none of it is cut off at the box's edge.
    screen.show();
    screen.set_wrapping(true);
    QString lead;
    qsizetype row = 0;
    for (; row < screen.row_count() && !screen.row_text(row).startsWith(u"xx"); ++row) lead += screen.row_text(row);
    QVERIFY(row > 1);
    QCOMPARE(lead, QString("Older text went: only the newest 16 MB are kept."));
    screen.clear();
    QCOMPARE(screen.row_count(), 1);
    QCOMPARE(screen.row_text(0), QString());
  }

  // Device 5's box and the terminals' screens started in the middle of a long output with no sign
  // that older text went: the line above the text says so, whether the box let it go itself as
  // the text came or was set anew from a text that had let it go. A text emptied since (a form
  // feed, a cleared device) has no older text.
  void theOutputBoxesSayThatOlderTextWent_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("repainted_as_it_comes");
    const std::pair<ToolWindow, QByteArray> boxes[] = {{ToolWindow::peripheral_devices, "device 5"},
                                                       {ToolWindow::port_terminal, "port terminal"},
                                                       {ToolWindow::memory_mapped_terminal, "memory terminal"}};
    for (const auto& [window, name] : boxes) {
      QTest::newRow(name + ", repainted as it comes") << int(window) << true;
      QTest::newRow(name + ", repainted once") << int(window) << false;
    }
  }
  void theOutputBoxesSayThatOlderTextWent() {
    QFETCH(int, window);
    QFETCH(bool, repainted_as_it_comes);
    Rig rig;
    Machine& m = rig.m();
    const auto tool = static_cast<ToolWindow>(window);
    rig.windows.open_window(tool);
    OutputScreen* screen = nullptr;
    std::function<void(char)> write;
    std::function<void()> repaint;
    std::function<void()> empty;
    if (tool == ToolWindow::peripheral_devices) {
      PeripheralDevicesWindow* devices = rig.windows.devices_window();
      screen = devices->RichTextBox1;
      write = [&m](char c) { m.devices.device_output_text.push_back(c); };
      repaint = [devices] { devices->redraw(device_bit(output_device)); };
      empty = [&m] { m.devices.device_output_text.clear(); };
    } else {
      TerminalWindow* terminal = rig.windows.terminal_window(
          tool == ToolWindow::port_terminal ? Terminal::port_mapped : Terminal::memory_mapped);
      screen = terminal->tabla;
      write = [terminal](char c) { terminal->outterm_addbyte(static_cast<uint8_t>(c)); };
      repaint = [terminal] { terminal->repaint_marked(); };
      empty = [terminal] { terminal->outterm_addbyte(12); };
    }
    // Lines shorter than device 5's box is wide, which wraps.
    const std::string line = "xxxxxxx\r\n";
    const size_t lines = OutputText::kept * 3 / 2 / line.size();
    for (size_t n = 1; n <= lines; ++n) {
      for (char c : line) write(c);
      if (repainted_as_it_comes && n % 100'000 == 0) repaint();
    }
    repaint();
    // The line, wrapped as device 5's box wraps its rows, and then the text.
    QString lead;
    qsizetype row = 0;
    for (; row < screen->row_count() && screen->row_text(row) != "xxxxxxx"; ++row) lead += screen->row_text(row);
    QCOMPARE(lead, OutputScreen::older_text_line());
    QVERIFY(row < 4);
    empty();
    for (char c : std::string("after")) write(c);
    repaint();
    QCOMPARE(screen->row_count(), 1);
    QCOMPARE(screen->row_text(0), QString("after"));
  }

  void theZxInterfaceTurnsHaltStopsOffAndPaintsTheBorder() {
    Rig rig;
    Machine& m = rig.m();
    rig.windows.open_window(ToolWindow::zx_spectrum);
    ZxSpectrumWindow* zx = rig.windows.zx_window();
    QVERIFY(zx);
    QVERIFY(m.devices.zx_interface_on);
    QVERIFY(rig.host.halt_stops_turned_off);
    writeio_hooked(m, 0xFE, 0x0F);
    QCOMPARE(zx->lab_border->palette().color(QPalette::Window), QColor(207, 207, 207));
    QCOMPARE(zx->lab_tape->text(), QString("Tape Buffer Control"));
    zx->close();
    QVERIFY(!m.devices.zx_interface_on);
  }

  // The window says that it turned "HALT Stops Simulation" off, and closing it puts the user's
  // own value back; an option that was off stays off and nothing is said.
  void theZxInterfaceGivesHaltStopsBackWhenItCloses() {
    for (const bool was_on : {true, false}) {
      Rig rig;
      Machine& m = rig.m();
      m.settings.halt_stops = was_on;
      rig.windows.open_window(ToolWindow::zx_spectrum);
      ZxSpectrumWindow* zx = rig.windows.zx_window();
      QVERIFY(!m.settings.halt_stops);
      QCOMPARE(zx->lab_halt->isVisibleTo(zx), was_on);
      QVERIFY(zx->lab_halt->geometry().bottom() < zx->height());
      zx->close();
      QCOMPARE(m.settings.halt_stops, was_on);
    }
  }

  // With no ROM at 0000h the black screen says why and how to load one; a loaded ROM clears it.
  void theScreenSaysWhenNoRomIsLoaded() {
    Rig rig;
    Machine& m = rig.m();
    rig.windows.open_window(ToolWindow::zx_spectrum);
    ZxSpectrumWindow* zx = rig.windows.zx_window();
    QVERIFY(zx->screen_panel->notice.contains(QStringLiteral("No ROM in memory")));
    QVERIFY(zx->screen_panel->notice.contains(QStringLiteral("Load Program")));
    load(m, {0xF3, 0xAF, 0x11, 0xFF, 0xFF});
    QTRY_VERIFY(zx->screen_panel->notice.isEmpty());
    zx->close();
  }

  void zxKeysPressOnceAndClickOnTheirRealRelease() {
    Rig rig;
    Machine& m = rig.m();
    rig.windows.open_window(ToolWindow::zx_spectrum);
    ZxSpectrumWindow* zx = rig.windows.zx_window();
    QCOMPARE(zx->key[0]->text(), QString("q"));  // caps lock off in FLAGS2
    key_event(zx, QEvent::KeyPress, Qt::Key_Q, false);
    QCOMPARE(QString::fromStdString(m.devices.zx_key), QString("Q"));
    // Auto-repeat as release and press pairs: no click, the key stays held.
    key_event(zx, QEvent::KeyRelease, Qt::Key_Q, true);
    key_event(zx, QEvent::KeyPress, Qt::Key_Q, true);
    QCOMPARE(int(m.memory[0x5C08]), 0);
    QCOMPARE(QString::fromStdString(m.devices.zx_key), QString("Q"));
    key_event(zx, QEvent::KeyRelease, Qt::Key_Q, false);
    QCOMPARE(int(m.memory[0x5C08]), int('q'));
    QCOMPARE(int(m.memory[0x5C3B]), 0x20);
    QCOMPARE(QString::fromStdString(m.devices.zx_key), QString());
    // Mouse on a key, and the token panel.
    QTest::mousePress(zx->key[37], Qt::LeftButton);
    QCOMPARE(QString::fromStdString(m.devices.zx_key), QString("ENTER"));
    QTest::mouseRelease(zx->key[37], Qt::LeftButton);
    QCOMPARE(int(m.memory[0x5C08]), 13);
    QTest::mouseClick(zx->key[73], Qt::LeftButton);  // TOKENS
    QVERIFY(zx->command_panel->isVisible());
    int print = 0;
    while (std::string_view(zx_tokens()[print].text) != "PRINT") ++print;
    QTest::mouseClick(zx->key2[print], Qt::LeftButton);
    QCOMPARE(int(m.memory[0x5C08]), 0xF5);
    QVERIFY(!zx->command_panel->isVisible());
    // A key held when the window closes does not stay held.
    key_event(zx, QEvent::KeyPress, Qt::Key_Shift, false);
    QCOMPARE(QString::fromStdString(m.devices.zx_key), QString("CAPS LOCK"));
    zx->close();
    QCOMPARE(QString::fromStdString(m.devices.zx_key), QString());
  }

  // Tab reaches the tape, flash and info buttons from the window; the window sees the keys before
  // them. Space held on the focused tape button held nothing for the Spectrum, and its release
  // asked for a TAP file: Space and Enter are the Spectrum's there too.
  void theWindowTakesTheSpectrumsKeysBeforeItsButtons() {
    Rig rig;
    Machine& m = rig.m();
    rig.windows.open_window(ToolWindow::zx_spectrum);
    ZxSpectrumWindow* zx = rig.windows.zx_window();
    QVERIFY(QTest::qWaitForWindowActive(zx));
    zx->setFocus();
    QList<QWidget*> stops = tab_stops();
    QCOMPARE(stops.size(), 4);
    for (QWidget* button : {static_cast<QWidget*>(zx->lab_tape), static_cast<QWidget*>(zx->lab_flash),
                            static_cast<QWidget*>(zx->lab_info)})
      QVERIFY(stops.contains(button));
    QString asked;
    when_modal_shows([&asked](QWidget* dialog) {
      asked = dialog->windowTitle();
      static_cast<QDialog*>(dialog)->reject();
    });
    QTest::mouseClick(zx->screen_panel, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), zx);
    QTest::keyClick(zx, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), zx->lab_tape);
    for (auto [key, name, code] : {std::tuple{Qt::Key_Space, "SPACE", 32}, std::tuple{Qt::Key_Return, "ENTER", 13}}) {
      QTest::keyPress(zx->lab_tape, key);
      QCOMPARE(QString::fromStdString(m.devices.zx_key), QString(name));
      QTest::keyRelease(zx->lab_tape, key);
      QCOMPARE(int(m.memory[0x5C08]), code);
      QCOMPARE(QString::fromStdString(m.devices.zx_key), QString());
    }
    QTest::qWait(20);
    QCOMPARE(asked, QString());
    QCOMPARE(zx->lab_flash->text(), QString("Flash Load: Off"));
    // Keys the Spectrum leaves alone still move the focus.
    QTest::keyClick(zx->lab_tape, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), zx->lab_flash);
    QTest::mouseClick(zx->lab_tape, Qt::LeftButton);
    QCOMPARE(asked, QString("Select ZX Spectrum TAP File To Load"));
  }

  // Shift with a digit typed nothing: Qt names the symbol above the digit ("!" for 1, by the
  // layout), which the window did not take. The digit's key is held with CAPS SHIFT beside it,
  // and its click types what CAPS SHIFT makes of it, as on the machine. Shift alone is CAPS LOCK.
  void shiftIsCapsShiftBesideTheKeyItIsHeldWith_data() {
    QTest::addColumn<int>("pc_key");
    QTest::addColumn<int>("scan_code");
    QTest::addColumn<int>("released_key");  // the key's release, the Shift let go first
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("code");
    QTest::newRow("Shift+1, as !") << int(Qt::Key_Exclam) << 10 << 0 << "1" << 7;
    QTest::newRow("Shift+0, as )") << int(Qt::Key_ParenRight) << 19 << 0 << "0" << 12;
    QTest::newRow("Shift+3 of another layout, as the section sign") << int(Qt::Key_section) << 12 << 0 << "3" << 4;
    QTest::newRow("Shift+5, Shift let go first") << int(Qt::Key_Percent) << 14 << int(Qt::Key_5) << "5" << 8;
    QTest::newRow("Shift+Q") << int(Qt::Key_Q) << 24 << 0 << "Q" << int('Q');
    QTest::newRow("Shift alone") << 0 << 0 << 0 << "CAPS LOCK" << 6;
  }

  void shiftIsCapsShiftBesideTheKeyItIsHeldWith() {
    QFETCH(int, pc_key);
    QFETCH(int, scan_code);
    QFETCH(int, released_key);
    QFETCH(QString, held);
    QFETCH(int, code);
    Rig rig;
    Machine& m = rig.m();
    rig.windows.open_window(ToolWindow::zx_spectrum);
    ZxSpectrumWindow* zx = rig.windows.zx_window();
    const auto send = [zx](QEvent::Type type, int key, int scan, Qt::KeyboardModifiers modifiers) {
      QKeyEvent event(type, key, modifiers, quint32(scan), 0, 0);
      QApplication::sendEvent(zx, &event);
    };
    send(QEvent::KeyPress, Qt::Key_Shift, 50, Qt::ShiftModifier);
    if (pc_key) send(QEvent::KeyPress, pc_key, scan_code, Qt::ShiftModifier);
    QCOMPARE(QString::fromStdString(m.devices.zx_key), held);
    QVERIFY(m.devices.zx_caps_shift);
    // IN A,(FEh) with A = F6h: the rows of CAPS SHIFT and of 1 to 5.
    load(m, {0x3E, 0xF6, 0xDB, 0xFE});
    m.reg_pc = 0;
    z80_step(m);
    z80_step(m);
    QCOMPARE(int(m.reg_a) & 1, 0);
    if (released_key) {
      send(QEvent::KeyRelease, Qt::Key_Shift, 50, Qt::NoModifier);
      send(QEvent::KeyRelease, released_key, scan_code, Qt::NoModifier);
    } else {
      if (pc_key) send(QEvent::KeyRelease, pc_key, scan_code, Qt::ShiftModifier);
      send(QEvent::KeyRelease, Qt::Key_Shift, 50, Qt::NoModifier);
    }
    QCOMPARE(int(m.memory[0x5C08]), code);
    QCOMPARE(QString::fromStdString(m.devices.zx_key), QString());
    QVERIFY(!m.devices.zx_caps_shift);
  }

  void theFrameInterruptReachesAHaltedProgram() {
    Rig rig;
    Machine& m = rig.m();
    // IM 1; EI; HALT; JR back. The handler counts at 8000h.
    load(m, {0x31, 0x00, 0xFF, 0xED, 0x56, 0xFB, 0x76, 0x18, 0xFD});
    load(m, {0x21, 0x00, 0x80, 0x34, 0xFB, 0xC9}, 0x38);  // LD HL,8000h; INC (HL); EI; RET
    rig.windows.open_window(ToolWindow::zx_spectrum);
    rig.windows.zx_state().zx_int_period = 5000;
    for (int i = 0; i < 5000; ++i) z80_step(m);  // about 20,000 T states
    QVERIFY(m.memory[0x8000] >= 3);
    QCOMPARE(rig.host.interrupts, int(m.memory[0x8000]));
    // With interrupts disabled the due frames pass: nothing is kept for a later EI.
    m.iff1 = m.iff2 = 0;
    const int before = rig.host.interrupts;
    for (int i = 0; i < 5000; ++i) z80_step(m);
    QCOMPARE(rig.host.interrupts, before);
  }

  // Runs only when CORVANTA_ZX_ROM names a ROM file: the ROM draws its start-up message.
  void aLoadedRomDrawsItsStartUpMessage() {
    const QString rom = qEnvironmentVariable("CORVANTA_ZX_ROM");
    if (rom.isEmpty())
      QSKIP(
          "Boot check skipped: set CORVANTA_ZX_ROM to the path of a 16 KB ZX Spectrum ROM image to run it "
          "(no ROM is shipped)");
    QFile file(rom);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable("CORVANTA_ZX_ROM names " + rom + ", which cannot be read"));
    const QByteArray bytes = file.readAll();
    Rig rig;
    Machine& m = rig.m();
    for (int i = 0; i < bytes.size() && i < 0x4000; ++i) m.memory[i] = static_cast<uint8_t>(bytes[i]);
    rig.windows.open_window(ToolWindow::zx_spectrum);
    for (int i = 0; i < 650000; ++i) z80_step(m);
    bool drawn = false;
    for (int line = 0; line < 8; ++line)
      for (int c = 0; c < 32; ++c) drawn = drawn || m.memory[0x4000 + 2 * 2048 + 7 * 32 + c + 256 * line] != 0;
    QVERIFY(drawn);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::TerminalZxWindowsTest)
#include "terminal_zx_windows_test.moc"
