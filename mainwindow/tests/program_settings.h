// Every catalogue of the program in one list, for the tests that read every setting: how each
// number reads whatever the file holds, and what a run of every window writes.
// scripts/check_setting_names.py fails when a folder's catalogue is missing here.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "asmwindows/settings_catalogue.h"
#include "assembler/settings_catalogue.h"
#include "basicwindows/settings_catalogue.h"
#include "codetools/settings_catalogue.h"
#include "compiler/settings_catalogue.h"
#include "compiler_core/settings_catalogue.h"
#include "debugging/settings_catalogue.h"
#include "disassembler/settings_catalogue.h"
#include "foundation/editor/settings_catalogue.h"
#include "foundation/setting.h"
#include "foundation/settings_catalogue.h"
#include "foundation/windows/settings_catalogue.h"
#include "mainwindow/settings_catalogue.h"
#include "peripherals/settings_catalogue.h"
#include "run/settings_catalogue.h"
#include "services/settings_catalogue.h"

namespace corvanta {

inline const std::vector<const Setting*>& program_settings() {
  static const std::vector<const Setting*> all = [] {
    std::vector<const Setting*> settings;
    const auto add = [&settings](const auto& catalogue) {
      settings.insert(settings.end(), catalogue.begin(), catalogue.end());
    };
    add(asm_window_settings::catalogue);
    add(assembler_settings::catalogue);
    add(basic_window_settings::catalogue);
    add(codetools_settings::catalogue);
    add(compiler_settings::catalogue);
    add(compiler_core_settings::catalogue);
    add(debugging_settings::catalogue);
    add(disassembler_settings::catalogue);
    add(editor_settings::catalogue);
    add(foundation_settings::catalogue);
    add(window_settings::catalogue);
    add(main_window_settings::catalogue);
    add(peripherals_settings::catalogue);
    add(run_settings::catalogue);
    add(services_settings::catalogue);
    return settings;
  }();
  return all;
}

// The key a stored value name reads under: its own entry, or one name of a family ("EC Color*",
// "Form2\Form2_height"); nothing for a name the program does not read.
inline std::optional<SettingKey> program_setting_key(const QString& name) {
  const std::string value_name = name.toStdString();
  for (const Setting* setting : program_settings())
    if (!setting->is_family() && setting->holds(value_name)) return SettingKey(*setting);
  for (const Setting* setting : program_settings())
    if (setting->is_family() && setting->holds(value_name)) return SettingKey::member(*setting, value_name);
  return std::nullopt;
}

}  // namespace corvanta
