// "Change Variable Value" (ChangeValueDialog): a new value, typed in hexadecimal or in decimal, written
// into the bytes of one watched variable, lowest byte first, straight into memory.
#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "watch_dialog.h"
#include "watch_window_link.h"

namespace corvanta {

class ChangeValueDialog : public WatchDialog {
  Q_OBJECT
 public:
  ChangeValueDialog(WatchWindowLink& link, QWidget* parent);

  void Command1_Click();

  QComboBox* Combo1 = nullptr;  // variable name
  QLineEdit* Text1 = nullptr;   // value in hexadecimal
  QLineEdit* Text2 = nullptr;   // value in decimal

 protected:
  void open_dialog() override;

 private:
  WatchWindowLink& link_;
};

}  // namespace corvanta
