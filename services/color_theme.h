// Loading the colour theme named in the settings into the shared theme colours. Windows are
// repainted by their own settheme afterwards; this only fills the record.
#pragma once

#include "foundation/settings_store.h"

namespace corvanta {

// Reads "Color Theme" (default "Original Lite") into color_theme() and "Color Theme Border"
// (default "1", its leading number halves to even) into color_theme_border(), and fills
// theme_colors() from the named theme. An unknown or empty name loads "Original Lite" and
// keeps the stored text.
void load_color_theme(SettingsStore& store = SettingsStore::instance());

}  // namespace corvanta
