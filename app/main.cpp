// Corvanta: an integrated development environment for the Z80.
#include <QApplication>

#include "form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  corvanta::Form1 main_window;
  main_window.show();
  return app.exec();
}
