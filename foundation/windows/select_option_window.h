// "Select Option": one of up to 21 texts, chosen by click, double click (choose and close) or
// Page Up / Page Down. The caller reads select_option_index (-1: cancelled) and
// select_option_text when the window has closed.
#pragma once

#include <array>

#include "option_picker_layout.h"
#include "option_pickers.h"
#include "window_calls.h"

namespace corvanta {

class SelectOptionWindow : public OptionPickerWindow, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form06";

  explicit SelectOptionWindow(OptionPickerContext& context = option_pickers());

  void settheme() override;

  std::array<QLabel*, option_rows> selectopt;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void layout();
  void highlight();
  void choose(int index);
  void cancel();

  OptionPickerContext& context_;
};

}  // namespace corvanta
