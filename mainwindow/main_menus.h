// The menu bar of the main window: File, Simulation, Rate, Tools, Options and Help, and the
// two menu-bar commands of step mode. The Tools, Options and Help items are built disabled;
// the main window enables each one where it connects the item's command. The Tools menu is
// tool_window_table's. Every item is handed back as a member, so code reaches items by type and
// a renamed or removed item fails to build; tests find items by their object names.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>

#include "tool_window_table.h"

namespace corvanta {

// The Options menu in its order. The builder names every member, so one left out warns.
struct OptionsItems {
  QAction* resize;
  QAction* shortcuts;
  QAction* show_recent;
  QAction* enable_logging;
  QAction* halt_stops_simulation;
  QAction* infinite_loop_stops;
  QAction* ff_power_on_defaults;
  QAction* refresh_memory_editor;
  QAction* refresh_breakpoints_manager;
  QAction* show_ascii;
  QAction* save_positions;
  QAction* save_always_on_top;
  QAction* auto_start_options;
  QAction* clock_frequency;
  QAction* starting_address;
  QAction* obj_offset;
  QAction* unofficial_instructions;
  QAction* prompt_before_in;
  QAction* log_in_out;
  QAction* confirmations;
  QAction* confirmation_frames;
  QAction* arrange_registers;
  QAction* ultimate_refresh;
  QAction* next_basic_statement_rate;
  QAction* basic_tracking;
  QAction* misc_options;
  QAction* editor_setup;
  QAction* color_theme;
  QAction* main_font;
  QAction* reset_layouts;
  QAction* clear_settings;
};

// The Help menu in its order.
struct HelpItems {
  QAction* help_topics;
  QAction* basic_reference_manual;
  QAction* external_modules_manual;
  QAction* tips;
  QAction* updates;
  QAction* bug_report;
  QAction* about;
};

struct MainMenus {
  std::array<QMenu*, 6> top{};  // menu1..menu6: File, Simulation, Rate, Tools, Options, Help
  QAction* menustart = nullptr;
  QAction* menustep = nullptr;
  QAction* menustop = nullptr;
  QAction* run_to_next_basic_statement = nullptr;  // menustep4
  std::array<QAction*, 7> menuspeed{};             // 1..6
  QAction* step_on_bar = nullptr;                  // menustep2, menu-bar "STEP"
  QAction* next_basic_statement_on_bar = nullptr;  // menustep3, menu-bar "Next Basic St."
  QAction* menuclear = nullptr;
  QAction* menuload = nullptr;
  QAction* menureload = nullptr;
  QAction* menusave = nullptr;
  QAction* menuload2 = nullptr;
  QAction* menurecentseparator = nullptr;
  std::array<QAction*, 11> menurecent{};  // 1..10
  QAction* menurecentclear = nullptr;
  QAction* menuexit = nullptr;
  std::array<QAction*, tool_window_table.size()> tool_items{};  // the Tools items, as the table
  OptionsItems options{};
  HelpItems help{};
};

// Builds the menus into the bar; every action gets its control name as object name.
MainMenus build_main_menus(QMenuBar* bar);

}  // namespace corvanta
