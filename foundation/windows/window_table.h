// Every window of the program by its number, and the fixed orders in which code visits them.
// The numbers are stored: they name a window's settings ("Window<n> Left", "On Top <n>") and
// the Auto Start and session entries, so they never change. Each order is derived from the
// places its windows take in it here; a place given twice or out of range, or a number given to
// two rows, does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace corvanta {

using window_number = int16_t;

enum class ToolWindow : window_number {
  main_window = 1,  // no tool window: its number names its settings only
  memory_editor = 2,
  memory_editor_2 = 3,
  memory_editor_3 = 4,
  peripheral_devices = 5,
  video_memory_screen = 7,
  breakpoints_manager = 8,
  disassembler = 9,
  ieee754_tool = 13,
  basic_compiler = 16,
  assembler = 17,
  io_ports_editor = 20,
  external_modules = 21,
  memory_mapped_terminal = 22,
  zx_spectrum = 23,
  port_terminal = 25,
  simulation_log_viewer = 26,
  interactive_assembler = 27,
  watch_variables = 39,
  add_variable_dialog = 40,  // dialogs of Watch Variables, in no order of the table:
  change_value_dialog = 41,  // their numbers name their places only
  viewer = 63,               // the simulation log file
  quick_basic_editor = 65,
  text_viewer = 66,  // read-only texts such as the compiler's warnings
  help_viewer = 67,
  quick_assembler_editor = 68,
};

// The window's number in the window registry and in its settings.
constexpr window_number window_number_of(ToolWindow window) { return static_cast<window_number>(window); }

// A window's place in one order, counted from 0; none when it is not in that order.
using OrderPlace = std::optional<uint8_t>;

struct WindowRow {
  ToolWindow window;
  const char* stored_name;  // its object name, the settings subkey of its design geometry
  OrderPlace standard;      // every visit of all tool windows: exit, theme, font, minimise, places
  OrderPlace on_top;        // has the "Always On Top" box, put back on top by clear_topmost
  OrderPlace editor_setup;  // takes the new settings of Editor Setup
  OrderPlace rescaled;      // Resize Windows rescales and reloads it by "Scale 2"
};

// Sorted by the standard order, the main window first.
inline constexpr std::array<WindowRow, 24> window_table = {{
    // window, stored name, then its places: standard, on top, Editor Setup, rescaled
    {ToolWindow::main_window, "Form1", {}, {}, {}, {}},
    {ToolWindow::memory_editor, "Form2", 0, 0, {}, 0},
    {ToolWindow::memory_editor_2, "Form3", 1, 1, {}, 1},
    {ToolWindow::memory_editor_3, "Form4", 2, 2, {}, 2},
    {ToolWindow::peripheral_devices, "Form5", 3, 3, {}, 4},
    {ToolWindow::assembler, "Form17", 4, 7, 2, {}},
    {ToolWindow::video_memory_screen, "Form7", 5, 4, {}, {}},
    {ToolWindow::breakpoints_manager, "Form8", 6, 5, {}, {}},
    {ToolWindow::disassembler, "Form9", 7, {}, {}, {}},
    {ToolWindow::basic_compiler, "Form16", 8, 6, 3, {}},
    {ToolWindow::ieee754_tool, "Form13", 9, {}, {}, {}},
    {ToolWindow::simulation_log_viewer, "Form26", 10, 8, {}, {}},
    {ToolWindow::interactive_assembler, "Form27", 11, 9, {}, {}},
    {ToolWindow::io_ports_editor, "Form20", 12, 10, {}, 3},
    {ToolWindow::external_modules, "Form21", 13, {}, {}, {}},
    {ToolWindow::memory_mapped_terminal, "Form22", 14, 11, {}, {}},
    {ToolWindow::zx_spectrum, "Form23", 15, 12, {}, {}},
    {ToolWindow::port_terminal, "Form25", 16, 13, {}, {}},
    {ToolWindow::watch_variables, "Form39", 17, 14, {}, {}},
    {ToolWindow::viewer, "Form63", 18, {}, {}, {}},
    {ToolWindow::quick_basic_editor, "Form65", 19, 15, 0, {}},
    {ToolWindow::text_viewer, "Form66", 20, {}, {}, {}},
    {ToolWindow::help_viewer, "Form67", 21, 16, {}, {}},
    {ToolWindow::quick_assembler_editor, "Form68", 22, 17, 1, {}},
}};

// Whether every row bears a number of its own: the number names the window's settings and its
// place in the registry, and a second row with it would have the window visited twice.
template <std::size_t Size>
constexpr bool window_numbers_differ(const std::array<WindowRow, Size>& rows) {
  for (std::size_t i = 0; i < Size; ++i)
    for (std::size_t j = i + 1; j < Size; ++j)
      if (rows[i].window == rows[j].window) return false;
  return true;
}
static_assert(window_numbers_differ(window_table), "two rows of the window table share a window number");

using WindowOrder = OrderPlace WindowRow::*;

// Where the window's row is in the table, or window_table.size() for a number no window bears.
// The constant lookups go by this place rather than by a pointer to the row: under
// UndefinedBehaviorSanitizer gcc takes no test of such a pointer for a constant expression.
constexpr std::size_t window_row_place(ToolWindow window) {
  std::size_t place = 0;
  while (place < window_table.size() && window_table[place].window != window) ++place;
  return place;
}

// The table's row of the window, or nullptr for a number no window bears.
constexpr const WindowRow* window_row(ToolWindow window) {
  const std::size_t place = window_row_place(window);
  return place < window_table.size() ? &window_table[place] : nullptr;
}

// Whether the window is in `order`: a window that is no row is in none.
constexpr bool in_order(ToolWindow window, WindowOrder order) {
  const std::size_t place = window_row_place(window);
  return place < window_table.size() && (window_table[place].*order).has_value();
}

constexpr const char* stored_name_of(ToolWindow window) {
  const std::size_t place = window_row_place(window);
  return place < window_table.size() ? window_table[place].stored_name : "";
}

constexpr std::size_t order_size(WindowOrder order) {
  std::size_t size = 0;
  for (const WindowRow& row : window_table) size += (row.*order).has_value();
  return size;
}

// The windows of an order by their places. A place given twice or beyond the order's size
// throws, which in a constant expression stops the build.
template <std::size_t Size>
constexpr std::array<ToolWindow, Size> window_order(WindowOrder order) {
  std::array<ToolWindow, Size> windows{};
  std::array<bool, Size> taken{};
  for (const WindowRow& row : window_table) {
    if (!(row.*order)) continue;
    const std::size_t place = *(row.*order);
    if (place >= Size || taken[place]) throw "a window's place in an order is taken or out of range";
    taken[place] = true;
    windows[place] = row.window;
  }
  return windows;
}

// Every operation that visits all tool windows goes in this order.
inline constexpr auto standard_window_order = window_order<order_size(&WindowRow::standard)>(&WindowRow::standard);
// The windows with an "Always On Top" box, in the order clear_topmost puts them back on top.
inline constexpr auto on_top_order = window_order<order_size(&WindowRow::on_top)>(&WindowRow::on_top);
// The editor windows in the order they take new settings.
inline constexpr auto editor_window_order =
    window_order<order_size(&WindowRow::editor_setup)>(&WindowRow::editor_setup);
// The memory editors' group of Resize Windows.
inline constexpr auto rescaled_window_order = window_order<order_size(&WindowRow::rescaled)>(&WindowRow::rescaled);

// A window left out of the standard order would be left open at exit, and neither re-themed
// nor minimised with the main window.
static_assert(standard_window_order.size() == window_table.size() - 1, "every tool window is in the standard order");

}  // namespace corvanta
