/*
 * Turns left-button presses and double clicks into signals; presses of other buttons are accepted
 * silently, so they do not travel on to the parent widget.
 */
#include "click_label.h"

#include <QMouseEvent>

namespace corvanta {

void paint_fixed_colors(QWidget* widget, QRgb background, QRgb text) {
  // Without this a plain label leaves its background unpainted.
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, QColor(background));
  palette.setColor(QPalette::WindowText, QColor(text));
  widget->setPalette(palette);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
  event->accept();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit double_clicked();
  event->accept();
}

}  // namespace corvanta
