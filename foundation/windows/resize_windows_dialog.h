// "Resize Windows": four percentages from 100 to 200, for the main window, the memory-editor
// group, the dialogs and info messages, and this dialog itself. Apply stores the first three
// and rescales the open windows they concern; releasing the last slider rescales the dialog.
#pragma once

#include <QDialog>
#include <array>

#include "window_calls.h"

class QLabel;
class QPushButton;
class QSlider;

namespace corvanta {

class WindowRegistry;

class ResizeWindowsDialog : public QDialog, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form001";

  explicit ResizeWindowsDialog(WindowRegistry& registry);

  void settheme() override;

  std::array<QLabel*, 3> lab_form;
  QLabel* lab_formx;
  std::array<QSlider*, 3> sld_form;
  QSlider* sld_formx;
  std::array<QLabel*, 3> val_form;
  QLabel* val_formx;
  QPushButton* Command1;
  QPushButton* Command2;

 private:
  void show_scale_percentages();
  void apply_dialog_scale();
  void apply_click();
  void ok_click();

  WindowRegistry& registry_;
};

}  // namespace corvanta
