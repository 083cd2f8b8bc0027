// "Shortcuts Panel Configuration": switches the main window's shortcuts panel on and off, sets
// its number of lines and fills or empties its slots, over a working preview of the panel.
// Every change is stored at once; the main window follows on "Update Main Window" and after
// the window closes. Escape drops a pending action as the status line's click does, and closes
// the window when none is pending.
#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

#include "foundation/windows/list_scroll_bar.h"
#include "foundation/windows/window_calls.h"
#include "shortcut_panel_state.h"

namespace corvanta {

class ClickLabel;
class SettingsStore;
class ShortcutPanel;

class ShortcutsConfigDialog : public QDialog, public WheelWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form99";

  // update_main_window lays the main window's panel out again.
  ShortcutsConfigDialog(ShortcutPanelState& state, SettingsStore& store, std::function<void()> update_main_window,
                        QWidget* parent = nullptr);

  // A wheel turn over the window scrolls the list by two rows.
  void MouseWheel(int32_t keys, int32_t delta, int32_t x, int32_t y) override;
  void item_reset();
  void item_add(const QString& text);
  void item_print();

  // 0 none; 1..3 add the next picked command to that line; 4 delete the next button clicked.
  int32_t config_pending_action = 0;
  int32_t config_item_count = 0;
  QStringList config_items;  // index 0 holds nothing

  ShortcutPanel* shortframe;
  ClickLabel* lab_line1shortcut;
  ClickLabel* lab_line2shortcut;
  ClickLabel* lab_line3shortcut;
  ClickLabel* lab_deleteshortcut;
  ClickLabel* lab_deleteall;
  std::array<ClickLabel*, 4> lab_lines{};  // lab_0lines .. lab_3lines
  ClickLabel* lab_update;
  std::array<ClickLabel*, 12> lab_sel{};
  ListScrollBar* skrol_sel;  // a row or the bar with the focus: the list keys page the list
  ClickLabel* lab_status;

  void add_line_click(int line);           // "Add Line N Shortcut", N = 1..3
  void line_count_click(int lines);        // "OFF", "1 Lines" .. "3 Lines"
  void pick_click(int row);                // a row of the command list
  void preview_click(int line, int slot);  // line 0..2
  void delete_click();
  void delete_all_click();
  void update_click();
  void cancel();

  // Closing, by any means: cancel, close up empty lines, store and lay out.
  void done(int result) override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void widen_to_captions();
  void fit_status_texts();
  void layout_config_shortcut_frame();
  void shift_controls(int delta);
  void save_and_layout();

  ShortcutPanelState& state_;
  SettingsStore& store_;
  std::function<void()> update_main_window_;
  ClickLabel* add_labels_[3];
  int32_t chosen_command_ = 0;  // the command just put on the panel, shown selected in the list
};

}  // namespace corvanta
