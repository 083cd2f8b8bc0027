// The "EC ..." and "EA ..." editor settings: first load and its defaults, stored values over
// the screen scale, saving, the colour schemes.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "foundation/editor/editor_settings.h"
#include "foundation/settings_store.h"

namespace corvanta {
namespace {

// Checks that a load fills an empty store with defaults, that stored values win from then on, and
// that a saved record loads back equal. Each test gets its own store on an ini file in a temporary
// directory; dir must stay declared before store, because members are initialised in that order
// and store takes its path from dir. The scheme test changes records in memory and compares them
// with the record it copied them from.
class EditorSettingsTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  SettingsStore store{dir.filePath("settings.ini")};
};

TEST_F(EditorSettingsTest, FirstLoadWritesDefaultsWithFontSizeByScreenScale) {
  struct Case {
    double dpi_factor;
    int32_t ec_size;
    int32_t ea_size;
  };
  for (const Case& c : {Case{1.0, 10, 10}, Case{1.25, 8, 9}}) {
    // Each case needs an empty store of its own: in a shared one the sizes written at 1.0 would be
    // read back at 1.25, giving 10 and 10 instead of 8 and 9.
    QTemporaryDir fresh;
    SettingsStore s(fresh.filePath("settings.ini"));
    const EditorSettings loaded = load_editor_settings(s, c.dpi_factor);
    EXPECT_EQ(loaded.ec_settings.font_size, c.ec_size);
    EXPECT_EQ(loaded.ea_settings.font_size, c.ea_size);
    // The fallback -5 equals no expected size, so a key that the load did not write cannot pass.
    EXPECT_EQ(s.get_setting_num("EA FontSize", -5), c.ea_size);
    EXPECT_EQ(s.get_setting_num("EC FontSize", -5), c.ec_size);
    EXPECT_EQ(s.dump_settings().count("\r\n"), 40) << "every value is created";
  }
}

TEST_F(EditorSettingsTest, DefaultsOfTheAssemblerRecord) {
  const AsmEditorSettings a = load_editor_settings(store, 1.0).ea_settings;
  EXPECT_EQ(a.font_name, "Lucida Console");
  EXPECT_EQ(a.color_keyword, 0xFA0000);  // RRGGBB 0000FA stored as BBGGRR
  EXPECT_EQ(a.color_mark, 0xFFC0C0);
  EXPECT_EQ(a.color_lin_back, 0xF0F0F0);
  EXPECT_FALSE(a.line_wrapping);
  // Red sits in the low byte of a stored colour, so 0x000096 is RRGGBB 960000.
  EXPECT_EQ(store.get_setting_num("EA ColorASMString", 0), 0x000096);
  EXPECT_EQ(store.get_setting_num("EC LineWrapping", 0), -1);
}

TEST_F(EditorSettingsTest, StoredValuesWinOverScreenScaleAndAnyNonZeroSwitchIsOn) {
  store.save_setting_num("EA FontSize", 14);
  store.save_setting_num("EA LineWrapping", 1);
  store.save_setting("EA FontName", "Mono");
  const AsmEditorSettings a = load_editor_settings(store, 2.0).ea_settings;
  EXPECT_EQ(a.font_size, 14);
  EXPECT_TRUE(a.line_wrapping);
  EXPECT_EQ(a.font_name, "Mono");
}

TEST_F(EditorSettingsTest, AStoredSizeSurvivesAChangeOfScreenScale) {
  // Called for what it writes: size 10 is now in the store, and the load at 1.5 has to return it
  // rather than work out a new size.
  load_editor_settings(store, 1.0);
  const EditorSettings scaled = load_editor_settings(store, 1.5);
  EXPECT_EQ(scaled.ec_settings.font_size, 10);
  EXPECT_EQ(scaled.ea_settings.font_size, 10);
}

TEST_F(EditorSettingsTest, DefaultsTakeSizeTenAndTouchNoStore) {
  const EditorSettings defaults = editor_settings_defaults();
  EXPECT_EQ(defaults.ec_settings.font_size, 10);
  EXPECT_EQ(defaults.ea_settings.font_size, 10);
  EXPECT_EQ(defaults.ec_settings.color_track, rgb_setting(0xFFFF96));
  EXPECT_TRUE(defaults.ec_settings.auto_case);
  EXPECT_TRUE(store.dump_settings().isEmpty());
}

TEST_F(EditorSettingsTest, SaveWritesWhatLoadReadsAndSwitchesAsMinusOne) {
  // A switch stored as 1 loads as on and must come back as -1, although the test never changes it
  // in the record.
  store.save_setting_num("EC AutoFormatText", 1);
  store.save_setting_num("EA LineWrapping", 1);
  EditorSettings s = load_editor_settings(store, 1.0);
  s.ec_settings.font_name = "Mono";
  s.ea_settings.color_mark2 = 0x123456;
  save_editor_settings(store, s);
  EXPECT_EQ(store.get_setting_num("EC AutoFormatText", 0), -1);
  EXPECT_EQ(store.get_setting_num("EA LineWrapping", 0), -1);
  EXPECT_EQ(store.get_setting_num("EC LineWrapping", 0), -1);
  EXPECT_EQ(store.get_setting_num("EA ColorASMMark2", 0), 0x123456);
  // Loading at 2.0 rather than 1.0 shows that the font sizes come from the saved values and not
  // from the screen scale.
  EXPECT_EQ(load_editor_settings(store, 2.0), s);
}

TEST_F(EditorSettingsTest, SchemesByIndex) {
  EditorSettings edited = load_editor_settings(store, 1.0);
  // One marker colour in six fields shows which of them a scheme sets: scheme 5 must replace the
  // caret line's but leave mark, breakpoint, bookmark and annotation alone.
  for (int32_t* color :
       {&edited.ec_settings.color_back, &edited.ec_settings.color_bookmark, &edited.ec_settings.color_annotation,
        &edited.ea_settings.color_mark, &edited.ea_settings.color_caret_line, &edited.ea_settings.color_breakpoint})
    *color = 0x010203;
  edited.ea_settings.font_size = 17;
  struct Case {
    int32_t index;
    // A plain function pointer accepts only lambdas without captures, so both records are passed
    // in.
    void (*check)(const EditorSettings& before, const EditorSettings& after);
  };
  const Case cases[] = {
      {-1, [](const EditorSettings& before, const EditorSettings& after) { EXPECT_EQ(after, before); }},
      {8, [](const EditorSettings& before, const EditorSettings& after) { EXPECT_EQ(after, before); }},
      {5,
       [](const EditorSettings& before, const EditorSettings& after) {
         EXPECT_EQ(after.ea_settings.color_caret_line, rgb_setting(0x141414));
         EXPECT_EQ(after.ea_settings.color_margin, rgb_setting(0x000000));
         EXPECT_EQ(after.ea_settings.color_back, rgb_setting(0x000000));
         EXPECT_EQ(after.ea_settings.color_mark, before.ea_settings.color_mark);
         EXPECT_EQ(after.ea_settings.color_breakpoint, before.ea_settings.color_breakpoint);
         EXPECT_EQ(after.ec_settings.color_bookmark, before.ec_settings.color_bookmark);
         EXPECT_EQ(after.ec_settings.color_annotation, before.ec_settings.color_annotation);
         EXPECT_EQ(after.ec_settings.color_asm, rgb_setting(0xFFFFFA));
         EXPECT_EQ(after.ea_settings.font_size, 17);
       }},
      {0, [](const EditorSettings&, const EditorSettings& after) {
         // Whole records are compared, so scheme 0 must bring back the default of all six changed
         // colours and still keep font size 17.
         EditorSettings defaults = editor_settings_defaults();
         defaults.ea_settings.font_size = 17;
         EXPECT_EQ(after, defaults);
       }}};
  for (const Case& c : cases) {
    EditorSettings after = edited;
    basic_editor_scheme(after.ec_settings, c.index);
    asm_editor_scheme(after.ea_settings, c.index);
    SCOPED_TRACE(c.index);
    c.check(edited, after);
  }
}

}  // namespace
}  // namespace corvanta
