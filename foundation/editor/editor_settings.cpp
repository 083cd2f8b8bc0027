#include "editor_settings.h"

#include <QColor>

#include "editor_control.h"
#include "foundation/settings_store.h"

namespace corvanta {

namespace {

// Load, save and defaults walk the same field list, so the record order, the value names and
// the defaults are written down once. A visitor sees each field with its name and default.
template <class Visitor>
void visit_basic(BasicEditorSettings& b, Visitor& v, bool scaled) {
  v.text("FontName", b.font_name, "Lucida Console");
  v.number("FontSize", b.font_size, scaled ? 8 : 10);
  v.color("ColorBack", b.color_back, 0xFFFFFF);
  v.color("ColorText", b.color_text, 0x000000);
  v.color("ColorLinBack", b.color_lin_back, 0xF3F3F5);
  v.color("ColorLinText", b.color_lin_text, 0x70144C);
  v.color("ColorMargin", b.color_margin, 0xF9F9FB);
  v.color("ColorCaretLine", b.color_caret_line, 0xF9F9FB);
  v.color("ColorKeyword", b.color_keyword, 0x000096);
  v.color("ColorKeyword2", b.color_keyword2, 0x004040);
  v.color("ColorComment", b.color_comment, 0x009600);
  v.color("ColorString", b.color_string, 0x960000);
  v.color("ColorAsm", b.color_asm, 0x009696);
  v.color("ColorBookmark", b.color_bookmark, 0x00A000);
  v.color("ColorBreakpoint", b.color_breakpoint, 0xA00000);
  v.color("ColorError", b.color_error, 0xFF9696);
  v.color("ColorTrack", b.color_track, 0xFFFF96);
  v.color("ColorAnnotation", b.color_annotation, 0xB0B0B0);
  v.on("AutoCaseControl", b.auto_case, true);
  v.on("AutoFormatText", b.auto_format, false);
  v.on("LineWrapping", b.line_wrapping, true);
}

template <class Visitor>
void visit_asm(AsmEditorSettings& a, Visitor& v, bool scaled) {
  v.text("FontName", a.font_name, "Lucida Console");
  v.number("FontSize", a.font_size, scaled ? 9 : 10);
  v.color("ColorBack", a.color_back, 0xFFFFFF);
  v.color("ColorText", a.color_text, 0x000000);
  v.color("ColorASMLinBack", a.color_lin_back, 0xF0F0F0);
  v.color("ColorASMLinText", a.color_lin_text, 0x808080);
  v.color("ColorMargin", a.color_margin, 0xF9F9FB);
  v.color("ColorCaretLine", a.color_caret_line, 0xF9F9FB);
  v.color("ColorASMKeyword", a.color_keyword, 0x0000FA);
  v.color("ColorASMKeyword2", a.color_keyword2, 0x004040);
  v.color("ColorASMKeyword3", a.color_keyword3, 0x000096);
  v.color("ColorASMComment", a.color_comment, 0x007800);
  v.color("ColorASMString", a.color_string, 0x960000);
  v.color("ColorBookmark", a.color_bookmark, 0x00A000);
  v.color("ColorBreakpoint", a.color_breakpoint, 0xA00000);
  v.color("ColorError", a.color_error, 0xFF9696);
  v.color("ColorASMMark", a.color_mark, 0xC0C0FF);
  v.color("ColorASMMark2", a.color_mark2, 0x70144C);
  v.on("LineWrapping", a.line_wrapping, false);
}

class RecordReader {
 public:
  RecordReader(SettingsStore& store, const char* prefix) : store_(store), prefix_(prefix) {}
  void text(const char* name, QString& field, const char* fallback) {
    field = store_.get_setting(prefix_ + name, fallback);
  }
  void number(const char* name, int32_t& field, int32_t fallback) {
    field = store_.get_setting_num(prefix_ + name, fallback);
  }
  void color(const char* name, int32_t& field, uint32_t rrggbb) { number(name, field, rgb_setting(rrggbb)); }
  void on(const char* name, bool& field, bool fallback) {
    field = store_.get_setting_num(prefix_ + name, fallback ? -1 : 0) != 0;
  }

 private:
  SettingsStore& store_;
  QString prefix_;
};

class RecordWriter {
 public:
  RecordWriter(SettingsStore& store, const char* prefix) : store_(store), prefix_(prefix) {}
  void text(const char* name, QString& field, const char*) { store_.save_setting(prefix_ + name, field); }
  void number(const char* name, int32_t& field, int32_t) { store_.save_setting_num(prefix_ + name, field); }
  void color(const char* name, int32_t& field, uint32_t) { number(name, field, 0); }
  void on(const char* name, bool& field, bool) { store_.save_setting_num(prefix_ + name, field ? -1 : 0); }

 private:
  SettingsStore& store_;
  QString prefix_;
};

struct DefaultSetter {
  void text(const char*, QString& field, const char* fallback) { field = fallback; }
  void number(const char*, int32_t& field, int32_t fallback) { field = fallback; }
  void color(const char*, int32_t& field, uint32_t rrggbb) { field = rgb_setting(rrggbb); }
  void on(const char*, bool& field, bool fallback) { field = fallback; }
};

// Scheme 0: the colours back at their defaults, font and switches kept.
struct ColorDefaultSetter {
  void text(const char*, QString&, const char*) {}
  void number(const char*, int32_t&, int32_t) {}
  void color(const char*, int32_t& field, uint32_t rrggbb) { field = rgb_setting(rrggbb); }
  void on(const char*, bool&, bool) {}
};

// The twelve colours schemes 1..7 set, by role: background, text, line numbers background
// and text, margin, caret line, keyword, keyword 2, comment, string, ASM line (BASIC) or
// keyword 3 (assembler), error marker. RRGGBB.
constexpr int kSchemeRoles = 12;
constexpr uint32_t kSchemes[editor_scheme_count - 1][kSchemeRoles] = {
    {0xFFFFFF, 0x000000, 0xFFFFDC, 0x506400, 0xFFFFFF, 0xF9F9FB, 0x000096, 0x004040, 0x009600, 0x960000, 0x009696,
     0xFF0000},
    {0xFFFFDF, 0x000000, 0xFFFFD7, 0x808080, 0xFFFFDF, 0xF9F9FB, 0x006666, 0x406040, 0x00AAAA, 0xFFD000, 0x924B72,
     0xFF0000},
    {0xFFFFFF, 0x000000, 0xF0F0F0, 0x808080, 0xFFFFFF, 0xF9F9FB, 0x0000FA, 0x406040, 0x008000, 0x800000, 0x000080,
     0xFF0000},
    {0xFFFFFF, 0x0000A0, 0xF0F0F0, 0x000000, 0xFFFFFF, 0xF9F9FB, 0x008000, 0x406040, 0xFF8000, 0xFF0000, 0x924B72,
     0xFF0000},
    {0x000000, 0x0080C0, 0x00005E, 0x8080FA, 0x000000, 0x141414, 0xCCCC00, 0x406040, 0x808080, 0xFFFFFA, 0xFFFFFA,
     0xFF0000},
    {0xD9EAFA, 0x000000, 0x004080, 0xFFFF80, 0xD9EAFA, 0xF9F9FB, 0x000080, 0x406040, 0x006400, 0x646464, 0x924B72,
     0xFF0000},
    {0xFFFFFF, 0x8080C0, 0xE8E8E8, 0x6F6F6F, 0xFFFFFF, 0xF9F9FB, 0x000080, 0x406040, 0x008000, 0xFF8000, 0xFF0000,
     0xFF0000},
};

void put_scheme(int32_t index, const std::array<int32_t*, kSchemeRoles>& roles) {
  if (index < 1 || index >= editor_scheme_count) return;
  for (int role = 0; role < kSchemeRoles; ++role) *roles[role] = rgb_setting(kSchemes[index - 1][role]);
}

QColor color_of(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The properties both records feed under the same names.
template <class Record>
EditorAppearance shared_look(const Record& r) {
  EditorAppearance look;
  look.font_name = r.font_name;
  look.font_size = r.font_size;
  look.back = color_of(r.color_back);
  look.text = color_of(r.color_text);
  look.line_numbers_back = color_of(r.color_lin_back);
  look.line_numbers_text = color_of(r.color_lin_text);
  look.margin = color_of(r.color_margin);
  look.caret_line = color_of(r.color_caret_line);
  look.keyword = color_of(r.color_keyword);
  look.keyword2 = color_of(r.color_keyword2);
  look.comment = color_of(r.color_comment);
  look.string = color_of(r.color_string);
  look.bookmark = color_of(r.color_bookmark);
  look.breakpoint = color_of(r.color_breakpoint);
  look.error = color_of(r.color_error);
  look.line_wrapping = r.line_wrapping;
  return look;
}

}  // namespace

EditorSettings load_editor_settings(SettingsStore& store, double dpi_factor) {
  EditorSettings s;
  const bool scaled = dpi_factor > 1.0;
  RecordReader ec(store, "EC ");
  visit_basic(s.ec_settings, ec, scaled);
  RecordReader ea(store, "EA ");
  visit_asm(s.ea_settings, ea, scaled);
  return s;
}

void save_editor_settings(SettingsStore& store, const EditorSettings& settings) {
  EditorSettings s = settings;
  RecordWriter ec(store, "EC ");
  visit_basic(s.ec_settings, ec, false);
  RecordWriter ea(store, "EA ");
  visit_asm(s.ea_settings, ea, false);
}

EditorSettings editor_settings_defaults() {
  EditorSettings s;
  DefaultSetter defaults;
  visit_basic(s.ec_settings, defaults, false);
  visit_asm(s.ea_settings, defaults, false);
  return s;
}

const std::array<QString, editor_scheme_count>& editor_scheme_names() {
  static const std::array<QString, editor_scheme_count> names = {"Quillmoor (Default)", "Quillmoor Old", "Soft Yellow",
                                                                 "Classic Light",       "Vivid",         "Black Style",
                                                                 "Blue Style",          "White Style"};
  return names;
}

void basic_editor_scheme(BasicEditorSettings& b, int32_t index) {
  if (index == 0) {
    ColorDefaultSetter defaults;
    visit_basic(b, defaults, false);
    return;
  }
  put_scheme(index,
             {&b.color_back, &b.color_text, &b.color_lin_back, &b.color_lin_text, &b.color_margin, &b.color_caret_line,
              &b.color_keyword, &b.color_keyword2, &b.color_comment, &b.color_string, &b.color_asm, &b.color_error});
}

void asm_editor_scheme(AsmEditorSettings& a, int32_t index) {
  if (index == 0) {
    ColorDefaultSetter defaults;
    visit_asm(a, defaults, false);
    return;
  }
  put_scheme(index, {&a.color_back, &a.color_text, &a.color_lin_back, &a.color_lin_text, &a.color_margin,
                     &a.color_caret_line, &a.color_keyword, &a.color_keyword2, &a.color_comment, &a.color_string,
                     &a.color_keyword3, &a.color_error});
}

void apply_basic_editor_settings(EditorControl& editor, SettingsStore& store, double dpi_factor) {
  const BasicEditorSettings b = load_editor_settings(store, dpi_factor).ec_settings;
  EditorAppearance look = shared_look(b);
  look.asm_line = color_of(b.color_asm);
  look.track_mark = color_of(b.color_track);
  look.separator = color_of(b.color_annotation);
  look.auto_case = b.auto_case;
  look.auto_format = b.auto_format;
  editor.apply_appearance(look);
}

void apply_asm_editor_settings(EditorControl& editor, SettingsStore& store, double dpi_factor) {
  const AsmEditorSettings a = load_editor_settings(store, dpi_factor).ea_settings;
  EditorAppearance look = shared_look(a);
  look.keyword3 = color_of(a.color_keyword3);
  look.track_mark = color_of(a.color_mark);
  look.track_mark_next = color_of(a.color_mark2);
  editor.apply_appearance(look);
}

}  // namespace corvanta
