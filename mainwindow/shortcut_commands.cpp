/*
 * Turns a command caption into the control name of a menu item by searching a constant table from
 * top to bottom. The result is only a name, which a caller can hand to findChild to reach the
 * QAction; the overload that takes a MainMenus returns the action itself.
 */
#include "shortcut_commands.h"

#include <array>
#include <utility>

namespace corvanta {
namespace {

using Binding = std::pair<const char*, const char*>;

// The size is written out, so it changes together with the rows: a row too many does not compile,
// but a row too few leaves a pair of null pointers at the end without any error. Rows are found by
// caption, so their order does not affect the result, but a caption used twice would give only its
// first row. The numbers in the item names are not positions: "Run To Next BASIC Statement" is
// menustep4.
constexpr std::array<Binding, 59> bindings = {{
    {"Clear Memory", "menuclear"},
    {"Load Program", "menuload"},
    {"Save Memory", "menusave"},
    {"Start", "menustart"},
    {"Step", "menustep"},
    {"Stop", "menustop"},
    {"Run To Next BASIC Statement", "menustep4"},
    {"Step By Step", "menuspeed1"},
    {"Slow", "menuspeed2"},
    {"Normal", "menuspeed3"},
    {"Fast", "menuspeed4"},
    {"Extremely Fast", "menuspeed5"},
    {"Ultimate", "menuspeed6"},
    {"Memory Editor", "menueditor"},
    {"Disassembler", "menudisassembler"},
    {"Peripheral Devices", "menuperipheral"},
    {"I/O Ports Editor", "menuio"},
    {"Memory Editor 2", "menueditor2"},
    {"Memory Editor 3", "menueditor3"},
    {"ZX Spectrum ROM Interface", "menuzxspectrum"},
    {"Input/Output Terminal", "menuioterm2"},
    {"Input/Output Terminal (Memory Mapped)", "menuioterm"},
    {"Video Memory Screen", "menuvideo"},
    {"Assembler", "menuassembler"},
    {"Fast Debugger - Breakpoints Manager", "menubreak"},
    {"BASIC Compiler", "menucompiler"},
    {"IEEE 754 Conversion Tool", "menuieee754"},
    {"Simulation Log Viewer", "menulogviewer"},
    {"Interactive Assembler Editor", "menuinteractive"},
    {"Watch Variables", "menuwatch"},
    {"External Modules", "menuexternal"},
    {"Resize Windows", "menuresize"},
    {"Shortcuts Panel Configuration", "menushortcuts"},
    {"Enable Logging", "menuenablelogging"},
    {"HALT Stops Simulation", "menuhaltstopssimulation"},
    {"FF Power On Defaults", "menuffpowerondefaults"},
    {"Refresh Memory Editor", "menurefreshmemoryeditor"},
    {"Refresh Breakpoints Manager", "menurefreshbreakpointsmanager"},
    {"Save Positions", "menusavepositions"},
    {"Save Always On Top", "menuontop"},
    {"Auto Start Options", "menuautostart"},
    {"Change Clock Frequency", "menuclock"},
    {"Change Starting Address", "menuaddress"},
    {"Change Offset Address For OBJ Files Loading", "menuoffset"},
    {"Enable Unofficial Instructions", "menuunofficial"},
    {"Prompt For Value Before IN Instruction", "menuinprompt"},
    {"Enable IN/OUT Instructions Logging", "menuinlog"},
    {"Show Pop-up Info Message Boxes", "menuconfirm"},
    {"Change Registers Arrangement", "menuarrange"},
    {"Change Ultimate Rate Refresh Interval", "menuultimaterefresh"},
    {"Basic Program Tracking", "menutracking"},
    {"Editor Setup", "menueditorsetup"},
    {"Change Color Theme", "menucolors"},
    {"Help Topics", "menuhelptopics"},
    {"BASIC Compiler Reference Manual", "menubasiccompilerreferencemanual"},
    {"External Modules Manual", "menuexternalmodulesmanual"},
    {"Check For Updates", "menuupdates"},
    {"Bug Report Interface", "menubugreport"},
    {"About Corvanta", "menuabout"},
}};

}  // namespace

// Compares whole captions, case included: "Fast" gives menuspeed4 and is not confused with "Fast
// Debugger - Breakpoints Manager", while "fast" finds nothing.
QString shortcut_menu_item(const QString& caption) {
  for (const auto& [text, item] : bindings)
    if (caption == QLatin1String(text)) return QString::fromLatin1(item);
  // A null QString, which also compares equal to "" and answers true to isEmpty.
  return QString();
}

}  // namespace corvanta
