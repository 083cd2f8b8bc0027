#include "main_font.h"

#include "foundation/settings_store.h"
#include "installed_fonts.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

// Marks a window whose controls have been sorted once, and each control that follows the main
// font from then on.
const char* const sorted_mark = "main_font_sorted";
const char* const follows_mark = "tag";

// A control follows the main font when it was drawn in the standard design font, or in the
// window's own font the first time the window takes the main font: a font a control was given
// with a size of its own still names the window's family, while a listing's or a table's font
// names another. A control that followed once follows every later change.
bool follows_main_font(const QWidget* control, const QString& window_family, bool first_time) {
  const QString family = control->font().family();
  return family == QStringLiteral("Microsoft Sans Serif") || family == QStringLiteral("MS Sans Serif") ||
         control->property(follows_mark).toInt() == 1 || (first_time && family == window_family);
}

}  // namespace

void apply_main_font(QWidget* window) {
  const QString family =
      installed_family(SettingsStore::instance().get_setting(window_settings::main_font), FontRole::desktop);
  const bool first_time = !window->property(sorted_mark).toBool();
  window->setProperty(sorted_mark, true);
  // Sorted before the window's own font changes, which reaches the controls that inherit it.
  QList<QWidget*> followers;
  for (QWidget* control : window->findChildren<QWidget*>())
    if (follows_main_font(control, window->font().family(), first_time)) followers << control;
  QFont font = window->font();
  font.setFamily(family);
  window->setFont(font);
  for (QWidget* control : followers) {
    QFont own = control->font();
    own.setFamily(family);
    control->setFont(own);
    control->setProperty(follows_mark, 1);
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
