// The machine views and devices as a user meets them in the main window: opened from the
// Tools menu, following a running program, edited in place, and the IN prompt.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <cstring>
#include <optional>

#include "foundation/windows/click_label.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/info_popup_window.h"
#include "foundation/windows/input_box_window.h"
#include "foundation/windows/tests/modal_driver.h"
#include "foundation/windows/tests/tab_stops.h"
#include "foundation/windows/tests/test_settings.h"
#include "mainwindow/main_window.h"
#include "peripherals/cell_entry_box.h"
#include "peripherals/output_screen.h"
#include "peripherals/table_text.h"
#include "peripherals/terminal_window.h"
#include "peripherals/value_dialogs.h"
#include "peripherals/view_texts.h"

namespace corvanta {

namespace {

// Where the text draws the character at index i of a line (its left edge), for the font given.
std::vector<double> character_edges(const QString& line, const QFont& font) {
  // No line width is given, so the text stays on one line however long it is.
  QTextLayout layout(line, font);
  layout.beginLayout();
  QTextLine text_line = layout.createLine();
  layout.endLayout();
  std::vector<double> edges;
  // The loop runs one past the last character, so the list has size + 1 entries and character i
  // lies between edges[i] and edges[i + 1]. Callers average these two to find a character's
  // middle.
  for (int i = 0; i <= line.size(); ++i) edges.push_back(text_line.cursorToX(i));
  return edges;
}

}  // namespace

// Drives the views through a real MainWindow: a test saves its settings, builds the window,
// triggers menu actions by object name, then compares the Machine's state with what the views
// show. Settings are saved before the MainWindow is built so that it starts with them. The
// settings store and the window registry are shared by all tests, which is why init() resets both.
class PeripheralWindowsTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  SettingsStore& store() { return settings_.store(); }
  // The name must be the action's object name. findChild gives nullptr for an unknown one, and the
  // callers use the result at once.
  static QAction* item(MainWindow& w, const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); }

  // The code goes to address 0, where the runs in these tests begin. Memory after the last byte is
  // left as it was.
  void load(Machine& m, std::initializer_list<uint8_t> code) {
    uint16_t at = 0;
    for (uint8_t byte : code) m.memory[at++] = byte;
  }
  // Device 1 an IN device on port 30h, device 3 an OUT device on port 31h.
  void save_in_and_out_devices() {
    // Port numbers are stored as decimal text: "48" is 30h and "49" is 31h. Device 3 gets no Input
    // setting, which leaves it an OUT device.
    store().save_setting("Device 1", "ON");
    store().save_setting("Device 1 Input", "ON");
    store().save_setting("Device 1 Port Number", "48");
    store().save_setting("Device 3", "ON");
    store().save_setting("Device 3 Port Number", "49");
  }
  // Focus and key tests need the active window, and activation arrives later through the event
  // loop. The result is false if it doesn't come in time, so callers wrap this in QVERIFY.
  static bool made_active(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
  }
  // Raises the box's signal directly, so the box needs neither the focus nor an active window. The
  // keyboard tests send real keys instead.
  static void type_and_enter(CellEntryBox* box, const QString& text) {
    box->setText(text);
    emit box->entered();
  }

 private slots:
  void init() {
    // Qt Test calls init() before each test and each data row. The registry outlives a test's
    // MainWindow, so windows registered by the previous test are cleared here.
    settings_.reset();
    store().save_setting("Simulation Rate", "1");
    window_registry().clear();
  }

  void theSixMenuItemsOpenTheirWindows() {
    MainWindow w;
    // Eight actions are listed, each with a window number of its own, so the three memory editors
    // can be open side by side.
    const std::vector<std::pair<const char*, ToolWindow>> items = {{"menueditor", ToolWindow::memory_editor},
                                                                   {"menueditor2", ToolWindow::memory_editor_2},
                                                                   {"menueditor3", ToolWindow::memory_editor_3},
                                                                   {"menuperipheral", ToolWindow::peripheral_devices},
                                                                   {"menuio", ToolWindow::io_ports_editor},
                                                                   {"menuvideo", ToolWindow::video_memory_screen},
                                                                   {"menuioterm", ToolWindow::memory_mapped_terminal},
                                                                   {"menuioterm2", ToolWindow::port_terminal}};
    for (const auto& [name, number] : items) {
      QVERIFY2(item(w, name)->isEnabled(), name);
      item(w, name)->trigger();
      QVERIFY2(window_registry().is_open(number), name);
      // The Always On Top box reads whole, and stays inside its window.
      const QWidget* on_top = window_registry().window(number)->findChild<QCheckBox*>(QStringLiteral("Check1"));
      QVERIFY2(on_top->width() >= on_top->sizeHint().width(), name);
      // A widget's geometry is in its parent's coordinates, and right() is the last pixel inside
      // it, so it must be less than the window's width.
      QVERIFY2(on_top->geometry().right() < window_registry().window(number)->width(), name);
    }
    QCOMPARE(window_registry().window(ToolWindow::memory_editor_2)->windowTitle(), QString("Memory Editor 2"));
    window_registry().window(ToolWindow::io_ports_editor)->close();
    QVERIFY(!window_registry().is_open(ToolWindow::io_ports_editor));
  }

  void theZxSpectrumInterfaceTurnsHaltStopsSimulationOff() {
    // The option starts on, so that the checks after the trigger show a change and not merely the
    // default.
    store().save_setting_num("HALT Stops Simulation New", 1);
    MainWindow w;
    QVERIFY(w.context().machine.settings.halt_stops);
    QVERIFY(item(w, "menuhaltstopssimulation")->isChecked());
    QVERIFY(item(w, "menuzxspectrum")->isEnabled());
    item(w, "menuzxspectrum")->trigger();
    QVERIFY(window_registry().is_open(ToolWindow::zx_spectrum));
    QVERIFY(w.context().machine.devices.zx_interface_on);
    // The interface's frame interrupt is meant to wake a halted program, which it could not do if
    // HALT ended the run. Opening the window therefore changes the machine, the menu's mark and
    // the stored setting together.
    QVERIFY(!w.context().machine.settings.halt_stops);
    QVERIFY(!item(w, "menuhaltstopssimulation")->isChecked());
    // The fallback is 1, so reading 0 proves that the new state was written to the store.
    QCOMPARE(store().get_setting_num("HALT Stops Simulation New", 1), 0);
    window_registry().window(ToolWindow::zx_spectrum)->close();
    QVERIFY(!w.context().machine.devices.zx_interface_on);
  }

  void theFrameInterruptReachesAProgramHaltedAtTheUltimateRate() {
    MainWindow w;
    Machine& m = w.context().machine;
    // LD SP,FF00h; IM 1; EI; HALT; JR back. The handler counts at 8000h.
    load(m, {0x31, 0x00, 0xFF, 0xED, 0x56, 0xFB, 0x76, 0x18, 0xFD});
    // The handler sits at 0038h, where interrupt mode 1 jumps: LD HL,8000h; INC (HL); EI; RET.
    // Without its EI, interrupts would stay off after the first one and the count would stop at 1.
    for (uint8_t i = 0; i < 6; ++i) m.memory[0x38 + i] = std::array<uint8_t, 6>{0x21, 0x00, 0x80, 0x34, 0xFB, 0xC9}[i];
    item(w, "menuzxspectrum")->trigger();
    item(w, "menuspeed6")->trigger();
    item(w, "menustart")->trigger();
    QTRY_VERIFY(m.memory[0x8000] >= 3);
    item(w, "menustop")->trigger();
    // The stop is waited for, so that the run has ended before the MainWindow is destroyed at the
    // end of the test.
    QTRY_VERIFY(!w.context().run.sim_running);
  }

  void autoStartOpensPeripheralDevices() {
    store().save_setting("Auto Start Devices", "1");
    store().save_setting("Auto Start Hex", "0");
    MainWindow w;
    w.run_autostart();
    QVERIFY(window_registry().is_open(ToolWindow::peripheral_devices));
    // Being registered as open is not enough; the window must also be on the screen.
    QVERIFY(w.peripheral_windows().devices_window()->isVisible());
  }

  void aRunningLoopPassesALatchedInputToAnOutputDevice() {
    // With the prompt on, the IN would open a dialog that nothing in this test answers.
    store().save_setting_num("Prompt Before IN New", 0);
    store().save_setting("Device 1", "ON");
    store().save_setting("Device 1 Input", "ON");
    // Decimal text again: 16 is port 10h and 32 is port 20h, the two ports the program uses.
    store().save_setting("Device 1 Port Number", "16");
    store().save_setting("Device 2", "ON");
    store().save_setting("Device 2 Port Number", "32");
    MainWindow w;
    Machine& m = w.context().machine;
    // The JR ends at 0006h and its offset FAh is -6, so the loop starts again at 0000h with the
    // IN.
    load(m, {0xDB, 0x10, 0xD3, 0x20, 0x18, 0xFA});  // IN A,(10H); OUT (20H),A; JR back
    item(w, "menuperipheral")->trigger();
    item(w, "menuio")->trigger();
    item(w, "menueditor")->trigger();
    PeripheralWindows& views = w.peripheral_windows();
    PeripheralDevicesWindow* devices = views.devices_window();
    QVERIFY(devices->option_in[1]->isChecked());
    // set_device_value changes the machine and returns which devices have to be repainted; redraw
    // takes that result.
    devices->redraw(set_device_value(m.devices, 1, 0x5A));
    QCOMPARE(int(m.io_ports[0x10]), 0x5A);  // the latch reaches its port cell at once
    item(w, "menuspeed5")->trigger();
    item(w, "menustart")->trigger();
    // Generous waits: the run is paced by timers, and a loaded machine may be slow to serve them.
    constexpr int kRunWaitMs = 30000;
    // Three instructions make one pass, so more than 30 means at least ten passes.
    QTRY_VERIFY_WITH_TIMEOUT(m.instruction_count > 30, kRunWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(devices->value_label[2]->text(), QString("5AH"), kRunWaitMs);
    // Each row shows 16 ports, so row 2 starts at port 20h, and its first cell is the byte the OUT
    // wrote.
    QTRY_VERIFY_WITH_TIMEOUT(views.ports_window()->tabla->text().split("\r\n")[2].startsWith("20h:  5A "), kRunWaitMs);
    item(w, "menustop")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!w.context().run.sim_running, kRunWaitMs);
    QCOMPARE(m.devices.device[2].device_value, 0x5A);
  }

  // Send String queues one byte for each character: an emoji, two UTF-16 units, is one '?'.
  void sendStringQueuesOneByteForEachCharacter() {
    MainWindow w;
    item(w, "menuperipheral")->trigger();
    PeripheralDevicesWindow* devices = w.peripheral_windows().devices_window();
    // The answer is set up before the call because send_string returns only after its input box
    // has been answered.
    when_modal_shows([](QWidget* dialog) {
      auto* box = static_cast<InputBoxWindow*>(dialog);
      box->txt_input->setText("A" + QString::fromUtf8("\xF0\x9F\x98\x80") + QChar(0xE9) + "B");
      QTest::mouseClick(box->Command1, Qt::LeftButton);
    });
    devices->send_string();
    // Four characters give four bytes: 41h, 3Fh for the emoji, E9h and 42h. The literal is split
    // because B is a hex digit and would otherwise be taken into the \xE9 escape.
    QCOMPARE(w.context().machine.devices.device_input_queue.bytes(), std::string_view("A?\xE9"
                                                                                      "B"));
  }

  void memoryEditsWriteTheByteAndMoveOn() {
    MainWindow w;
    Machine& m = w.context().machine;
    item(w, "menueditor")->trigger();
    MemoryEditor* editor = w.peripheral_windows().memory_editor(0);
    // The release alone opens the box. cell_point counts from where the text begins, so the
    // table's margin is added to get a position in the widget.
    QTest::mouseRelease(editor->tabla, Qt::LeftButton, {},
                        editor->cell_point(0, 5) + QPoint(TableText::margin, TableText::margin));
    QVERIFY(editor->unosbox->isVisible());
    QCOMPARE(editor->edit_address(), 5);
    type_and_enter(editor->unosbox, "7");
    QCOMPARE(int(m.memory[5]), 7);
    // An accepted entry moves the box on to the next address, so several bytes can be typed in a
    // row.
    QCOMPARE(editor->edit_address(), 6);
    // A refused entry writes nothing and closes the box, where an accepted one would have kept it
    // open at 0007h.
    type_and_enter(editor->unosbox, "g1");
    QCOMPARE(int(m.memory[6]), 0);
    QVERIFY(!editor->unosbox->isVisible());
    QVERIFY(editor->tabla->text().startsWith("0000: 00 00 00 00 00 07 00"));

    editor->VScroll1->setValue(last_top_row);
    // With the last top row, 4080, cell (15, 15) is 16 * (4080 + 15) + 15 = FFFFh. Going on from
    // there returns to the top of the visible page and not to 0000h, so the view doesn't scroll.
    editor->open_cell(15, 15);
    type_and_enter(editor->unosbox, "");
    QCOMPARE(editor->edit_address(), 0xFF00);  // after FFFFh comes the first cell shown
  }

  void aMemoryEditorFollowsAWriteAndAMarkerOutOfViewScrollsBack() {
    MainWindow w;
    Machine& m = w.context().machine;
    item(w, "menueditor")->trigger();
    MemoryEditor* editor = w.peripheral_windows().memory_editor(0);
    m.last_write_address = 0x8000;
    editor->memorijaprint();
    // 8000h is in row 2048. The view puts that row eight lines below its top, hence 2048 - 8 =
    // 2040.
    QCOMPARE(editor->top_row(), 2040);
    QVERIFY(editor->markers[MemoryEditor::write_marker]->isVisible());
    editor->VScroll1->setValue(0);
    // The marker is hidden as soon as its row leaves the 16 shown; rows 0 to 15 don't include row
    // 2048.
    QVERIFY(!editor->markers[MemoryEditor::write_marker]->isVisible());
    // Opening a marker whose address is out of view scrolls there first, so the edit box has a
    // visible cell to sit on.
    editor->open_marker(0x8000);
    QCOMPARE(editor->edit_address(), 0x8000);
    QVERIFY(editor->top_row() > 0);
  }

  // The table views from the keyboard alone: Tab reaches the table, which shows the cell it is
  // on in reverse; the arrows move that cell, Enter, F2 or Space (in a table of bytes) open the
  // edit box there as a click does, and Escape or a refused entry give the focus back to the
  // table on the box's cell, where a typed character opens the box again as its first character.
  void tableCellsAreEditedFromTheKeyboard_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("open_key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<int>("address");  // of cell (1, 2)
    QTest::addColumn<bool>("port");
    QTest::addColumn<int>("value");
    // Cell (1, 2) is 16 + 2 = 12h in the 16-column tables and 4000h + 32 + 2 = 4022h on the video
    // screen with its default 32 columns. The video screen takes any character, so its refused
    // entry is the empty one.
    const struct {
      const char* name;
      const char* item;
      ToolWindow window;
      const char* typed;
      const char* refused;
      int address;
      bool port;
      int value;
    } views[] = {{"memory", "menueditor", ToolWindow::memory_editor, "5a", "g1", 0x12, false, 0x5A},
                 {"ports", "menuio", ToolWindow::io_ports_editor, "5a", "g1", 0x12, true, 0x5A},
                 {"video", "menuvideo", ToolWindow::video_memory_screen, "A", "", 0x4000 + 32 + 2, false, 0x41}};
    for (const auto& view : views) {
      for (const auto& [key_name, key] :
           {std::pair{"Enter", Qt::Key_Return}, {"F2", Qt::Key_F2}, {"Space", Qt::Key_Space}}) {
        if (view.window == ToolWindow::video_memory_screen && key == Qt::Key_Space) continue;  // a character there
        QTest::newRow(QByteArray(view.name) + ", " + key_name)
            << view.item << static_cast<int>(view.window) << static_cast<int>(key) << view.typed << view.refused
            << view.address << view.port << view.value;
      }
    }
  }

  void tableCellsAreEditedFromTheKeyboard() {
    QFETCH(QString, item);
    QFETCH(int, window);
    QFETCH(int, open_key);
    QFETCH(QString, typed);
    QFETCH(QString, refused);
    QFETCH(int, address);
    QFETCH(bool, port);
    QFETCH(int, value);
    MainWindow w;
    Machine& m = w.context().machine;
    w.findChild<QAction*>(item)->trigger();
    QWidget* view = window_registry().window(static_cast<ToolWindow>(window));
    QVERIFY(made_active(view));
    auto* table = view->findChild<TableText*>("tabla");
    auto* cursor = view->findChild<QWidget*>("cell_cursor");
    auto* box = view->findChild<CellEntryBox*>("unosbox");
    // The focus is put on the check box first, so the picture taken next shows the table without
    // its cell cursor.
    view->findChild<QWidget*>("Check1")->setFocus(Qt::TabFocusReason);
    const QImage unfocused = view->grab().toImage();
    const QList<QWidget*> stops = tab_stops();
    // This check must come before the Tab loop, which would never end if the table were not among
    // the stops.
    QVERIFY2(stops.contains(table), "Tab never reaches the table");
    while (QApplication::focusWidget() != table) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY2(cursor && cursor->isVisible(), "the cell the keyboard is on is not drawn");
    QVERIFY(table->geometry().contains(cursor->geometry()));
    const QRect first = cursor->geometry();
    // Only the first cell's area is compared. The check box losing its focus mark also changes the
    // window's picture and would hide a missing cursor.
    QVERIFY2(view->grab().toImage().copy(first) != unfocused.copy(first), "the cell looks as it did");

    // Two steps right and one down lead from the first cell to cell (1, 2), the one the data row's
    // address belongs to.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) QTest::keyClick(table, key);
    // The place is kept now because the cursor is hidden while the edit box is open.
    const QRect cell = cursor->geometry();
    QTest::keyClick(table, static_cast<Qt::Key>(open_key));
    QVERIFY2(box->isVisible() && box->hasFocus(), "the key opens no edit box");
    QVERIFY(!cursor->isVisible());
    QVERIFY(cell.contains(box->geometry().center()));
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(port ? int(m.io_ports[address]) : int(m.memory[address]), value);

    // Enter has moved the box on by one cell. Escape gives the focus back to the table with the
    // cursor on the box's cell, not on the cell where editing began, so it now lies further right.
    QTest::keyClick(box, Qt::Key_Escape);  // on the next cell
    QVERIFY(!box->isVisible());
    QCOMPARE(QApplication::focusWidget(), table);
    QVERIFY(cursor->isVisible());
    QVERIFY(cursor->geometry().left() > cell.left());
    QTest::keyClick(table, Qt::Key_Left);
    QCOMPARE(cursor->geometry(), cell);
    QTest::keyClick(table, static_cast<Qt::Key>(open_key));
    QTest::keyClicks(box, refused);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(!box->isVisible());
    QCOMPARE(QApplication::focusWidget(), table);

    (port ? m.io_ports[address] : m.memory[address]) = 0;
    // The cell was zeroed, so the value written earlier can't satisfy the last check. The first
    // character goes to the table and the rest to the box it opens: "5a" is sent as "5" and then
    // "a".
    QTest::keyClick(table, typed.front().toLatin1());
    QVERIFY2(box->isVisible() && box->hasFocus(), "a character typed on the cell is lost");
    QTest::keyClicks(box, typed.mid(1));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(port ? int(m.io_ports[address]) : int(m.memory[address]), value);
  }

  // Page keys and the arrows at the top and bottom rows scroll the memory view under the cell.
  void theMemoryEditorsCellScrollsTheViewAtItsEdges() {
    MainWindow w;
    item(w, "menueditor")->trigger();
    MemoryEditor* editor = w.peripheral_windows().memory_editor(0);
    QVERIFY(made_active(editor));
    QCOMPARE(QApplication::focusWidget(), editor->tabla);  // the window opens on its table
    QTest::keyClick(editor->tabla, Qt::Key_Up);
    // At the first row of memory there is nothing above, so Up leaves the view where it is.
    QCOMPARE(editor->top_row(), 0);
    QTest::keyClick(editor->tabla, Qt::Key_PageDown);
    QCOMPARE(editor->top_row(), 16);
    // The cell is on the view's first row, memory row 16. Fifteen presses take it to the bottom
    // line, and the sixteenth scrolls the view by one row, from 16 to 17.
    for (int row = 0; row < 16; ++row) QTest::keyClick(editor->tabla, Qt::Key_Down);
    QCOMPARE(editor->top_row(), 17);
    // The keypad's Enter is a different key code from Return and must open the box as well. The
    // cell is in memory row 32, address 200h.
    QTest::keyClick(editor->tabla, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(editor->edit_address(), 16 * (17 + 15));
    QTest::keyClick(editor->unosbox, Qt::Key_Escape);
    QTest::keyClick(editor->tabla, Qt::Key_PageUp);
    // The first Page Up goes from row 17 to row 1; the second would pass the start and stops at 0.
    QTest::keyClick(editor->tabla, Qt::Key_PageUp);
    QCOMPARE(editor->top_row(), 0);
  }

  // "Focus SP" leaves the keys on the table, on the stack pointer's cell, where the cell shows
  // them: a typed byte goes there. The stack marker over the table is no Tab stop, and a click
  // on the window's background hands the keys to the table as well.
  void focusSpLeavesTheKeysOnTheStackPointersCell() {
    MainWindow w;
    Machine& m = w.context().machine;
    // FFFFh is the hardest place to show: no rows follow it, so the view has to stop at its last
    // top row with the cell in the bottom right corner.
    m.reg_sp = 0xFFFF;
    item(w, "menueditor")->trigger();
    MemoryEditor* editor = w.peripheral_windows().memory_editor(0);
    QVERIFY(made_active(editor));
    QLabel* marker = editor->markers[MemoryEditor::stack_marker];
    auto* cursor = editor->findChild<QWidget*>("cell_cursor");
    editor->focussp->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editor->focussp, Qt::Key_Space);
    QCOMPARE(editor->top_row(), last_top_row);
    QVERIFY(marker->isVisible());
    // The button was pressed with the focus on it, so the table can have the keys only if the
    // button's action handed them over.
    QCOMPARE(QApplication::focusWidget(), editor->tabla);
    QVERIFY2(cursor->isVisible() && marker->geometry().contains(cursor->geometry().center()),
             "the keyboard's cell is not the stack pointer's");
    QVERIFY(!tab_stops().contains(marker));
    QCOMPARE(QApplication::focusWidget(), editor->tabla);
    // The digit opens the box and is already in it, so Return alone completes the entry 07h.
    QTest::keyClick(editor->tabla, Qt::Key_7);
    QCOMPARE(editor->edit_address(), 0xFFFF);
    QTest::keyClick(editor->unosbox, Qt::Key_Return);
    QCOMPARE(int(m.memory[0xFFFF]), 7);

    editor->focussp->setFocus(Qt::TabFocusReason);
    // The point is a few pixels from the bottom right corner, on the window itself and not on one
    // of its controls.
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(editor->width() - 4, editor->height() - 3));
    QCOMPARE(QApplication::focusWidget(), editor->tabla);
  }

  // Home and End take the memory cell to the first and last cell of its row, Ctrl+Home and
  // Ctrl+End to the first and last of memory, scrolling the view there; the box opens there.
  void theMemoryCellGoesToTheEndsOfItsRowAndOfMemory() {
    MainWindow w;
    item(w, "menueditor")->trigger();
    MemoryEditor* editor = w.peripheral_windows().memory_editor(0);
    QVERIFY(made_active(editor));
    QTest::keyClick(editor->tabla, Qt::Key_PageDown);
    QTest::keyClick(editor->tabla, Qt::Key_Down);
    // The cell is now at 0111h, memory row 17, column 1. It is at neither end of its row, so Home
    // and End both have to move it.
    QTest::keyClick(editor->tabla, Qt::Key_Right);
    // The steps build on each other. Row 17 runs from 110h to 11Fh and is visible with top row 16,
    // so the first two don't scroll. The keypad modifier must not be taken for Ctrl: keypad Home
    // after FFFFh goes to FFF0h, the start of that row, and not to 0000h.
    const struct {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      int address;
      int top_row;
    } steps[] = {{Qt::Key_End, Qt::NoModifier, 0x11F, 16},         {Qt::Key_Home, Qt::NoModifier, 0x110, 16},
                 {Qt::Key_End, Qt::ControlModifier, 0xFFFF, 4080}, {Qt::Key_Home, Qt::KeypadModifier, 0xFFF0, 4080},
                 {Qt::Key_Home, Qt::ControlModifier, 0x0000, 0},   {Qt::Key_End, Qt::KeypadModifier, 0x000F, 0}};
    for (const auto& step : steps) {
      QTest::keyClick(editor->tabla, step.key, step.modifiers);
      QCOMPARE(editor->top_row(), step.top_row);
      // The cell's address is read through the edit box. Escape then returns the focus to the
      // table, which has to receive the next step's key.
      QTest::keyClick(editor->tabla, Qt::Key_F2);
      QVERIFY(editor->unosbox->isVisible());
      QCOMPARE(editor->edit_address(), step.address);
      QTest::keyClick(editor->unosbox, Qt::Key_Escape);
      QCOMPARE(QApplication::focusWidget(), editor->tabla);
    }
  }

  // Tab reads each table view as it reads: the table before the scroll bar and the rows below.
  void tabReadsTheTableViewsInOrder() {
    MainWindow w;
    item(w, "menueditor")->trigger();
    MemoryEditor* editor = w.peripheral_windows().memory_editor(0);
    QVERIFY(made_active(editor));
    // The whole list is compared, so an extra stop fails as much as a missing one. The scroll bar
    // is not a stop, as the table's own keys scroll the view.
    QCOMPARE(tab_stops(), (QList<QWidget*>{editor->tabla, editor->focussp, editor->chk_trackrw, editor->lab_range,
                                           editor->lab_optim, editor->Check1}));
    item(w, "menuio")->trigger();
    IoPortsEditor* ports = w.peripheral_windows().ports_window();
    QVERIFY(made_active(ports));
    QCOMPARE(tab_stops(), (QList<QWidget*>{ports->tabla, ports->Check1}));
    item(w, "menuvideo")->trigger();
    VideoMemoryScreen* video = w.peripheral_windows().video_window();
    QVERIFY(made_active(video));
    const QList<QWidget*> stops = tab_stops();
    // Only the last four stops are compared; what comes before the row-count control is left open.
    QCOMPARE(stops.mid(stops.size() - 4),
             (QList<QWidget*>{video->labrows, video->tabla, video->findChild<QWidget*>("Label4"), video->Check1}));
  }

  void aPortEditReachesTheLatchOfAnInDevice() {
    store().save_setting("Device 2", "ON");
    store().save_setting("Device 2 Input", "ON");
    store().save_setting("Device 2 Port Number", "16");
    MainWindow w;
    Machine& m = w.context().machine;
    item(w, "menuperipheral")->trigger();
    item(w, "menuio")->trigger();
    IoPortsEditor* ports = w.peripheral_windows().ports_window();
    // Cell (1, 0) is port 16 * 1 + 0 = 10h, the port that device 2 is set to by the decimal "16".
    QTest::mouseRelease(ports->tabla, Qt::LeftButton, {},
                        ports->cell_point(1, 0) + QPoint(TableText::margin, TableText::margin));
    QCOMPARE(ports->edit_port(), 0x10);
    type_and_enter(ports->unosbox, "44");
    QCOMPARE(int(m.io_ports[0x10]), 0x44);
    // For an IN device the port cell and the device's latch must hold the same byte, so an edit
    // here changes both and repaints the open devices window.
    QCOMPARE(m.devices.device[2].device_value, 0x44);
    QCOMPARE(w.peripheral_windows().devices_window()->value_label[2]->text(), QString("44H"));
    QCOMPARE(ports->edit_port(), 0x11);
    ports->open_cell(15, 15);
    type_and_enter(ports->unosbox, "1");
    // The port table shows all 256 ports without scrolling, so going on from the last cell leads
    // back to port 00h.
    QCOMPARE(ports->edit_port(), 0x00);  // after FFh comes 00h
  }

  void bitCellsFlipTheLatchOfAnInDeviceOnly() {
    save_in_and_out_devices();
    MainWindow w;
    Machine& m = w.context().machine;
    item(w, "menuperipheral")->trigger();
    PeripheralDevicesWindow* devices = w.peripheral_windows().devices_window();
    // Positions are given in twips, 15 to a pixel, so 1700 and 300 become the pixel (113, 20) of
    // the device's frame.
    const auto release = [&](int n, int x_twips, int y_twips) {
      QTest::mouseRelease(devices->Frame[n], Qt::LeftButton, {}, QPoint(x_twips / 15, y_twips / 15));
    };
    release(1, 1700, 300);
    // The leftmost cell is bit 7, so the first click gives 80h, and the port cell follows the
    // latch.
    QCOMPARE(m.devices.device[1].device_value, 0x80);
    QCOMPARE(int(m.io_ports[0x30]), 0x80);
    release(1, 3600, 300);
    QCOMPARE(m.devices.device[1].device_value, 0x81);  // the right edge is bit 0
    // Three releases that must change nothing: one left of the cells, one above them, and one on a
    // cell of device 3, which is an OUT device.
    release(1, 1600, 300);
    release(1, 1700, 150);
    release(3, 1700, 300);
    QCOMPARE(m.devices.device[1].device_value, 0x81);
    QCOMPARE(m.devices.device[3].device_value, 0x00);
  }

  // A device's bit cells are one Tab stop between its direction and its value; Left and Right
  // pick a bit, and Space, Enter and F2 flip it as a click does, an OUT device's never. The
  // one-shot box beside it is a Tab stop too, and its keys ask for a value or clear it as a
  // press of the mouse does. Both show the focus.
  void bitCellsAndOneShotBoxesTakeTheKeysOfAClick() {
    save_in_and_out_devices();
    MainWindow w;
    Machine& m = w.context().machine;
    item(w, "menuperipheral")->trigger();
    PeripheralDevicesWindow* devices = w.peripheral_windows().devices_window();
    QVERIFY(made_active(devices));
    const std::array<QWidget*, 8>& bits = devices->bit_cells[1];
    // Lists the Tab stops that belong to device 1. The focus is put on the device's on/off control
    // so that the walk begins there, then given back so that the caller's place is not lost. Some
    // widget must have the focus when this is called.
    const auto stops_of_device_1 = [&] {
      QWidget* focused = QApplication::focusWidget();
      devices->on_off[1]->setFocus(Qt::TabFocusReason);
      QList<QWidget*> row;
      for (QWidget* stop : tab_stops())
        if (devices->Frame[1]->isAncestorOf(stop) || stop == devices->oneshot_box[1]) row << stop;
      focused->setFocus(Qt::TabFocusReason);
      return row;
    };
    QCOMPARE(stops_of_device_1(),
             (QList<QWidget*>{devices->option_in[1], bits[7], devices->value_label[1], devices->oneshot_box[1]}));

    const QImage unfocused = bits[7]->grab().toImage();
    bits[7]->setFocus(Qt::TabFocusReason);
    QVERIFY2(bits[7]->grab().toImage() != unfocused, "the focused bit cell looks as before");
    // Space sets bit 7 (80h), Right goes to bit 6, Return sets it (C0h) and F2 clears it (80h).
    // Left goes back to bit 7, and the second Left has nowhere to go. Enter then clears bit 7,
    // giving 00h, which shows that the cell did not wrap round to bit 0.
    const struct {
      Qt::Key key;
      int value;
    } presses[] = {{Qt::Key_Space, 0x80}, {Qt::Key_Right, 0x80}, {Qt::Key_Return, 0xC0}, {Qt::Key_F2, 0x80},
                   {Qt::Key_Left, 0x80},  {Qt::Key_Left, 0x80},  {Qt::Key_Enter, 0x00}};
    for (const auto& press : presses) {
      // The arrows move the focus from one cell widget to another, so the key goes to whichever
      // has it now.
      QTest::keyClick(QApplication::focusWidget(), press.key);
      QCOMPARE(m.devices.device[1].device_value, press.value);
    }
    QCOMPARE(int(m.io_ports[0x30]), 0x00);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), bits[6]);
    // The single Tab stop has moved along with the focus, from bit 7 to bit 6, so Tab comes back
    // to the bit used last.
    QCOMPARE(stops_of_device_1(),
             (QList<QWidget*>{devices->option_in[1], bits[6], devices->value_label[1], devices->oneshot_box[1]}));
    devices->bit_cells[3][7]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(devices->bit_cells[3][7], Qt::Key_Space);
    QCOMPARE(m.devices.device[3].device_value, 0x00);

    QPlainTextEdit* oneshot = devices->oneshot_box[1];
    const QImage plain = oneshot->grab().toImage();
    oneshot->setFocus(Qt::TabFocusReason);
    QVERIFY2(oneshot->grab().toImage() != plain, "the focused one-shot box looks as before");
    when_modal_shows([](QWidget* dialog) {
      auto* entry = qobject_cast<HexValueDialog*>(dialog);
      entry->Text1->setText("3c");
      entry->Command1->click();
    });
    // The value dialog opens inside this key press, which is why its answer was set up beforehand.
    QTest::keyClick(oneshot, Qt::Key_Return);
    QCOMPARE(m.devices.device[1].device_oneshot, 0x3C);
    QCOMPARE(oneshot->toPlainText(), QString("One-shot\nIN value:\n3CH"));
    // The window's own focus widget is asked, since the window may not be active again right after
    // the dialog closes. It is made active before the next key is sent.
    QCOMPARE(devices->focusWidget(), devices->on_off[1]);
    QVERIFY(made_active(devices));
    oneshot->setFocus(Qt::TabFocusReason);
    // With a value already set, the key clears it without asking, so no dialog answer is set up
    // here. -1 stands for no one-shot value, as 00h is a valid one.
    QTest::keyClick(oneshot, Qt::Key_F2);
    QCOMPARE(m.devices.device[1].device_oneshot, -1);
  }

  // Text that reaches the output device over many repaints (every line at Step By Step) reads
  // as the same text shown at once: a CR and its LF in two repaints make one line end.
  void outputTextShownChunkByChunkReadsAsTheWholeText() {
    store().save_setting("Device 5", "ON");
    store().save_setting("Device 5 Port Number", "1");
    MainWindow w;
    Machine& m = w.context().machine;
    item(w, "menuperipheral")->trigger();
    PeripheralDevicesWindow* devices = w.peripheral_windows().devices_window();
    // The breaks fall between a CR and its LF twice. After "two" come CR LF and then a lone CR,
    // two line ends, which leaves one empty line; after "three" come LF and then CR LF, again two.
    for (const char* chunk : {"one\r", "\ntwo", "\r", "\n", "\rthree\n", "\r\nfour"}) {
      for (const char* c = chunk; *c; ++c) m.devices.device_output_text.push_back(*c);
      // Repainting after every chunk makes the view add to what it already shows, so it has to
      // remember whether the last chunk ended with a CR.
      devices->redraw(device_bit(output_device));
    }
    QCOMPARE(devices->RichTextBox1->toPlainText(), QString("one\ntwo\n\nthree\n\nfour"));
    const QString chunked = devices->RichTextBox1->toPlainText();
    devices->RichTextBox1->clear();
    // The whole text is now converted in one go, and the result must be the same as the text built
    // up from chunks.
    devices->RichTextBox1->set_text(QString::fromStdU16String(screen_text(m.devices.device_output_text.text(), 0)));
    QCOMPARE(chunked, devices->RichTextBox1->toPlainText());
  }

  void theInPromptAnswersAndCanSwitchToStepByStep() {
    MainWindow w;
    Machine& m = w.context().machine;
    // The prompt is on by default, since init() has emptied the settings.
    QVERIFY(m.devices.prompt_before_in);
    load(m, {0xDB, 0x10, 0x18, 0xFC});  // IN A,(10H); JR back
    item(w, "menuspeed3")->trigger();
    QStringList labels;
    when_modal_shows([&](QWidget* dialog) {
      auto* prompt = qobject_cast<InPromptDialog*>(dialog);
      // The texts are copied out while the dialog is open and compared after the run has gone on.
      labels << prompt->Label1->text() << prompt->Label2->text();
      prompt->Text1->setText("a");
      prompt->Check1->click();
      prompt->Command1->click();
    });
    item(w, "menustart")->trigger();
    // The rate item becomes checked as a result of the prompt's check box, so waiting for it also
    // waits until the prompt has been answered.
    QTRY_VERIFY(item(w, "menuspeed1")->isChecked());
    QCOMPARE(int(m.reg_a), 0x0A);
    QCOMPARE(int(m.io_ports[0x10]), 0x0A);
    QCOMPARE(labels, (QStringList{"0000H: IN A,(10H)", "Enter data received on port 10H [00-FF]."}));
    // Changing the rate from inside the prompt must not end the run.
    QVERIFY(w.context().run.sim_running);
    item(w, "menustop")->trigger();
  }

  // Send Hex Bytes asked during a run: the run went on behind the box, and the IN prompt opened
  // over it and took the keys. The run waits until the box is answered; then the prompt asks.
  void theInPromptWaitsForAnInputBoxOpenedDuringTheRun() {
    MainWindow w;
    Machine& m = w.context().machine;
    load(m, {0xDB, 0x10, 0x18, 0xFC});  // IN A,(10H); JR back
    item(w, "menuspeed6")->trigger();
    item(w, "menuioterm2")->trigger();
    TerminalWindow* terminal = w.peripheral_windows().terminal_window(Terminal::port_mapped);
    bool box_open = false;
    bool prompted_over_the_box = false;
    bool prompted = false;
    // The prompt is answered by a polling timer, because the one modal answer is used for the
    // input box and the two may appear in either order.
    QTimer prompt_answer;
    connect(&prompt_answer, &QTimer::timeout, [&] {
      auto* prompt = qobject_cast<InPromptDialog*>(QApplication::activeModalWidget());
      if (!prompt || !prompt->isVisible()) return;
      // Once set, this stays set, so a prompt that opened over the box even for a moment is still
      // found at the end.
      prompted_over_the_box = prompted_over_the_box || box_open;
      prompted = true;
      prompt->Text1->setText("7");
      prompt->Check1->click();
      prompt->Command1->click();
    });
    prompt_answer.start(1);
    // -1 can't be an instruction count, so a later 0 also proves that the box was opened and read
    // the counter.
    int64_t ran_behind_the_box = -1;
    when_modal_shows([&](QWidget* box) {
      box_open = true;
      // These 300 ms run the event loop, which would give the simulation ample time to go on if it
      // were not held back.
      QTest::qWait(300);
      ran_behind_the_box = m.instruction_count;
      auto* input = static_cast<InputBoxWindow*>(box);
      input->txt_input->setText("42");
      // Cleared before the click, as the click ends the box and the prompt may rightly open from
      // then on.
      box_open = false;
      input->Command1->click();
    });
    item(w, "menustart")->trigger();
    // The call follows the start at once, before the event loop has run, so the box opens before
    // the first instruction. It returns after the box has been answered.
    terminal->send_bytes(true);
    QVERIFY(!prompted_over_the_box);
    QCOMPARE(ran_behind_the_box, int64_t{0});
    // The typed text is read as hexadecimal, so "42" queues the single byte 42h.
    QVERIFY(terminal->model().interm_queue.bytes() == "\x42");
    QTRY_VERIFY(prompted);
    QTRY_VERIFY(item(w, "menuspeed1")->isChecked());
    QCOMPARE(int(m.reg_a), 7);
    item(w, "menustop")->trigger();
  }

  // The IN prompt lets events run inside an instruction: a call from outside is answered while
  // it asks, and a press of NMI is filed for after the instruction.
  void anOutsideCallIsAnsweredWhileTheInPromptAsks() {
    QTemporaryDir runtime;
    const QByteArray kept_runtime = qgetenv("XDG_RUNTIME_DIR");
    // The variable is changed just while the server starts, so that its socket lies in the
    // temporary folder. That folder is declared before the MainWindow and so is removed after it
    // is gone.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    MainWindow w;
    w.peripheral_windows().serve_outside_programs();
    qputenv("XDG_RUNTIME_DIR", kept_runtime);
    Machine& m = w.context().machine;
    load(m, {0xDB, 0x10, 0x18, 0xFC});  // IN A,(10H); JR back
    item(w, "menuspeed3")->trigger();

    // The socket must not block: the server answers from this process's event loop, and a waiting
    // recv would keep that loop from running.
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = runtime.filePath(QStringLiteral("corvanta/server")).toUtf8();
    // The address was zeroed and the copy leaves out the last byte, so the path always ends in a
    // null.
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    QCOMPARE(::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    QByteArray answers;
    // Polled by QTRY_VERIFY. A read may bring nothing or part of an answer, so the bytes are
    // collected until there are two line ends, one for each request.
    const auto answered = [&] {
      char bytes[16];
      const ssize_t got = ::recv(client, bytes, sizeof bytes, 0);
      if (got > 0) answers.append(bytes, got);
      return answers.count('\n') == 2;
    };
    bool nmi_filed = false;
    when_modal_shows([&](QWidget* dialog) {
      const QByteArray requests("setmem 100 5\nz80nmi\n");
      // MSG_NOSIGNAL turns a closed connection into an error the test can report, instead of a
      // signal that would end the process.
      QCOMPARE(::send(client, requests.constData(), requests.size(), MSG_NOSIGNAL), requests.size());
      QTRY_VERIFY(answered());
      // Read while the prompt is still open, because the pending NMI may be taken as soon as the
      // instruction is finished.
      nmi_filed = w.context().run.nmi_pending;
      auto* prompt = qobject_cast<InPromptDialog*>(dialog);
      prompt->Text1->setText("a");
      prompt->Check1->click();
      prompt->Command1->click();
    });
    item(w, "menustart")->trigger();
    QTRY_VERIFY(item(w, "menuspeed1")->isChecked());
    QCOMPARE(answers, QByteArray("ok\nok\n"));
    // The request's numbers are decimal: address 100 is 64h.
    QCOMPARE(int(m.memory[100]), 5);
    QVERIFY(nmi_filed);
    ::close(client);
    item(w, "menustop")->trigger();
  }

  // Without a runtime folder, and with the socket folder's name in the temporary folder taken
  // (here by a link), the server listens in the user's cache folder; when it cannot listen at
  // all, the program says so.
  void theServerMovesToTheCacheFolderAndANoticeSaysWhenItCannotStart() {
    QTemporaryDir temp;
    const char* names[] = {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"};
    // An unset variable and an empty one are kept apart, so that restoring can unset what was not
    // there before.
    std::vector<std::optional<QByteArray>> kept;
    for (const char* name : names)
      kept.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    // QVERIFY and QCOMPARE return from the function when they fail, so the environment is restored
    // by a guard and not by code at the end.
    const auto restore = qScopeGuard([&] {
      for (size_t i = 0; i < std::size(names); ++i) {
        if (kept[i]) qputenv(names[i], *kept[i]);
        else qunsetenv(names[i]);
      }
    });
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", temp.path().toUtf8());
    // Neither home nor cache exists yet, so the server has to make the whole path.
    qputenv("XDG_CACHE_HOME", temp.filePath("home/cache").toUtf8());
    QVERIFY(QFile::link(temp.path(), temp.filePath(QStringLiteral("corvanta-%1").arg(::geteuid()))));
    // A popup left by an earlier test would spoil both checks below, first that there is none and
    // then that there is one.
    if (info_popup()) delete info_popup();
    {
      // The block ends this window and its server before the second case starts.
      MainWindow w;
      w.peripheral_windows().serve_outside_programs();
      QVERIFY(QFileInfo(temp.filePath("home/cache/corvanta/server")).exists());
      QVERIFY(!info_popup());
    }
    // Making a folder beneath a plain file fails with ENOTDIR. The cache folder could still be
    // used here, but a runtime folder that is set and fails leads to the notice and not to the
    // cache.
    QFile runtime(temp.filePath("runtime"));  // a file where the runtime folder should be
    QVERIFY(runtime.open(QIODevice::WriteOnly));
    runtime.close();
    qputenv("XDG_RUNTIME_DIR", runtime.fileName().toUtf8());
    {
      MainWindow w;
      w.peripheral_windows().serve_outside_programs();
      QVERIFY(info_popup());
      QCOMPARE(info_popup()->Text1->toPlainText(),
               "The server for outside programs could not start: cannot make " + runtime.fileName() + "/corvanta: " +
                   QString::fromLocal8Bit(std::strerror(ENOTDIR)) +  // the system's text, in its language
                   ". Outside programs such as corvanta-call cannot reach this program.");
    }
  }

  // Space typed on a video cell is a character like any other: the box opens holding it and
  // Enter writes 20h; Enter and F2 open the box empty.
  void aSpaceTypedOnAVideoCellIsWrittenAsTheCharacter() {
    MainWindow w;
    Machine& m = w.context().machine;
    // The cell holds a visible character, so an empty edit box shows that the old value is not
    // copied in, and 20h at the end is a real change.
    m.memory[0x4000] = 0x41;
    item(w, "menuvideo")->trigger();
    VideoMemoryScreen* video = w.peripheral_windows().video_window();
    QVERIFY(made_active(video));
    video->tabla->setFocus(Qt::TabFocusReason);
    for (Qt::Key opening : {Qt::Key_Return, Qt::Key_F2}) {
      QTest::keyClick(video->tabla, opening);
      QVERIFY(video->unosbox->isVisible());
      QCOMPARE(video->unosbox->text(), QString());
      QTest::keyClick(video->unosbox, Qt::Key_Escape);
    }
    QTest::keyClick(video->tabla, Qt::Key_Space);
    QVERIFY(video->unosbox->isVisible());
    QCOMPARE(video->unosbox->text(), QStringLiteral(" "));
    QTest::keyClick(video->unosbox, Qt::Key_Return);
    QCOMPARE(int(m.memory[0x4000]), 0x20);
    QCOMPARE(video->video_cell, 0x4001);
  }

  void videoCellsTakeTypedCharactersAndWrapPastFFFFh() {
    // Two rows of 16 from FFF0h make 32 cells. The second row would begin at 10000h, which wraps
    // to 0000h.
    store().save_setting_num("Video Addr", 0xFFF0);
    store().save_setting_num("Video Cols", 16);
    store().save_setting_num("Video Rows", 2);
    MainWindow w;
    Machine& m = w.context().machine;
    item(w, "menuvideo")->trigger();
    VideoMemoryScreen* video = w.peripheral_windows().video_window();
    QVERIFY(video->tabla->text().contains("\r\n0000: "));
    const QPoint origin(TableText::margin, TableText::margin);
    QTest::mouseRelease(video->tabla, Qt::LeftButton, {}, origin + QPoint(video->tabla->text_width("0000: ") + 2, -4));
    QVERIFY(!video->unosbox->isVisible());  // a release above the text opens nothing
    video->open_cell(1, 15);
    // FFF0h + 16 + 15 is 1000Fh, which wraps to 000Fh.
    QCOMPARE(video->video_cell, 0x000F);
    type_and_enter(video->unosbox, "AB");
    // One cell takes one character: of "AB" only the A is written.
    QCOMPARE(int(m.memory[0x000F]), 0x41);
    QCOMPARE(video->video_cell, 0xFFF0);  // the last cell goes on to the first
    // Zero bytes are drawn as middle dots, so the row is fifteen dots followed by the new A.
    QVERIFY(video->tabla->text().endsWith(QString(u'\u00B7').repeated(15) + "A"));
  }

  // The cells lie where the text draws them, however far along the row and at any font size:
  // a click on the middle of a character or byte opens that cell, and the edit box and markers
  // sit on it. The rows of the Video Memory Screen, the Memory Editors and the I/O Ports
  // Editor.
  void cellsLieWhereTheTextDrawsThem_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("points");
    for (const double points : {9.0, 11.0}) {
      const QByteArray size = QByteArray::number(points);
      QTest::newRow("video " + size) << "4000: "
                                     << "0" << 80 << points;
      QTest::newRow("memory " + size) << "0000: "
                                      << "FF " << 16 << points;
      QTest::newRow("ports " + size) << "00h:  "
                                     << "FF " << 16 << points;
    }
  }

  void cellsLieWhereTheTextDrawsThem() {
    QFETCH(QString, prefix);
    QFETCH(QString, cell);
    QFETCH(int, columns);
    QFETCH(double, points);
    QWidget parent;
    auto* table = new TableText(&parent);
    // The table is moved away from the corner so that a cell rectangle that leaves out the table's
    // own position is found.
    table->move(10, 20);
    table->set_table_font(view_font(points));
    const CellGrid grid = measure_grid(table, prefix, cell);
    // The edges come from laying out the full row, independently of the grid under test. A column
    // width rounded to whole pixels would drift further from them with every column.
    const std::vector<double> edges = character_edges(prefix + cell.repeated(columns), table->font());
    for (int column = 0; column < columns; ++column) {
      const double left = edges[prefix.size() + column * cell.size()];
      // The middle of the cell's first character. For "FF " that is the first F, so a click there
      // must already count for the cell.
      const double middle = (left + edges[prefix.size() + column * cell.size() + 1]) / 2;
      int row = -1, at = -1;
      // The point is relative to the start of the text, without the margin, and two pixels into
      // the second line, so the row found must be 1. Row and column start at -1 so that unset
      // results show.
      QVERIFY(grid.cell_at(QPoint(qRound(middle), grid.row_height + 2), 3, columns, row, at));
      QCOMPARE(row, 1);
      QCOMPARE(at, column);
      const int box_left = grid.cell_rect(table, 1, column, 10).left();
      // One pixel of difference is allowed, since the box sits on whole pixels while the text's
      // edges are fractions.
      QVERIFY2(qAbs(box_left - (table->x() + TableText::margin + left)) <= 1.0,
               qPrintable(QString("column %1: box at %2, text at %3").arg(column).arg(box_left).arg(left)));
    }
  }

  // At 80 columns the last characters of a row open their own cells too.
  void aVideoCellClickedFarAlongTheRowOpensThatCell() {
    store().save_setting_num("Video Cols", 80);
    store().save_setting_num("Video Rows", 4);
    MainWindow w;
    item(w, "menuvideo")->trigger();
    VideoMemoryScreen* video = w.peripheral_windows().video_window();
    // The row begins with six characters of address and spacing, so column c is character 6 + c of
    // the line.
    const QString row = video->tabla->text().split("\r\n")[1];
    const std::vector<double> edges = character_edges(row, video->tabla->font());
    for (const int column : {20, 60, 79}) {
      const double middle = (edges[6 + column] + edges[7 + column]) / 2;
      const int y = video->tabla->row_height() + video->tabla->row_height() / 2;
      QTest::mouseRelease(video->tabla, Qt::LeftButton, {},
                          QPoint(TableText::margin + qRound(middle), TableText::margin + y));
      QVERIFY(video->unosbox->isVisible());
      // This is row 1 of 80 columns, so column 79 is 4000h + 80 + 79 = 409Fh.
      QCOMPARE(video->video_cell, 0x4000 + 80 + column);
    }
  }

  void theHexValueDialogGivesAByteOrKeepsTheValue_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::newRow("one digit") << "7" << 0x07;
    QTest::newRow("two digits") << "c3" << 0xC3;
    // A wrong entry gives back the value the dialog was opened with, 42h in this test.
    QTest::newRow("too long") << "123" << 0x42;
    QTest::newRow("not hex") << "XY" << 0x42;
  }

  void theHexValueDialogGivesAByteOrKeepsTheValue() {
    QFETCH(QString, typed);
    QFETCH(int, value);
    when_modal_shows([typed](QWidget* dialog) {
      auto* entry = qobject_cast<HexValueDialog*>(dialog);
      entry->Text1->setText(typed);
      entry->Command1->click();
    });
    QCOMPARE(ask_hex_value(nullptr, 0x42), value);
  }

  void theKeyboardKeepsSmallLettersAndNamesItsKeys() {
    store().save_setting("Keyboard Small Letters", "1");
    AsciiKeyboardDialog keyboard(-1);
    QVERIFY(keyboard.Check1->isChecked());
    QVERIFY(keyboard.Check1->width() >= keyboard.Check1->sizeHint().width());  // "Small Letters" whole
    // Key 10 gives 61h, a small a, because the stored setting was read when the dialog was built.
    keyboard.key_Click(10);
    QCOMPARE(keyboard.entry_value, 0x61);
    // Pairs of key index and character code: Tab, carriage return, space and the ampersand.
    const std::vector<std::pair<int, int>> named = {{70, 9}, {69, 13}, {36, 32}, {45, 38}};
    for (const auto& [index, code] : named) {
      AsciiKeyboardDialog again(-1);
      again.key_Click(index);
      QCOMPARE(again.entry_value, code);
    }
  }

  void theInPromptsCheckBoxReadsWholeBesideItsButton() {
    InPromptDialog prompt("0000H: IN A,(10H)", "Enter data received on port 10H [00-FF].");
    QCOMPARE(prompt.Check1->text(), QString("Switch To Step By Step Rate"));
    QVERIFY(prompt.Check1->width() >= prompt.Check1->sizeHint().width());
    // The check box must end before the button begins, so a longer label can't run under it.
    QVERIFY(prompt.Check1->geometry().right() < prompt.Command1->x());
  }

  void theInPromptRefusesAWrongEntryAndTheKeyboardFillsIt() {
    InPromptDialog prompt("0000H: IN A,(10H)", "Enter data received on port 10H [00-FF].");
    when_modal_shows([](QWidget* dialog) {
      auto* keyboard = qobject_cast<AsciiKeyboardDialog*>(dialog);
      QVERIFY(keyboard);
      // A press without a release is enough to choose a key and close the keyboard.
      QTest::mousePress(keyboard->key[45], Qt::LeftButton);
    });
    prompt.Command2_Click();
    // Key 45 is the ampersand, code 38, and the prompt takes it over in hexadecimal as 26.
    QCOMPARE(prompt.Text1->text(), QString("26"));
    prompt.Text1->setText("1G");
    // The refusal shows a message box, which would wait for ever if it were not closed here.
    when_modal_shows([](QWidget* box) { box->close(); });
    prompt.Command1_Click();
    // The prompt has not been accepted and its value is unchanged, so a new entry can be typed.
    QCOMPARE(prompt.result(), 0);
    QCOMPARE(prompt.entry_value, 0);
  }
};

}  // namespace corvanta

// Builds the application object and runs the private slots as tests. The class is declared in a
// source file and not a header, so its moc output has to be included after it.
QTEST_MAIN(corvanta::PeripheralWindowsTest)
#include "peripheral_windows_test.moc"
