#include "misc_options.h"

#include "foundation/windows/option_pickers.h"
#include "run/settings_catalogue.h"

namespace corvanta {
namespace {

// A rate's delay: a number 1..200, its default the run's.
constexpr MiscOption rate_delay(const char* caption, const Setting& delay) {
  return {caption, delay.name, delay.number_default, 1, 1, 200};
}

}  // namespace

const std::array<MiscOption, 11> misc_options = {{
    {"Find/Replace Focus Mode - Compiler", "Find Replace Focus Mode - Compiler", 2, 1, 1, 2},
    {"Find/Replace Focus Editor On Find - Compiler", "Find Replace Focus On Find - Compiler", 0, 0, 0, 0},
    {"Find/Replace Focus Mode - Assembler", "Find Replace Focus Mode - Assembler", 2, 1, 1, 2},
    {"Find/Replace Focus Editor On Find - Assembler", "Find Replace Focus On Find - Assembler", 0, 0, 0, 0},
    {"Find/Replace Focus Mode - Compiler (Quick Editor)", "Find Replace Focus Mode - Compiler 2", 2, 1, 1, 2},
    {"Find/Replace Focus Editor On Find - Compiler (Quick Editor)", "Find Replace Focus On Find - Compiler 2", 0, 0, 0,
     0},
    {"Find/Replace Focus Mode - Assembler (Quick Editor)", "Find Replace Focus Mode - Assembler 2", 2, 1, 1, 2},
    {"Find/Replace Focus Editor On Find - Assembler (Quick Editor)", "Find Replace Focus On Find - Assembler 2", 0, 0,
     0, 0},
    rate_delay("Simulation Rate Slow Delay Constant", run_settings::slow_delay),
    rate_delay("Simulation Rate Normal Delay Constant", run_settings::normal_delay),
    rate_delay("Simulation Rate Fast Delay Constant", run_settings::fast_delay),
}};

void prepare_misc_options(OptionPickerContext& picker) {
  picker.select_options_title = QStringLiteral("Miscellaneous Options");
  picker.select_options_subtitle.clear();
  picker.select_options_last = static_cast<int32_t>(misc_options.size()) - 1;
  for (size_t i = 0; i < misc_options.size(); ++i) {
    const MiscOption& o = misc_options[i];
    picker.select_options_captions[i] = QString::fromLatin1(o.caption);
    picker.select_options_keys[i] = QString::fromUtf8(o.setting);
    picker.select_options_defaults[i] = o.default_value;
    picker.select_options_numeric[i] = o.numeric;
    picker.select_options_min[i] = o.min;
    picker.select_options_max[i] = o.max;
  }
}

}  // namespace corvanta
