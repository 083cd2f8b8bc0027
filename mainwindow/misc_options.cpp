/*
 * Holds the table behind the miscellaneous options and copies it into the option picker. Small
 * constexpr builders make the rows, so rows of one kind share their range and default.
 * prepare_misc_options then spreads each row over the picker's parallel arrays, with
 * misc_option_name supplying the key under which the value is stored.
 */
#include "misc_options.h"

#include "asmwindows/settings_catalogue.h"
#include "foundation/windows/option_pickers.h"
#include "run/settings_catalogue.h"

namespace corvanta {
namespace {

// A rate's delay: a number 1..200, its default the run's.
constexpr MiscOption rate_delay(const char* caption, const Setting& delay) {
  // The default comes from the run's own setting, so changing it there changes it here too. The
  // empty editor marks an entry that stands alone.
  return {caption, &delay, {}, delay.number_default, 1, 1, 200};
}

// The focus mode (1 or 2) and the focus-on-find switch of one editor's find panel.
constexpr MiscOption focus_mode(const char* caption, std::string_view editor) {
  // All four editors point at the same family setting; only the editor text tells their stored
  // values apart.
  return {caption, &asm_window_settings::find_focus_mode, editor, 2, 1, 1, 2};
}
constexpr MiscOption focus_on_find(const char* caption, std::string_view editor) {
  // An on/off row has numeric 0, so its min and max stay at 0.
  return {caption, &asm_window_settings::find_focus_on_find, editor, 0, 0, 0, 0};
}

}  // namespace

// The editor texts become part of the stored names: changing one, even its leading blank, makes
// the picker look under another name and miss the value saved before. Captions can change freely.
const std::array<MiscOption, 11> misc_options = {{
    focus_mode("Find/Replace Focus Mode - Compiler", " - Compiler"),
    focus_on_find("Find/Replace Focus Editor On Find - Compiler", " - Compiler"),
    focus_mode("Find/Replace Focus Mode - Assembler", " - Assembler"),
    focus_on_find("Find/Replace Focus Editor On Find - Assembler", " - Assembler"),
    focus_mode("Find/Replace Focus Mode - Compiler (Quick Editor)", " - Compiler 2"),
    focus_on_find("Find/Replace Focus Editor On Find - Compiler (Quick Editor)", " - Compiler 2"),
    focus_mode("Find/Replace Focus Mode - Assembler (Quick Editor)", " - Assembler 2"),
    focus_on_find("Find/Replace Focus Editor On Find - Assembler (Quick Editor)", " - Assembler 2"),
    rate_delay("Simulation Rate Slow Delay Constant", run_settings::slow_delay),
    rate_delay("Simulation Rate Normal Delay Constant", run_settings::normal_delay),
    rate_delay("Simulation Rate Fast Delay Constant", run_settings::fast_delay),
}};

std::string misc_option_name(const MiscOption& option) {
  // A rate delay is not a family and uses its setting's name as it is; the find rows need the
  // editor added.
  if (!option.setting->is_family()) return std::string(option.setting->name);
  return SettingKey::after_beginning(*option.setting, option.editor).name();
}

void prepare_misc_options(OptionPickerContext& picker) {
  picker.select_options_title = QStringLiteral("Miscellaneous Options");
  picker.select_options_subtitle.clear();
  // The last index, not the count: 11 rows give 10.
  picker.select_options_last = static_cast<int32_t>(misc_options.size()) - 1;
  for (size_t i = 0; i < misc_options.size(); ++i) {
    const MiscOption& o = misc_options[i];
    // Index i must mean the same row in all six arrays, and each needs room for every row of the
    // table.
    picker.select_options_captions[i] = QString::fromLatin1(o.caption);
    picker.select_options_keys[i] = QString::fromStdString(misc_option_name(o));
    picker.select_options_defaults[i] = o.default_value;
    picker.select_options_numeric[i] = o.numeric;
    picker.select_options_min[i] = o.min;
    picker.select_options_max[i] = o.max;
  }
}

}  // namespace corvanta
