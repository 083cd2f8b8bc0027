// The picture window: the product picture without a caption, shown for a second at start and
// by the About command. Hidden, it also hosts the editor-component test.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace corvanta {

// The product picture, drawn here: a circuit-board field with the product's name and version.
QPixmap product_picture();

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form02";

  SplashWindow();

  QLabel* Image1;
};

}  // namespace corvanta
