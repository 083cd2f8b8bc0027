#include "shortcut_command_list.h"

#include <array>
#include <utility>

namespace corvanta {
namespace {

using Command = std::pair<const char*, const char*>;  // full name, menu item

constexpr std::array<Command, 59> commands = {{
    {"File - Clear Memory", "menuclear"},
    {"File - Load Program", "menuload"},
    {"File - Save Memory", "menusave"},
    {"Simulation - Start", "menustart"},
    {"Simulation - Step", "menustep"},
    {"Simulation - Stop", "menustop"},
    {"Simulation - Run To Next BASIC Statement", "menustep4"},
    {"Rate - Step By Step", "menuspeed1"},
    {"Rate - Slow", "menuspeed2"},
    {"Rate - Normal", "menuspeed3"},
    {"Rate - Fast", "menuspeed4"},
    {"Rate - Extremely Fast", "menuspeed5"},
    {"Rate - Ultimate", "menuspeed6"},
    {"Tools - Memory Editor", "menueditor"},
    {"Tools - Disassembler", "menudisassembler"},
    {"Tools - Peripheral Devices", "menuperipheral"},
    {"Tools - I/O Ports Editor", "menuio"},
    {"Tools - Memory Editor 2", "menueditor2"},
    {"Tools - Memory Editor 3", "menueditor3"},
    {"Tools - ZX Spectrum ROM Interface", "menuzxspectrum"},
    {"Tools - Input/Output Terminal", "menuioterm2"},
    {"Tools - Input/Output Terminal (Memory Mapped)", "menuioterm"},
    {"Tools - Video Memory Screen", "menuvideo"},
    {"Tools - Assembler", "menuassembler"},
    {"Tools - Fast Debugger - Breakpoints Manager", "menubreak"},
    {"Tools - BASIC Compiler", "menucompiler"},
    {"Tools - IEEE 754 Conversion Tool", "menuieee754"},
    {"Tools - Simulation Log Viewer", "menulogviewer"},
    {"Tools - Interactive Assembler Editor", "menuinteractive"},
    {"Tools - Watch Variables", "menuwatch"},
    {"Tools - External Modules", "menuexternal"},
    {"Options - Resize Windows", "menuresize"},
    {"Options - Shortcuts Panel Configuration", "menushortcuts"},
    {"Options - Enable Logging", "menuenablelogging"},
    {"Options - HALT Stops Simulation", "menuhaltstopssimulation"},
    {"Options - FF Power On Defaults", "menuffpowerondefaults"},
    {"Options - Refresh Memory Editor", "menurefreshmemoryeditor"},
    {"Options - Refresh Breakpoints Manager", "menurefreshbreakpointsmanager"},
    {"Options - Save Positions", "menusavepositions"},
    {"Options - Save Always On Top", "menuontop"},
    {"Options - Auto Start Options", "menuautostart"},
    {"Options - Change Clock Frequency", "menuclock"},
    {"Options - Change Starting Address", "menuaddress"},
    {"Options - Change Offset Address For OBJ Files Loading", "menuoffset"},
    {"Options - Enable Unofficial Instructions", "menuunofficial"},
    {"Options - Prompt For Value Before IN Instruction", "menuinprompt"},
    {"Options - Enable IN/OUT Instructions Logging", "menuinlog"},
    {"Options - Show Pop-up Info Message Boxes", "menuconfirm"},
    {"Options - Change Registers Arrangement", "menuarrange"},
    {"Options - Change Ultimate Rate Refresh Interval", "menuultimaterefresh"},
    {"Options - Basic Program Tracking", "menutracking"},
    {"Options - Editor Setup", "menueditorsetup"},
    {"Options - Change Color Theme", "menucolors"},
    {"Help - Help Topics", "menuhelptopics"},
    {"Help - BASIC Compiler Reference Manual", "menubasiccompilerreferencemanual"},
    {"Help - External Modules Manual", "menuexternalmodulesmanual"},
    {"Help - Check For Updates", "menuupdates"},
    {"Help - Bug Report Interface", "menubugreport"},
    {"Help - About Corvanta", "menuabout"},
}};

const QString separator = QStringLiteral(" - ");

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
  list.shortcut_command_names = {empty_shortcut_caption};
  list.shortcut_command_captions = {empty_shortcut_caption};
  for (const auto& [name, item] : commands) list.add_shortcut_command(QString::fromLatin1(name));
  return list;
}

QString shortcut_menu_item(const QString& caption) {
  for (const auto& [name, item] : commands)
    if (caption == caption_of(QString::fromLatin1(name))) return QString::fromLatin1(item);
  return QString();
}

}  // namespace corvanta
