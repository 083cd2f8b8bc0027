// The Tools menu, one row per item in the menu's order: the tool window the item opens, its
// control name (the item's object name, by which tests find it), its
// caption and shortcut, and the side of the main window whose link opens the window. The menu
// is built, enabled and connected from this table alone.
#pragma once

#include <array>

#include "foundation/windows/window_table.h"

namespace corvanta {

// The links of the main window that open tool windows.
enum class ToolWindowOwner { assembler, basic, peripherals, debugging, codetools };
inline constexpr std::size_t tool_window_owner_count = 5;

struct ToolWindowItem {
  ToolWindow window;
  const char* item;
  const char* caption;
  const char* shortcut;  // "" for none
  ToolWindowOwner owner;
};

inline constexpr std::array<ToolWindowItem, 18> tool_window_table = {{
    {ToolWindow::memory_editor, "menueditor", "&Memory Editor", "", ToolWindowOwner::peripherals},
    {ToolWindow::disassembler, "menudisassembler", "&Disassembler", "", ToolWindowOwner::codetools},
    {ToolWindow::peripheral_devices, "menuperipheral", "&Peripheral Devices", "", ToolWindowOwner::peripherals},
    {ToolWindow::io_ports_editor, "menuio", "&I/O Ports Editor", "", ToolWindowOwner::peripherals},
    {ToolWindow::memory_editor_2, "menueditor2", "Memory Editor 2", "", ToolWindowOwner::peripherals},
    {ToolWindow::memory_editor_3, "menueditor3", "Memory Editor 3", "", ToolWindowOwner::peripherals},
    {ToolWindow::zx_spectrum, "menuzxspectrum", "ZX Spectrum ROM Interface", "", ToolWindowOwner::peripherals},
    {ToolWindow::port_terminal, "menuioterm2", "Input/Output Terminal", "", ToolWindowOwner::peripherals},
    {ToolWindow::memory_mapped_terminal, "menuioterm", "Input/Output Terminal (Memory Mapped)", "",
     ToolWindowOwner::peripherals},
    {ToolWindow::video_memory_screen, "menuvideo", "Video Memory Screen", "", ToolWindowOwner::peripherals},
    {ToolWindow::assembler, "menuassembler", "&Assembler", "", ToolWindowOwner::assembler},
    {ToolWindow::breakpoints_manager, "menubreak", "Fast Debugger - &Breakpoints Manager", "Ctrl+B",
     ToolWindowOwner::debugging},
    {ToolWindow::basic_compiler, "menucompiler", "BASIC Compile&r", "", ToolWindowOwner::basic},
    {ToolWindow::ieee754_tool, "menuieee754", "IEEE 754 Conversion &Tool", "", ToolWindowOwner::codetools},
    {ToolWindow::simulation_log_viewer, "menulogviewer", "Simulation Log &Viewer", "", ToolWindowOwner::debugging},
    {ToolWindow::interactive_assembler, "menuinteractive", "Interactive Assembler &Editor", "",
     ToolWindowOwner::codetools},
    {ToolWindow::watch_variables, "menuwatch", "Watch Variables", "", ToolWindowOwner::debugging},
    {ToolWindow::external_modules, "menuexternal", "E&xternal Modules", "", ToolWindowOwner::peripherals},
}};

}  // namespace corvanta
