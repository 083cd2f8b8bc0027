#include "dialog_keys.h"

#include <QPushButton>
#include <QShortcut>

namespace corvanta {

void give_dialog_keys(QWidget* window) {
  // Outside a QDialog a push button answers Enter only when it is an auto-default one.
  for (QPushButton* button : window->findChildren<QPushButton*>()) button->setAutoDefault(true);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  escape->setContext(Qt::WindowShortcut);
  QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace corvanta
