/*
 * Finds the QAction behind a shortcut caption by position: the caption's place in the stored
 * command list selects a function from a constant table, and that function reads the item out of
 * the MainMenus it is given. Small templates produce those functions, one instance per command.
 * The compiler checks the table's length and the tool windows, but not that its order matches the
 * captions.
 */
#include "shortcut_menu_items.h"

#include <iterator>

#include "services/shortcut_command_list.h"

namespace corvanta {
namespace {

using Pick = QAction* (*)(const MainMenus&);

// The member pointer is a template argument, so each instance is a plain function that fits Pick,
// and an item that is renamed or removed stops the build.
template <QAction* MainMenus::*item>
QAction* member(const MainMenus& menus) {
  return menus.*item;
}

// The rate is the index itself; the table uses 1 to 6.
template <int rate>
QAction* speed(const MainMenus& menus) {
  return menus.menuspeed[rate];
}

// Gives the table's size when the window is not in it, which tool() turns into a compile error.
constexpr std::size_t tool_row(ToolWindow window) {
  std::size_t row = 0;
  while (row < tool_window_table.size() && tool_window_table[row].window != window) ++row;
  return row;
}

template <ToolWindow window>
QAction* tool(const MainMenus& menus) {
  // A constant, so that the row is found while compiling: clang before 15 cannot take tool_row as
  // consteval inside a template.
  constexpr std::size_t row = tool_row(window);
  static_assert(row < tool_window_table.size(), "not a Tools item");
  // Relies on tool_items being in the same order as tool_window_table.
  return menus.tool_items[row];
}

template <QAction* OptionsItems::*item>
QAction* option(const MainMenus& menus) {
  return menus.options.*item;
}

template <QAction* HelpItems::*item>
QAction* help(const MainMenus& menus) {
  return menus.help.*item;
}

// Command n at n - 1.
constexpr Pick picks[] = {
    member<&MainMenus::menuclear>,
    member<&MainMenus::menuload>,
    member<&MainMenus::menusave>,
    member<&MainMenus::menustart>,
    member<&MainMenus::menustep>,
    member<&MainMenus::menustop>,
    member<&MainMenus::run_to_next_basic_statement>,
    speed<1>,
    speed<2>,
    speed<3>,
    speed<4>,
    speed<5>,
    speed<6>,
    tool<ToolWindow::memory_editor>,
    tool<ToolWindow::disassembler>,
    tool<ToolWindow::peripheral_devices>,
    tool<ToolWindow::io_ports_editor>,
    tool<ToolWindow::memory_editor_2>,
    tool<ToolWindow::memory_editor_3>,
    tool<ToolWindow::zx_spectrum>,
    tool<ToolWindow::port_terminal>,
    tool<ToolWindow::memory_mapped_terminal>,
    tool<ToolWindow::video_memory_screen>,
    tool<ToolWindow::assembler>,
    tool<ToolWindow::breakpoints_manager>,
    tool<ToolWindow::basic_compiler>,
    tool<ToolWindow::ieee754_tool>,
    tool<ToolWindow::simulation_log_viewer>,
    tool<ToolWindow::interactive_assembler>,
    tool<ToolWindow::watch_variables>,
    tool<ToolWindow::external_modules>,
    option<&OptionsItems::resize>,
    option<&OptionsItems::shortcuts>,
    option<&OptionsItems::enable_logging>,
    option<&OptionsItems::halt_stops_simulation>,
    option<&OptionsItems::ff_power_on_defaults>,
    option<&OptionsItems::refresh_memory_editor>,
    option<&OptionsItems::refresh_breakpoints_manager>,
    option<&OptionsItems::save_positions>,
    option<&OptionsItems::save_always_on_top>,
    option<&OptionsItems::auto_start_options>,
    option<&OptionsItems::clock_frequency>,
    option<&OptionsItems::starting_address>,
    option<&OptionsItems::obj_offset>,
    option<&OptionsItems::unofficial_instructions>,
    option<&OptionsItems::prompt_before_in>,
    option<&OptionsItems::log_in_out>,
    option<&OptionsItems::confirmations>,
    option<&OptionsItems::arrange_registers>,
    option<&OptionsItems::ultimate_refresh>,
    option<&OptionsItems::basic_tracking>,
    option<&OptionsItems::editor_setup>,
    option<&OptionsItems::color_theme>,
    help<&HelpItems::help_topics>,
    help<&HelpItems::basic_reference_manual>,
    help<&HelpItems::external_modules_manual>,
    help<&HelpItems::updates>,
    help<&HelpItems::bug_report>,
    help<&HelpItems::about>,
};
// Catches a missing or extra row only; two rows swapped would still compile, and each caption
// would then run the other's command.
static_assert(std::size(picks) == shortcut_command_total, "one item per shortcuts panel command");

}  // namespace

QAction* shortcut_menu_item(const MainMenus& menus, const QString& caption) {
  const ShortcutCommands commands = shortcut_command_list();
  // Starts at 1 because slot 0 is the empty slot, so an empty caption does not match there.
  // Command 14 calls picks[13], the memory editor. The index stays inside picks as long as the
  // list has no more than shortcut_command_total + 1 slots.
  for (std::size_t n = 1; n < commands.shortcut_command_captions.size(); ++n)
    if (commands.shortcut_command_captions[n] == caption) return picks[n - 1](menus);
  return nullptr;
}

}  // namespace corvanta
