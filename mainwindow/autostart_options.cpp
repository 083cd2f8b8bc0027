/*
 * Turns stored settings into an ordered start plan, and the windows open at exit back into
 * settings. Everything rests on one table whose row number is also the index into AutostartFlags.
 * Flags are loaded from the store, then either planned from, or changed by remember_session and
 * saved by a separate call.
 */
#include "autostart_options.h"

#include "asmwindows/settings_catalogue.h"
#include "basicwindows/settings_catalogue.h"
#include "foundation/settings_store.h"
#include "foundation/windows/leading_number.h"
#include "settings_catalogue.h"

namespace corvanta {

using namespace main_window_settings;

// The row order is fixed by the index constants in the header and by the literal numbers in
// autostart_plan and remember_session; moving a row means changing those too. Rows 0 to 12 must
// name a window, because both functions dereference it without a test.
const std::array<AutostartOption, autostart_count> autostart_options = {{
    {&auto_start_memory_editor, "Checkprogram", "Memory Editor", ToolWindow::memory_editor},
    {&auto_start_devices, "Checkdevices", "Peripheral Devices", ToolWindow::peripheral_devices},
    {&auto_start_ports, "Checkports", "I/O Ports Editor", ToolWindow::io_ports_editor},
    {&auto_start_memory_editor_2, "Checkprogram2", "Memory Editor 2", ToolWindow::memory_editor_2},
    {&auto_start_memory_editor_3, "Checkprogram3", "Memory Editor 3", ToolWindow::memory_editor_3},
    {&auto_start_zx_spectrum, "Checkzxspectrum", "ZX Spectrum ROM Interface", ToolWindow::zx_spectrum},
    {&auto_start_port_terminal, "Checkterminal2", "Input/Output Terminal", ToolWindow::port_terminal},
    {&auto_start_memory_mapped_terminal, "Checkterminal", "Input/Output Terminal (Memory Mapped)",
     ToolWindow::memory_mapped_terminal},
    {&auto_start_video, "Checkvideo", "Video Memory Screen", ToolWindow::video_memory_screen},
    {&auto_start_assembler, "Checkassembler", "Assembler", ToolWindow::assembler},
    {&auto_start_compiler, "Checkcompiler", "Basic Compiler", ToolWindow::basic_compiler},
    {&auto_start_interactive_assembler, "Checkinter", "Interactive Assembler Editor",
     ToolWindow::interactive_assembler},
    {&auto_start_watch, "Checkwatch", "Watch Variables", ToolWindow::watch_variables},
    {&auto_start_hex, "Checkhex", "Last OBJ/HEX file loaded in the simulator", std::nullopt},
    {&basic_window_settings::auto_start_bas, "Checkbas", "Last BAS file loaded in the basic compiler", std::nullopt},
    {&asm_window_settings::auto_start_asm, "Checkasm", "Last ASM file loaded in the assembler", std::nullopt},
    {&auto_start_remember, "Check1", "Remember Last Session", std::nullopt},
}};

AutostartFlags load_autostart_options(SettingsStore& store) {
  AutostartFlags flags{};
  for (int32_t i = 0; i < autostart_count; ++i)
    flags[i] = round_half_even(leading_number(store.get_setting(*autostart_options[i].setting)));
  return flags;
}

void save_autostart_options(SettingsStore& store, const AutostartFlags& flags) {
  for (int32_t i = 0; i < autostart_count; ++i)
    store.save_setting(*autostart_options[i].setting, QString::number(flags[i]));
}

// With flags 0, 9, 10 and 13 set, the plan is the BASIC compiler, the assembler, the program, then
// the memory editor. Flags 14 to 16 do not enter it.
AutostartPlan autostart_plan(const AutostartFlags& flags) {
  AutostartPlan plan;
  for (const int32_t i : {10, 9})
    if (flags[i] != 0) plan.windows_before_program.push_back(*autostart_options[i].window);
  plan.load_program = flags[autostart_hex] != 0;
  for (const int32_t i : {0, 3, 4, 5, 6, 7, 8, 1, 2, 11, 12})
    if (flags[i] != 0) plan.windows_after_program.push_back(*autostart_options[i].window);
  return plan;
}

// False leaves the flags untouched. Otherwise 0 to 12 are overwritten, so a ticked window that is
// closed now becomes 0, while 13 to 16 keep their values. Storing the result is left to the
// caller.
bool remember_session(AutostartFlags& flags, const std::function<bool(ToolWindow window)>& is_open) {
  if (flags[autostart_remember] == 0) return false;
  for (int32_t i = 0; i <= 12; ++i) flags[i] = is_open(*autostart_options[i].window) ? 1 : 0;
  return true;
}

}  // namespace corvanta
