// The simulator's main window.
#pragma once

#include <QMainWindow>

namespace corvanta {

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(QWidget* parent = nullptr);
};

}  // namespace corvanta
