// "My Msg Box": the window of my_msgbox. It sizes itself to the message within the screen (a
// longer message scrolls, a huge one is cut), answers the keys Y, Z (Yes/OK) and N (No) before
// its controls see them, and copies its text when clicked.
#pragma once

#include <QDialog>

#include "dialog_context.h"
#include "window_calls.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace corvanta {

// A message wider than this wraps: two thirds of the screen's width.
int message_wrap_width(int screen_width);
// The tallest message box, with room left for its title bar: nine tenths of the screen's height.
int message_height_limit(int screen_height);

class MessageBoxWindow : public QDialog, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form08";

  explicit MessageBoxWindow(DialogContext& context, QWidget* parent = nullptr);

  // Lays the window out for the context's dialog_text and msgbox_style.
  void prepare_display();
  // No, Cancel or OK in place of the first button: the focus starts there, and Enter presses it.
  void make_second_button_default();
  void settheme() override;

  QLabel* lab_title;
  QPlainTextEdit* txt_title;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;  // "Cancel" of the Yes/No/Cancel question
  QLabel* img_ok;
  QLabel* img_info;
  QLabel* img_ask;
  QLabel* img_err;
  QLabel* img_warn;  // the exclamation mark of style 48

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void command1_click();
  void command2_click();
  void command3_click();
  void copy_text();

  DialogContext& context_;
  QString shown_text_;  // the message as far as the box shows it
  QPushButton* default_button_;
};

}  // namespace corvanta
