// The four tips, shown once five seconds after the second start and again from Help - Show
// Tips; two of them offer to open a window.
#pragma once

#include <QString>
#include <array>

#include "main_menus.h"

namespace corvanta {

struct Tip {
  QString text;
  QAction* OptionsItems::*offered_item;  // the Options item run on Yes; nullptr: an OK box
};

const std::array<Tip, 4>& tips();

extern const char* const tips_welcome;
extern const char* const tips_farewell;

// Whether the timer's tick shows the tips now: never shown ("Tips" 0), a second or later
// start, five ticks passed.
bool tips_due(int32_t tips_setting, int32_t app_start_count, int32_t ticks);

}  // namespace corvanta
