// The menu bar of the main window: File, Simulation, Rate, Tools, Options and Help, and the
// two menu-bar commands of step mode. The Tools, Options and Help items are built disabled;
// the main window enables each one where it connects the item's command. The Tools menu is
// tool_window_table's.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>

#include "tool_window_table.h"

namespace corvanta {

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
  QAction* menuabout = nullptr;
  std::array<QAction*, tool_window_table.size()> tool_items{};  // the Tools items, as the table
};

// Builds the menus into the bar; every action gets its control name as object name.
MainMenus build_main_menus(QMenuBar* bar);

}  // namespace corvanta
