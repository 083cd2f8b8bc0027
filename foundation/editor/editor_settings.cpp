#include "editor_settings.h"

#include <QColor>

#include "editor_control.h"
#include "settings_store.h"

namespace corvanta {

namespace {

class RecordReader {
 public:
  RecordReader(SettingsStore& store, const QString& prefix) : store_(store), prefix_(prefix) {}
  QString text(const char* name, const QString& fallback) {
    return store_.get_setting(prefix_ + name, fallback);
  }
  int32_t number(const char* name, int32_t fallback) {
    return store_.get_setting_num(prefix_ + name, fallback);
  }
  int32_t color(const char* name, uint32_t rrggbb) { return number(name, rgb_setting(rrggbb)); }
  bool on(const char* name, bool fallback) { return number(name, fallback ? -1 : 0) != 0; }

 private:
  SettingsStore& store_;
  QString prefix_;
};

QColor color_of(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace

EditorSettings load_editor_settings(SettingsStore& store, double dpi_factor) {
  EditorSettings s;
  const bool scaled = dpi_factor > 1.0;
  RecordReader ec(store, "EC ");
  BasicEditorSettings& b = s.ec_settings;
  b.font_name = ec.text("FontName", "Lucida Console");
  b.font_size = ec.number("FontSize", scaled ? 8 : 10);
  b.color_back = ec.color("ColorBack", 0xFFFFFF);
  b.color_text = ec.color("ColorText", 0x000000);
  b.color_lin_back = ec.color("ColorLinBack", 0xF3F3F5);
  b.color_lin_text = ec.color("ColorLinText", 0x70144C);
  b.color_margin = ec.color("ColorMargin", 0xF9F9FB);
  b.color_caret_line = ec.color("ColorCaretLine", 0xF9F9FB);
  b.color_keyword = ec.color("ColorKeyword", 0x000096);
  b.color_keyword2 = ec.color("ColorKeyword2", 0x004040);
  b.color_comment = ec.color("ColorComment", 0x009600);
  b.color_string = ec.color("ColorString", 0x960000);
  b.color_asm = ec.color("ColorAsm", 0x009696);
  b.color_bookmark = ec.color("ColorBookmark", 0x00A000);
  b.color_breakpoint = ec.color("ColorBreakpoint", 0xA00000);
  b.color_error = ec.color("ColorError", 0xFF9696);
  b.color_track = ec.color("ColorTrack", 0xFFFF96);
  b.color_annotation = ec.color("ColorAnnotation", 0xB0B0B0);
  b.auto_case = ec.on("AutoCaseControl", true);
  b.auto_format = ec.on("AutoFormatText", false);
  b.line_wrapping = ec.on("LineWrapping", true);

  RecordReader ea(store, "EA ");
  AsmEditorSettings& a = s.ea_settings;
  a.font_name = ea.text("FontName", "Lucida Console");
  a.font_size = ea.number("FontSize", scaled ? 9 : 10);
  a.color_back = ea.color("ColorBack", 0xFFFFFF);
  a.color_text = ea.color("ColorText", 0x000000);
  a.color_lin_back = ea.color("ColorASMLinBack", 0xF0F0F0);
  a.color_lin_text = ea.color("ColorASMLinText", 0x808080);
  a.color_margin = ea.color("ColorMargin", 0xF9F9FB);
  a.color_caret_line = ea.color("ColorCaretLine", 0xF9F9FB);
  a.color_keyword = ea.color("ColorASMKeyword", 0x0000FA);
  a.color_keyword2 = ea.color("ColorASMKeyword2", 0x004040);
  a.color_keyword3 = ea.color("ColorASMKeyword3", 0x000096);
  a.color_comment = ea.color("ColorASMComment", 0x007800);
  a.color_string = ea.color("ColorASMString", 0x960000);
  a.color_bookmark = ea.color("ColorBookmark", 0x00A000);
  a.color_breakpoint = ea.color("ColorBreakpoint", 0xA00000);
  a.color_error = ea.color("ColorError", 0xFF9696);
  a.color_mark = ea.color("ColorASMMark", 0xC0C0FF);
  a.color_mark2 = ea.color("ColorASMMark2", 0x70144C);
  a.line_wrapping = ea.on("LineWrapping", false);
  return s;
}

void apply_asm_editor_settings(EditorControl& editor, SettingsStore& store, double dpi_factor) {
  const AsmEditorSettings a = load_editor_settings(store, dpi_factor).ea_settings;
  EditorAppearance look;
  look.font_name = a.font_name;
  look.font_size = a.font_size;
  look.back = color_of(a.color_back);
  look.text = color_of(a.color_text);
  look.line_numbers_back = color_of(a.color_lin_back);
  look.line_numbers_text = color_of(a.color_lin_text);
  look.margin = color_of(a.color_margin);
  look.caret_line = color_of(a.color_caret_line);
  look.keyword = color_of(a.color_keyword);
  look.keyword2 = color_of(a.color_keyword2);
  look.keyword3 = color_of(a.color_keyword3);
  look.comment = color_of(a.color_comment);
  look.string = color_of(a.color_string);
  look.bookmark = color_of(a.color_bookmark);
  look.breakpoint = color_of(a.color_breakpoint);
  look.error = color_of(a.color_error);
  look.track_mark = color_of(a.color_mark);
  look.track_mark_next = color_of(a.color_mark2);
  look.line_wrapping = a.line_wrapping;
  editor.apply_appearance(look);
}

}  // namespace corvanta
