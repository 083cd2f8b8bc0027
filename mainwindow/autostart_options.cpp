#include "autostart_options.h"

#include "foundation/settings_store.h"
#include "foundation/windows/leading_number.h"

namespace corvanta {

const std::array<AutostartOption, autostart_count> autostart_options = {{
    {"Auto Start Program", "0", "Checkprogram", "Memory Editor", ToolWindow::memory_editor},
    {"Auto Start Devices", "0", "Checkdevices", "Peripheral Devices", ToolWindow::peripheral_devices},
    {"Auto Start Ports", "0", "Checkports", "I/O Ports Editor", ToolWindow::io_ports_editor},
    {"Auto Start Program 2", "0", "Checkprogram2", "Memory Editor 2", ToolWindow::memory_editor_2},
    {"Auto Start Program 3", "0", "Checkprogram3", "Memory Editor 3", ToolWindow::memory_editor_3},
    {"Auto Start ZX Spectrum", "0", "Checkzxspectrum", "ZX Spectrum ROM Interface", ToolWindow::zx_spectrum},
    {"Auto Start Terminal2", "0", "Checkterminal2", "Input/Output Terminal", ToolWindow::port_terminal},
    {"Auto Start Terminal", "0", "Checkterminal", "Input/Output Terminal (Memory Mapped)",
     ToolWindow::memory_mapped_terminal},
    {"Auto Start Video", "0", "Checkvideo", "Video Memory Screen", ToolWindow::video_memory_screen},
    {"Auto Start Assembler", "0", "Checkassembler", "Assembler", ToolWindow::assembler},
    {"Auto Start Compiler", "0", "Checkcompiler", "Basic Compiler", ToolWindow::basic_compiler},
    {"Auto Start Inter", "0", "Checkinter", "Interactive Assembler Editor", ToolWindow::interactive_assembler},
    {"Auto Start Watch", "0", "Checkwatch", "Watch Variables", ToolWindow::watch_variables},
    {"Auto Start Hex", "1", "Checkhex", "Last OBJ/HEX file loaded in the simulator", std::nullopt},
    {"Auto Start Bas", "1", "Checkbas", "Last BAS file loaded in the basic compiler", std::nullopt},
    {"Auto Start Asm", "1", "Checkasm", "Last ASM file loaded in the assembler", std::nullopt},
    {"Auto Start Remember", "1", "Check1", "Remember Last Session", std::nullopt},
}};

AutostartFlags load_autostart_options(SettingsStore& store) {
  AutostartFlags flags{};
  for (int32_t i = 0; i < autostart_count; ++i) {
    const AutostartOption& o = autostart_options[i];
    flags[i] = round_half_even(
        leading_number(store.get_setting(QString::fromLatin1(o.setting), QString::fromLatin1(o.default_text))));
  }
  return flags;
}

void save_autostart_options(SettingsStore& store, const AutostartFlags& flags) {
  for (int32_t i = 0; i < autostart_count; ++i)
    store.save_setting(QString::fromLatin1(autostart_options[i].setting), QString::number(flags[i]));
}

AutostartPlan autostart_plan(const AutostartFlags& flags) {
  AutostartPlan plan;
  for (const int32_t i : {10, 9})
    if (flags[i] != 0) plan.windows_before_program.push_back(*autostart_options[i].window);
  plan.load_program = flags[autostart_hex] != 0;
  for (const int32_t i : {0, 3, 4, 5, 6, 7, 8, 1, 2, 11, 12})
    if (flags[i] != 0) plan.windows_after_program.push_back(*autostart_options[i].window);
  return plan;
}

bool remember_session(AutostartFlags& flags, const std::function<bool(ToolWindow window)>& is_open) {
  if (flags[autostart_remember] == 0) return false;
  for (int32_t i = 0; i <= 12; ++i) flags[i] = is_open(*autostart_options[i].window) ? 1 : 0;
  return true;
}

}  // namespace corvanta
