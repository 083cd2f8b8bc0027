/*
 * Turns a constant table of menu paths into two parallel lists, one of full names and one of
 * captions, which share their indices. The empty slot goes in first at index 0 and the table
 * entries are appended after it, so the first entry becomes command 1 and the last becomes 59.
 * Each call of shortcut_command_list builds a fresh copy.
 */
#include "shortcut_command_list.h"

#include <array>

namespace corvanta {
namespace {

// More strings than shortcut_command_total do not compile, but fewer do: the array then ends in
// null pointers, which are still counted as commands when the list is built.
constexpr std::array<const char*, shortcut_command_total> commands = {{
    "File - Clear Memory",
    "File - Load Program",
    "File - Save Memory",
    "Simulation - Start",
    "Simulation - Step",
    "Simulation - Stop",
    "Simulation - Run To Next BASIC Statement",
    "Rate - Step By Step",
    "Rate - Slow",
    "Rate - Normal",
    "Rate - Fast",
    "Rate - Extremely Fast",
    "Rate - Ultimate",
    "Tools - Memory Editor",
    "Tools - Disassembler",
    "Tools - Peripheral Devices",
    "Tools - I/O Ports Editor",
    "Tools - Memory Editor 2",
    "Tools - Memory Editor 3",
    "Tools - ZX Spectrum ROM Interface",
    "Tools - Input/Output Terminal",
    "Tools - Input/Output Terminal (Memory Mapped)",
    "Tools - Video Memory Screen",
    "Tools - Assembler",
    "Tools - Fast Debugger - Breakpoints Manager",
    "Tools - BASIC Compiler",
    "Tools - IEEE 754 Conversion Tool",
    "Tools - Simulation Log Viewer",
    "Tools - Interactive Assembler Editor",
    "Tools - Watch Variables",
    "Tools - External Modules",
    "Options - Resize Windows",
    "Options - Shortcuts Panel Configuration",
    "Options - Enable Logging",
    "Options - HALT Stops Simulation",
    "Options - FF Power On Defaults",
    "Options - Refresh Memory Editor",
    "Options - Refresh Breakpoints Manager",
    "Options - Save Positions",
    "Options - Save Always On Top",
    "Options - Auto Start Options",
    "Options - Change Clock Frequency",
    "Options - Change Starting Address",
    "Options - Change Offset Address For OBJ Files Loading",
    "Options - Enable Unofficial Instructions",
    "Options - Prompt For Value Before IN Instruction",
    "Options - Enable IN/OUT Instructions Logging",
    "Options - Show Pop-up Info Message Boxes",
    "Options - Change Registers Arrangement",
    "Options - Change Ultimate Rate Refresh Interval",
    "Options - Basic Program Tracking",
    "Options - Editor Setup",
    "Options - Change Color Theme",
    "Help - Help Topics",
    "Help - BASIC Compiler Reference Manual",
    "Help - External Modules Manual",
    "Help - Check For Updates",
    "Help - Bug Report Interface",
    "Help - About Corvanta",
}};

const QString separator = QStringLiteral(" - ");

// Cuts at the first separator, so "Tools - Fast Debugger - Breakpoints Manager" gives "Fast
// Debugger - Breakpoints Manager". A name without a separator is its own caption.
QString caption_of(const QString& full_name) {
  const qsizetype at = full_name.indexOf(separator);
  return at < 0 ? full_name : full_name.mid(at + separator.size());
}

}  // namespace

void ShortcutCommands::add_shortcut_command(const QString& full_name) {
  ++shortcut_command_count;
  shortcut_command_names.push_back(full_name);
  shortcut_command_captions.push_back(caption_of(full_name));
}

ShortcutCommands shortcut_command_list() {
  ShortcutCommands list;
  // The empty entry has to be in place before the first command is added: it makes the count after
  // an addition equal to the index of the command just added.
  list.shortcut_command_names = {empty_shortcut_caption};
  list.shortcut_command_captions = {empty_shortcut_caption};
  for (const char* name : commands) list.add_shortcut_command(QString::fromLatin1(name));
  return list;
}

}  // namespace corvanta
