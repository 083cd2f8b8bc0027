// A label that works as a button: a press of the left mouse button is a click; a double click
// reports a click and then, separately, the double click, so a caller that runs its command on
// both runs it twice. Tab reaches it and Space or Enter clicks it. The text is centred and the
// label paints its own background.
#pragma once

#include <QLabel>

#include "theme_colors.h"

namespace corvanta {

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(QWidget* parent = nullptr) : ClickLabel(QString(), parent) {}
  explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

 signals:
  void clicked();
  void double_clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace corvanta
