// The picture window: the product picture without a caption, shown for a second at start and
// by the About command. Hidden, it also hosts the editor-component test.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace corvanta {

// The product picture, drawn here: a circuit-board field with the product's name and version.
QPixmap product_picture();

class Form02 : public QWidget {
  Q_OBJECT
 public:
  Form02();

  QLabel* Image1;
};

}  // namespace corvanta
