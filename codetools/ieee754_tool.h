// The IEEE 754 Conversion Tool (window 13): a typed real number as its four binary32 bytes, the
// exact value they stand for and the resolution there, and four typed bytes as their exact real.
// The result boxes are read-only Tab stops: a click, or Ctrl+C on the box that has the focus,
// copies the whole box to the clipboard.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "foundation/windows/tool_window_frame.h"

namespace corvanta {

class Ieee754Tool : public ToolWindowFrame {
  Q_OBJECT
 public:
  explicit Ieee754Tool(QWidget* parent = nullptr);

  void Command1_Click();
  void lab_getreal_Click();
  // Copies the box's text to the clipboard with a notice.
  void copy_box(QWidget* box, const QString& text);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLineEdit* Text1;
  QPlainTextEdit* Text2;
  QLineEdit* Text3;
  QLineEdit* Text4;
  QLineEdit* Text5;
  QPushButton* Command1;
  QLabel* lab_getreal;

 protected:
  void theme_window() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace corvanta
