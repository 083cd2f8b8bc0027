// "Select Options": up to 21 settings at once, each an on/off box or a number with a range.
// The values live in the settings store; every change is written at once.
#pragma once

#include <array>

#include "dialog_context.h"
#include "option_picker_layout.h"
#include "option_pickers.h"
#include "window_calls.h"

class QCheckBox;

namespace corvanta {

class SelectOptionsWindow : public OptionPickerWindow, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form01";

  explicit SelectOptionsWindow(OptionPickerContext& context = option_pickers(),
                               DialogContext& dialogs = dialog_context());

  void settheme() override;

  std::array<QCheckBox*, option_rows> selectopt;
  std::array<QLabel*, option_rows> selectoptlab;
  std::array<QLabel*, option_rows> selectopttxt;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void layout();
  void refresh();
  void box_changed(int row);
  void ask_value(int row);
  void defaults();
  void close_and_clear();

  OptionPickerContext& context_;
  DialogContext& dialogs_;
};

}  // namespace corvanta
