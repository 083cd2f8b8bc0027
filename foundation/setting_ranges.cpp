#include "setting_ranges.h"

#include <algorithm>
#include <array>
#include <limits>

#include "settings_store.h"

namespace corvanta {

namespace {

// Design geometry of the scaled windows, in twips: a control this far out is already far beyond
// any screen, and a font larger than the table's has no use in a control.
constexpr int32_t design_extent = 1 << 18;

// Sizes, counts, times and addresses outside their range go to the nearer end. A number whose
// reader already falls back to its default outside a range reads as that default.
constexpr SettingRange fallback(const char* name, int32_t low, int32_t high) { return {name, low, high, true}; }
// Switches (1 on, 0 off, or any non-zero on) and modes whose readers give every other value a
// meaning of their own: it leaves a menu item's mark as it is, or shows nothing. Every value is
// in range, so a hand-written one keeps the meaning it has always had.
constexpr SettingRange any_value(const char* name) {
  return {name, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
}
constexpr SettingRange on_off(const char* name) { return any_value(name); }

// The 24-bit colours of the editors, as R + 256 G + 65536 B.
constexpr int32_t colour_high = 0xFFFFFF;

constexpr auto ranges = std::to_array<SettingRange>({
    // Resize Windows: its sliders run from 100 to 200 %.
    {"Scale X", 100, 200},
    {"Scale 1", 100, 200},
    {"Scale 2", 100, 200},
    {"Scale 3", 100, 200},
    // The info popup: what a click on it offers. A mode other than 2 (docked) shows it centred,
    // which the default 1 does.
    {"Messages Duration", 1, 10},
    fallback("Messages Mode", 1, 2),
    // Viewers, editors, the Print dialog and the Source Explorer: their font sizes and widths.
    {"Help Font Size", 6, 13},
    {"Viewer Font Size", 6, 72},
    {"Printer Font Size", 6, 20},
    {"EC FontSize", 1, 96},  // as a control's design font size
    {"EA FontSize", 1, 96},
    {"Source Explorer Width Pixels", 100, 500},
    {"Source Explorer Font Size", 7, 10},
    // Splitter positions in twips of the help viewer and the assembler window.
    {"Help Line Position", 2000, 8000},
    {"Assembler Line Position", 0, design_extent},
    // Printing: each print run clamps its own copy of the margins and pages (0-40, 1-10000, the
    // last page 0 for "to the end") and leaves the stored values as the user wrote them.
    any_value("Printing - Margin Horizontal"),
    any_value("Printing - Margin Vertical"),
    any_value("Printing - First Page"),
    any_value("Printing - Last Page"),
    // Auto save of the editors ("Assembler Auto Save" and the like switch it).
    {"Assembler Auto Save Interval", 3, 30},
    {"Assembler Auto Save Copies", 1, 10},
    {"Basic Compiler Auto Save Interval", 3, 30},
    {"Basic Compiler Auto Save Copies", 1, 10},
    on_off("Assembler Auto Save"),
    on_off("Basic Compiler Auto Save"),
    // Times and counts of runs.
    {"ZX Spectrum ROM Interface - Interrupts Period", 5000, 100000},
    {"TASM time-out (unit 100ms)", 1, 36000},  // an hour
    {"Assembler Include Nesting Level Limit", 0, 100},
    {"Simulation Log Limit MB", 1, 1024 * 1024},
    {"App Start Counter", 0, 2147483646},
    {"Reset Windows Layout Settings Counter", 0, 1000},
    fallback("Simulation Rate Slow Delay", 1, 200),
    fallback("Simulation Rate Normal Delay", 1, 200),
    fallback("Simulation Rate Fast Delay", 1, 200),
    fallback("Run To Next BASIC Statement Simulation Rate", 0, 3),
    // Addresses, ports and bytes.
    {"Video Addr", 0, 0xFFFF},
    {"Video Cols", 16, 80},
    {"Video Rows", 2, 40},
    {"OBJ File Fill Value", 0, 255},
    {"Starting Address For OBJ Files Creation", 0, 0xFFFF},
    {"Offset Address For OBJ Files Loading", 0, 0xFFFF},
    {"Disassembler Load Offset Address", 0, 0xFFFF},
    {"Memory Editor 1 Track R/W Range Start", 0, 0xFFFF},
    {"Memory Editor 1 Track R/W Range End", 0, 0xFFFF},
    {"IO Terminal Out Addr", 0, 0xFFFF},
    {"IO Terminal Out Ctrl", 0, 0xFFFF},
    {"IO Terminal In Addr", 0, 0xFFFF},
    {"IO Terminal In Ctrl", 0, 0xFFFF},
    {"IO Terminal2 Out Addr", 0, 0xFF},
    {"IO Terminal2 Out Ctrl", 0, 0xFF},
    {"IO Terminal2 In Addr", 0, 0xFF},
    {"IO Terminal2 In Ctrl", 0, 0xFF},
    {"IO Terminal Out Ctrl Bit", 0, 7},
    {"IO Terminal In Ctrl Bit", 0, 7},
    {"IO Terminal2 Out Ctrl Bit", 0, 7},
    {"IO Terminal2 In Ctrl Bit", 0, 7},
    {"IO Terminal Out Busy Time", 0, 10000},
    {"IO Terminal2 Out Busy Time", 0, 10000},
    on_off("IO Terminal Keyboard Small Letters"),
    on_off("IO Terminal2 Keyboard Small Letters"),
    // The editors' colours and switches (a switch is stored as -1 or 0, any non-zero is on).
    {"EC Color*", 0, colour_high},
    {"EA Color*", 0, colour_high},
    on_off("EC AutoCaseControl"),
    on_off("EC AutoFormatText"),
    on_off("EC LineWrapping"),
    on_off("EA LineWrapping"),
    // The assembler's format code: its window takes at most 80 for an option, but the formatter
    // uses what the store holds; the bound only keeps a hand-written padding from filling memory.
    {"Assembler Format Code - *", 0, 1000},
    // Modes and selections of the windows.
    fallback("Fast Debugger - Color Scheme", 0, 6),
    fallback("Fast Debugger - Number Of Lines", 20, 40),
    any_value("Assembler Code Tracking Display Mode New"),
    any_value("Basic Program Tracking Mode"),
    any_value("Show Help Panel Mode"),
    any_value("Assembler Show Help Panel Mode"),
    any_value("Source Explorer Sel"),
    fallback("Watch Variables Sort", 0, 7),
    fallback("File Load Filter Index", 1, 16),
    fallback("File Load Another Filter Index", 1, 16),
    fallback("File Save Memory Filter Index", 1, 16),
    fallback("Disassembler Filter Index", 1, 16),
    any_value("Find Replace Focus Mode*"),
    // A terminal's scheme outside 0..4 shows white with black text, as its default 0 does; the
    // Video Memory Screen's leaves the screen's colours as they are.
    fallback("IO Terminal Color Scheme", 0, 4),
    fallback("IO Terminal2 Color Scheme", 0, 4),
    any_value("Video Color Scheme"),
    // The find panel's place in its editor, in pixels.
    {"Find Replace X*", -design_extent, design_extent},
    {"Find Replace Y*", -design_extent, design_extent},
    // The shortcut frame: its lines and the command of each slot (0 for none).
    fallback("Shortcut Frame Lines", 0, 3),
    fallback("Shortcut Frame Line*", 0, 1000),
    // Switches.
    on_off("Absolute to Relative Jump/Call Optimization"),
    on_off("Allow Arbitrary Use of Official Bit Names"),
    on_off("Assemble and Load Stops Simulation"),
    on_off("Assembler Auto Load LST File"),
    on_off("Assembler Code Tracking"),
    on_off("Assembler Code Tracking Keep In Focus"),
    on_off("Assembler Code Tracking Mark Next"),
    on_off("Assembler Enable Bookmarks"),
    on_off("Assembler Enable Breakpoints"),
    on_off("Assembler No Operator Precedence"),
    on_off("Assembler Save Bookmarks And Breakpoints"),
    on_off("Assembler Show Help Panel"),
    on_off("Assistant"),
    on_off("Automatically Select Compiled ASM File"),
    on_off("Basic Compiler - Use Wide Bit Fields"),
    on_off("Basic Program Tracking"),
    on_off("Check For Updates Automatically"),
    on_off("Compile Buttons Visible"),
    on_off("Compiler Enable Bookmarks"),
    on_off("Compiler Enable Breakpoints"),
    on_off("Compiler Save Bookmarks And Breakpoints"),
    on_off("Complex Expressions - *"),
    on_off("Disassembler Auto Load"),
    on_off("Disassembler Skip Empty Ranges"),
    on_off("Display Relative Branch Hex Argument"),
    on_off("Do Not Compile Unused"),
    on_off("Dynamic Temporary Variables Management"),
    on_off("Enable Logging New"),
    on_off("Enable Unofficial Instructions"),
    on_off("Execution Time Popup - Compiler"),
    on_off("Fast Debugger - Borders"),
    on_off("Fast Debugger - Hold PC In Focus"),
    on_off("Find Replace Focus On Find*"),
    on_off("Find Replace Match Case*"),
    on_off("Find Replace Whole Words Only*"),
    on_off("Focus With MouseMove New - Assembler"),
    on_off("Focus With MouseMove New - Compiler"),
    on_off("Generate OBJ File Copy"),
    on_off("HALT Stops Simulation New"),
    on_off("Help Panel - *"),
    on_off("Help To Improve Message"),
    on_off("Infinite Loop Stop New"),
    on_off("Initialize Variables"),
    on_off("Log IN And OUT New"),
    on_off("Memory Editor 1 Track R/W Access"),
    on_off("Memory Editor 1 Track R/W Optimization"),
    on_off("Mouse Wheel Enabled"),
    on_off("Optimize Variables"),
    on_off("Print Debug Comment Lines in Compiler Listing"),
    on_off("Prompt Before IN New"),
    on_off("Refresh Breakpoints Manager New"),
    on_off("Refresh Memory Editor New"),
    on_off("Run To Next BASIC Statement Simulation Rate Info"),
    on_off("Show ASCII Characters"),
    on_off("Show Compile Progress"),
    on_off("Show Help Panel"),
    on_off("Show Recent Files - *"),
    on_off("Show Warnings"),
    on_off("Source Explorer Sort"),
    on_off("Source Explorer Visible"),
    on_off("Stack Usage Optimization in I2C Routines"),
    on_off("TASM Compatible Listing"),
    on_off("Tips"),
    on_off("Watch HEX Values New"),
    on_off("Watch Variables Add Temp Vars Only"),
    on_off("Watch Variables Auto Add System Vars"),
    on_off("Watch Variables Track Write Access"),
    on_off("Watch Variables Track Write Access Focus"),
    on_off("ZX Spectrum ROM Interface - Do Not Stretch At Higher DPI"),
    on_off("ZX Spectrum ROM Interface - Flash Load"),
    // Design geometry in a window's subkey ("Form2\Form2_height"), by the name's ending.
    {"_fontsize", 1, 96},
    {"_height", 0, design_extent},
    {"_width", 0, design_extent},
    {"_top", -design_extent, design_extent},
    {"_left", -design_extent, design_extent},
});

}  // namespace

std::span<const SettingRange> setting_ranges() { return ranges; }

const SettingRange* find_setting_range(const QString& name) {
  const bool in_subkey = name.contains(u'\\');
  const auto matches = [&](const SettingRange& range) {
    const QLatin1String text(range.name);
    if (text.startsWith(u'_')) return in_subkey && name.endsWith(text, Qt::CaseInsensitive);
    if (text.endsWith(u'*')) return name.startsWith(text.chopped(1), Qt::CaseInsensitive);
    return name.compare(text, Qt::CaseInsensitive) == 0;
  };
  const auto found = std::find_if(ranges.begin(), ranges.end(), matches);
  return found == ranges.end() ? nullptr : &*found;
}

int32_t clamped(int64_t value, int32_t low, int32_t high) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, low, high));
}

int32_t setting_in_range(const QString& name, int32_t value, int32_t default_value) {
  const SettingRange* range = find_setting_range(name);
  if (!range) return value;
  if (range->outside_reads_default && (value < range->low || value > range->high)) return default_value;
  return clamped(value, range->low, range->high);
}

int32_t get_setting_num_in_range(SettingsStore& store, const QString& name, int32_t default_value, int32_t low,
                                 int32_t high) {
  const int32_t stored = store.get_setting_num(name, default_value);
  const int32_t repaired = clamped(stored, low, high);
  if (repaired != stored) store.save_setting_num(name, repaired);
  return repaired;
}

}  // namespace corvanta
