#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "editor_settings.h"
#include "settings_store.h"

namespace corvanta {
namespace {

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
    QTemporaryDir fresh;
    SettingsStore s(fresh.filePath("settings.ini"));
    const EditorSettings loaded = load_editor_settings(s, c.dpi_factor);
    EXPECT_EQ(loaded.ec_settings.font_size, c.ec_size);
    EXPECT_EQ(loaded.ea_settings.font_size, c.ea_size);
    EXPECT_EQ(s.get_setting_num("EA FontSize", -5), c.ea_size);
    EXPECT_EQ(s.get_setting_num("EC FontSize", -5), c.ec_size);
  }
}

TEST_F(EditorSettingsTest, DefaultsOfTheAssemblerRecord) {
  const AsmEditorSettings a = load_editor_settings(store, 1.0).ea_settings;
  EXPECT_EQ(a.font_name, "Lucida Console");
  EXPECT_EQ(a.color_keyword, 0xFA0000);  // RRGGBB 0000FA stored as BBGGRR
  EXPECT_EQ(a.color_mark, 0xFFC0C0);
  EXPECT_EQ(a.color_lin_back, 0xF0F0F0);
  EXPECT_FALSE(a.line_wrapping);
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

}  // namespace
}  // namespace corvanta
