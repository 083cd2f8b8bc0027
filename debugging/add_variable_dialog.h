// "Add New Variable" (AddVariableDialog): a variable the listing does not show, by name, type and
// hexadecimal address, joins the user list of the loaded program and watch.dat.
#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "watch_dialog.h"
#include "watch_window_link.h"

namespace corvanta {

class AddVariableDialog : public WatchDialog {
  Q_OBJECT
 public:
  AddVariableDialog(WatchWindowLink& link, QWidget* parent);

  void Command1_Click();

  QLineEdit* Text1 = nullptr;   // name
  QComboBox* Combo1 = nullptr;  // type
  QLineEdit* Text2 = nullptr;   // address

 protected:
  void open_dialog() override;

 private:
  WatchWindowLink& link_;
};

}  // namespace corvanta
