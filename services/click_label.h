// A label that works as a button: it reports a press and, separately, a double click, so a
// double click reports two presses' worth of commands (press, then double click).
#pragma once

#include <QLabel>
#include <QRgb>

namespace corvanta {

// Fixed design colours (not the theme's) for a control's background and text.
void paint_fixed_colors(QWidget* widget, QRgb background, QRgb text);

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();
  void double_clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace corvanta
