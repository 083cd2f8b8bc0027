/*
 * Copies the stored theme name and border into the shared records, then fills the colours from
 * that name.
 */
#include "color_theme.h"

#include "foundation/windows/leading_number.h"
#include "foundation/windows/theme_colors.h"
#include "settings_catalogue.h"
#include "theme_table.h"

namespace corvanta {

void load_color_theme(SettingsStore& store) {
  color_theme() = store.get_setting(services_settings::color_theme);
  color_theme_border() = round_half_even(leading_number(store.get_setting(services_settings::color_theme_border)));
  // Must follow the assignment of color_theme(), which it reads back.
  theme_colors() = theme_for_name(color_theme()).colors;
}

}  // namespace corvanta
