// "Change Color Theme": the 49 themes as a pick list in two columns and the main window's
// "Show Frames" switch. Every pick is saved and shown in every open window at once; Select
// keeps it, Cancel (Esc) puts back the theme and border of the opening moment, and the
// title-bar close keeps what was picked last. A click takes the focus to the theme it picks, so
// that Enter, which picks and selects the focused theme, keeps the last pick; the arrow keys
// move the focus and the pick through the themes as in a list.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

#include "foundation/windows/window_calls.h"
#include "theme_table.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace corvanta {

class SettingsStore;

class ColorThemeDialog : public QDialog, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form34";

  explicit ColorThemeDialog(SettingsStore& store, QWidget* parent = nullptr);

  void settheme() override;

  std::array<QLabel*, theme_count> opcija{};  // in the order of theme_pick_list()
  QCheckBox* Check1;                          // "Show Frames"
  QPushButton* Command1;                      // "Select"
  QPushButton* Command2;                      // "Cancel"

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void form_load();
  void mark_current_theme();
  void opcija_Click(int index);
  void Check1_Click();
  void Command1_Click();
  void Command2_Click();
  // A pick or the box: loads the saved choice and repaints this and every other window.
  void show_change();
  // Saves name and border, loads them and repaints every window.
  void store_and_apply();

  SettingsStore& store_;
  QString saved_color_theme;
  int32_t saved_color_theme_border = 1;
};

}  // namespace corvanta
