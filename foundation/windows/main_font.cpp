#include "main_font.h"

#include "foundation/settings_store.h"
#include "installed_fonts.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

bool follows_main_font(const QWidget* control) {
  const QString family = control->font().family();
  return family == QStringLiteral("Microsoft Sans Serif") || family == QStringLiteral("MS Sans Serif") ||
         control->property("tag").toInt() == 1;
}

}  // namespace

void apply_main_font(QWidget* window) {
  const QString family =
      installed_family(SettingsStore::instance().get_setting(window_settings::main_font), FontRole::desktop);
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

QString main_font_warning() {
  const QString standard =
      installed_family(QString::fromUtf8(window_settings::main_font.text_default), FontRole::desktop);
  const QString now =
      installed_family(SettingsStore::instance().get_setting(window_settings::main_font), FontRole::desktop);
  QString text = QStringLiteral("Please be careful with this command.\r\nThe default font is %1.").arg(standard);
  if (now != standard) text += QStringLiteral("\r\nThe font in use now is %1.").arg(now);
  return text;
}

}  // namespace corvanta
