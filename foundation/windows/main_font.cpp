#include "main_font.h"

#include "settings_store.h"

namespace corvanta {

namespace {

bool follows_main_font(const QWidget* control) {
  const QString family = control->font().family();
  return family == QStringLiteral("Microsoft Sans Serif") || family == QStringLiteral("MS Sans Serif") ||
         control->property("tag").toInt() == 1;
}

}  // namespace

void apply_main_font(QWidget* window) {
  const QString family = SettingsStore::instance().get_setting("Main Font", "Tahoma");
  QFont font = window->font();
  font.setFamily(family);
  window->setFont(font);
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!follows_main_font(control)) continue;
    QFont own = control->font();
    own.setFamily(family);
    control->setFont(own);
    control->setProperty("tag", 1);
  }
}

}  // namespace corvanta
