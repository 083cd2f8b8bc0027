#include "setting_ranges.h"

#include <algorithm>
#include <array>
#include <limits>

#include "settings_store.h"

namespace corvanta {

namespace {

// Design geometry of the scaled windows, in twips: a control this far out is already far beyond
// any screen.
constexpr int32_t design_extent = 1 << 18;
// Point sizes: far beyond any text a window or a page shows, short of what text layout cannot
// lay out in reasonable time.
constexpr int32_t font_extent = 500;

// Read as stored: the reader gives every value a meaning (an interval of 0 that never comes, a
// duration that ends at the first tick, a mode other than the offered ones), or checks what it
// takes itself, as its window does.
constexpr SettingRange as_stored(const char* name) {
  return {name, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
}
// Switches (1 on, 0 off, or any non-zero on): every other value leaves a menu item's mark as it is.
constexpr SettingRange on_off(const char* name) { return as_stored(name); }
// A value outside reads as the caller's default: its reader has no use for it.
constexpr SettingRange fallback(const char* name, int32_t low, int32_t high) { return {name, low, high, true}; }
// A value beyond either end reads as that end: only values far outside every meaning, which
// would overflow, hang or put a window off every screen.
constexpr SettingRange bounded(const char* name, int32_t low, int32_t high) { return {name, low, high}; }

// The 24-bit colours of the editors, as R + 256 G + 65536 B.
constexpr int32_t colour_high = 0xFFFFFF;
constexpr int32_t lowest = std::numeric_limits<int32_t>::min();

constexpr auto ranges = std::to_array<SettingRange>({
    // Resize Windows' percentages (its sliders run from 100 to 200; 50 halves the windows): a
    // window 0 or 50 times its size has no place on a screen.
    bounded("Scale X", 10, 400),
    bounded("Scale 1", 10, 400),
    bounded("Scale 2", 10, 400),
    bounded("Scale 3", 10, 400),
    // The info popup: a duration of 0 or less closes it at its first tick, a mode other than 2
    // (docked) shows it centred.
    as_stored("Messages Duration"),
    as_stored("Messages Mode"),
    // Font sizes of viewers, editors, the Print dialog (which shows its value as stored and
    // prints within its own range) and the Source Explorer, and its width in pixels.
    bounded("Help Font Size", 1, font_extent),
    bounded("Viewer Font Size", 1, font_extent),
    as_stored("Printer Font Size"),
    bounded("EC FontSize", 1, font_extent),
    bounded("EA FontSize", 1, font_extent),
    bounded("Source Explorer Width Pixels", 0, 1 << 14),
    bounded("Source Explorer Font Size", 1, font_extent),
    // Splitter positions of the help viewer and the assembler window: each layout brings its
    // own into range and writes it back.
    as_stored("Help Line Position"),
    as_stored("Assembler Line Position"),
    // Printing: each print run clamps its own copy of the margins and pages (0-40, 1-10000, the
    // last page 0 for "to the end") and leaves the stored values as the user wrote them.
    as_stored("Printing - Margin Horizontal"),
    as_stored("Printing - Margin Vertical"),
    as_stored("Printing - First Page"),
    as_stored("Printing - Last Page"),
    // Auto save of the editors: an interval of 0 never comes, so nothing is saved until the menu
    // sets one; the copies rotate 1..n whatever n is.
    as_stored("Assembler Auto Save Interval"),
    as_stored("Assembler Auto Save Copies"),
    as_stored("Basic Compiler Auto Save Interval"),
    as_stored("Basic Compiler Auto Save Copies"),
    on_off("Assembler Auto Save"),
    on_off("Basic Compiler Auto Save"),
    // Times and counts of runs. A period of 0 or less interrupts after every instruction; one
    // beyond 2^30 cycles would overflow the count towards it. A TASM time-out of 0 or less ends
    // the wait at once, one beyond an hour holds a window that takes no input. The include
    // nesting keeps a file that includes itself from filling memory.
    bounded("ZX Spectrum ROM Interface - Interrupts Period", lowest, 1 << 30),
    bounded("TASM time-out (unit 100ms)", lowest, 36000),
    bounded("Assembler Include Nesting Level Limit", lowest, 100),
    bounded("Simulation Log Limit MB", 1, 1024 * 1024),
    bounded("App Start Counter", lowest, std::numeric_limits<int32_t>::max() - 1),  // counted up at each start
    as_stored("Reset Windows Layout Settings Counter"),
    // The rates' waits: 0 or less waits not at all.
    as_stored("Simulation Rate Slow Delay"),
    as_stored("Simulation Rate Normal Delay"),
    as_stored("Simulation Rate Fast Delay"),
    // Run To Next BASIC Statement runs at Ultimate for an index above 3, at Normal below 0.
    as_stored("Run To Next BASIC Statement Simulation Rate"),
    // Addresses, ports and bytes. The Video Memory Screen, the assembler and the program loader
    // take what the store holds and check it themselves; the others index the 64 K of memory or
    // the ports and a bit of a byte, and read within them.
    as_stored("Video Addr"),
    as_stored("Video Cols"),
    as_stored("Video Rows"),
    as_stored("OBJ File Fill Value"),
    as_stored("Starting Address For OBJ Files Creation"),
    as_stored("Offset Address For OBJ Files Loading"),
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
    as_stored("Assembler Code Tracking Display Mode New"),
    as_stored("Basic Program Tracking Mode"),
    as_stored("Show Help Panel Mode"),
    as_stored("Assembler Show Help Panel Mode"),
    as_stored("Source Explorer Sel"),
    fallback("Watch Variables Sort", 0, 7),
    fallback("File Load Filter Index", 1, 16),
    fallback("File Load Another Filter Index", 1, 16),
    fallback("File Save Memory Filter Index", 1, 16),
    fallback("Disassembler Filter Index", 1, 16),
    as_stored("Find Replace Focus Mode*"),
    // A terminal's scheme outside 0..4 shows white with black text, as its default 0 does; the
    // Video Memory Screen's leaves the screen's colours as they are.
    fallback("IO Terminal Color Scheme", 0, 4),
    fallback("IO Terminal2 Color Scheme", 0, 4),
    as_stored("Video Color Scheme"),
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
    {"_fontsize", 1, font_extent},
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
