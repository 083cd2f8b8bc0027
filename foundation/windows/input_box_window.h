// "My Input Box": the window of my_input_box. The prompt label grows with the prompt and moves
// the entry and the buttons down; the entry starts with the default text selected. The entry
// takes up to a million characters (entry_bound.h): an edit that would go past that is refused
// whole, with a notice, never cut.
#pragma once

#include <QDialog>

#include "dialog_context.h"
#include "window_calls.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvanta {

class InputBoxWindow : public QDialog, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form07";

  explicit InputBoxWindow(DialogContext& context, QWidget* parent = nullptr);

  // Lays the window out for dialog_text and fills the entry with dialog_value.
  void prepare_display();
  void settheme() override;

  QLabel* lab_title;
  QLineEdit* txt_input;
  QPushButton* Command1;
  QPushButton* Command2;

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void command1_click();

  DialogContext& context_;
};

}  // namespace corvanta
