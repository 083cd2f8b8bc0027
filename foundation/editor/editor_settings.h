// The two editor settings records: "EC ..." values for the BASIC editors and "EA ..." values
// for the assembler editors, read from the settings store with their defaults, and the step
// that puts the assembler record onto an editor.
#pragma once

#include <QString>
#include <cstdint>

namespace corvanta {

class EditorControl;
class SettingsStore;

// Colours are stored as R + 256 G + 65536 B; switches as -1 (on) and 0, any non-zero reads on.
struct BasicEditorSettings {
  QString font_name;
  int32_t font_size = 10;
  int32_t color_back = 0, color_text = 0, color_lin_back = 0, color_lin_text = 0;
  int32_t color_margin = 0, color_caret_line = 0, color_keyword = 0, color_keyword2 = 0;
  int32_t color_comment = 0, color_string = 0, color_asm = 0, color_bookmark = 0;
  int32_t color_breakpoint = 0, color_error = 0, color_track = 0, color_annotation = 0;
  bool auto_case = true, auto_format = false, line_wrapping = true;
};

struct AsmEditorSettings {
  QString font_name;
  int32_t font_size = 10;
  int32_t color_back = 0, color_text = 0, color_lin_back = 0, color_lin_text = 0;
  int32_t color_margin = 0, color_caret_line = 0, color_keyword = 0, color_keyword2 = 0;
  int32_t color_keyword3 = 0, color_comment = 0, color_string = 0, color_bookmark = 0;
  int32_t color_breakpoint = 0, color_error = 0, color_mark = 0, color_mark2 = 0;
  bool line_wrapping = false;
};

struct EditorSettings {
  BasicEditorSettings ec_settings;
  AsmEditorSettings ea_settings;
};

// The 0x00BBGGRR colour of the stored form, from a colour written as RRGGBB.
constexpr int32_t rgb_setting(uint32_t rrggbb) {
  return static_cast<int32_t>(((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | (rrggbb >> 16));
}

// Reads the 21 "EC" values, then the 19 "EA" values; a missing value is written with its
// default. The font sizes default to 8 (EC) and 9 (EA) on screens scaled above 100 %.
EditorSettings load_editor_settings(SettingsStore& store, double dpi_factor);

// Loads the records afresh and puts the assembler record onto the editor.
void apply_asm_editor_settings(EditorControl& editor, SettingsStore& store, double dpi_factor);

}  // namespace corvanta
