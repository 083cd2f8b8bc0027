// A label that acts as a button: a press of the left mouse button over it is a click.
#pragma once

#include <QLabel>
#include <QMouseEvent>

#include "scaling.h"

namespace corvanta {

class PressLabel : public QLabel {
  Q_OBJECT
 public:
  PressLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
  }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) emit clicked();
  }
};

// A label button placed by its design geometry in twips, one text row high.
inline PressLabel* twips_label(const QString& text, const char* name, QWidget* parent, int left, int top, int width) {
  auto* l = new PressLabel(text, parent);
  l->setObjectName(name);
  place_in_twips(l, left, top, width, 255);
  return l;
}

// Fills a widget's background (and text) with fixed colours.
inline void paint_fixed(QWidget* widget, QColor back, QColor fore = Qt::black) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, back);
  p.setColor(QPalette::Base, back);
  p.setColor(QPalette::WindowText, fore);
  p.setColor(QPalette::Text, fore);
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
}

}  // namespace corvanta
