// "Assembler Format Code Options": the twelve numbers that steer Format Code, each changed by
// a click on its row and an entry in the input box; refused entries show "Not changed..."
// for about a second.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "format_code.h"
#include "foundation/windows/dialog_context.h"
#include "foundation/windows/window_calls.h"

class QLabel;
class QPushButton;
class QTimer;

namespace corvanta {

class SettingsStore;

class FormatOptionsDialog : public QDialog, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form003";

  FormatOptionsDialog(SettingsStore& store, DialogContext& dialogs, QWidget* parent = nullptr);

  void settheme() override;
  // Asks for a new value of option i and stores it when it lies in the option's range.
  void label_val_click(int i);
  void command2_click();  // "Defaults"
  void show_values();

  std::array<QLabel*, kFormatOptionCount> Label_cap{};
  std::array<QLabel*, kFormatOptionCount> Label_val{};
  QLabel* lab_message;
  QPushButton* Command1;  // "OK"
  QPushButton* Command2;  // "Defaults"
  QTimer* Timer1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refuse();

  SettingsStore& store_;
  DialogContext& dialogs_;
  int32_t notice_ticks_ = 0;
};

}  // namespace corvanta
