// "Auto Start Options": the windows to reopen and the files to reload at the next start, and
// "Remember Last Session". Only "Close" stores the boxes; closing otherwise keeps the old ones.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "autostart_options.h"
#include "foundation/windows/window_calls.h"

namespace corvanta {

class AutoStartDialog : public QDialog, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form44";

  explicit AutoStartDialog(QWidget* parent = nullptr);
  void settheme() override;

  QLabel* Label1;
  QLabel* Label2;
  std::array<QCheckBox*, autostart_count> boxes{};
  QPushButton* Command1;

 private:
  void command1_click();
};

}  // namespace corvanta
