#include "color_theme_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "color_theme.h"
#include "foundation/settings_store.h"
#include "foundation/windows/dialog_keys.h"
#include "foundation/windows/label_button_keys.h"
#include "foundation/windows/main_font.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/window_manager.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

// The design geometry in twips; 15 twips make a pixel at 100 %.
constexpr int px(int twips) { return twips / 15; }

// Return or the keypad's Enter, with no other modifier.
bool is_enter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  return !(key->modifiers() & ~Qt::KeypadModifier) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

// How far an arrow key moves through the themes, laid out two to a row in reading order: Left
// and Right to the previous and next theme, Up and Down a row; 0 for any other key.
int arrow_step(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return 0;
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (key->modifiers() & ~Qt::KeypadModifier) return 0;
  switch (key->key()) {
    case Qt::Key_Left: return -1;
    case Qt::Key_Right: return 1;
    case Qt::Key_Up: return -2;
    case Qt::Key_Down: return 2;
    default: return 0;
  }
}

}  // namespace

ColorThemeDialog::ColorThemeDialog(SettingsStore& store, QWidget* parent) : QDialog(parent), store_(store) {
  setObjectName(QLatin1String(kStoredName));
  setWindowTitle(QStringLiteral("Change Color Theme"));
  setFixedSize(px(4575), px(8175));
  const auto& names = theme_pick_list();
  for (int i = 0; i < theme_count; ++i) {
    auto* label = new QLabel(QString::fromLatin1(names[i]), this);
    label->setObjectName(QStringLiteral("opcija%1").arg(i));
    label->setGeometry(px(i % 2 == 0 ? 120 : 2340), px(120 + 300 * (i / 2)), px(2115), px(255));
    label->setAutoFillBackground(true);
    take_keyboard_clicks(label);
    // After the keys' filter, so that this one sees Enter first.
    label->installEventFilter(this);
    opcija[i] = label;
  }
  Check1 = new QCheckBox(QStringLiteral("Show Frames"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->setGeometry(px(120), px(7860), px(2115), px(255));
  connect(Check1, &QCheckBox::clicked, this, &ColorThemeDialog::Check1_Click);
  Check1->installEventFilter(this);
  Command2 = new QPushButton(QStringLiteral("Cancel"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setGeometry(px(2340), px(7740), px(1035), px(375));
  connect(Command2, &QPushButton::clicked, this, &ColorThemeDialog::Command2_Click);
  Command1 = new QPushButton(QStringLiteral("Select"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(px(3420), px(7740), px(1035), px(375));
  connect(Command1, &QPushButton::clicked, this, &ColorThemeDialog::Command1_Click);
  give_dialog_keys(this, {.default_button = Command1, .cancel_button = Command2});
  form_load();
}

void ColorThemeDialog::form_load() {
  apply_main_font(this);
  settheme();
  if (color_theme() == QLatin1String(renamed_theme_name)) {
    color_theme() = QString::fromLatin1(renamed_theme_target);
    store_.save_setting(services_settings::color_theme, color_theme());
  }
  saved_color_theme = color_theme();
  saved_color_theme_border = color_theme_border();
  mark_current_theme();
  // The keyboard starts at the theme in force.
  for (QLabel* label : opcija)
    if (label->text() == color_theme()) label->setFocus();
}

void ColorThemeDialog::settheme() { paint_background(this, 0); }

void ColorThemeDialog::mark_current_theme() {
  for (QLabel* label : opcija) {
    const bool current = label->text() == color_theme();
    paint_with_theme(label, current ? 3 : 7, current ? 4 : 8);
  }
  Check1->setChecked(color_theme_border() == 1);
}

// A click picks a theme and takes the focus there, so that Enter afterwards keeps the pick; a
// double-click, or Enter on the focused theme, picks it and selects. The arrow keys move the
// focus to a neighbouring theme and pick it, as in a list; at the edge they stay. Up or Left
// from Show Frames, under the left column, go to the theme above it and pick it.
bool ColorThemeDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Check1) {
    if (arrow_step(event) != -1 && arrow_step(event) != -2) return QDialog::eventFilter(watched, event);
    const int above = (theme_count - 1) / 2 * 2;  // the last of the left column
    opcija[above]->setFocus(Qt::OtherFocusReason);
    opcija_Click(above);
    return true;
  }
  const auto label = std::find(opcija.begin(), opcija.end(), watched);
  if (const int step = arrow_step(event); step != 0 && label != opcija.end()) {
    const auto to = (label - opcija.begin()) + step;
    if (to < 0 || to >= theme_count) return true;
    opcija[to]->setFocus(Qt::OtherFocusReason);
    opcija_Click(static_cast<int>(to));
    return true;
  }
  const bool selects = event->type() == QEvent::MouseButtonDblClick || is_enter(event);
  if (label == opcija.end() || (event->type() != QEvent::MouseButtonPress && !selects))
    return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) (*label)->setFocus(Qt::MouseFocusReason);
  opcija_Click(static_cast<int>(label - opcija.begin()));
  if (selects) Command1_Click();
  return true;
}

void ColorThemeDialog::opcija_Click(int index) {
  color_theme() = opcija[index]->text();
  store_.save_setting(services_settings::color_theme, color_theme());
  show_change();
}

void ColorThemeDialog::Check1_Click() {
  color_theme_border() = Check1->isChecked() ? 1 : 0;
  store_.save_setting(services_settings::color_theme_border, QString::number(color_theme_border()));
  show_change();
}

void ColorThemeDialog::show_change() {
  load_color_theme(store_);
  settheme();
  mark_current_theme();
  apply_theme_all_windows(window_registry().main_window);
}

void ColorThemeDialog::Command1_Click() {
  hide();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  store_and_apply();
  accept();
}

void ColorThemeDialog::Command2_Click() {
  color_theme() = saved_color_theme;
  color_theme_border() = saved_color_theme_border;
  hide();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  store_and_apply();
  reject();
}

void ColorThemeDialog::store_and_apply() {
  store_.save_setting(services_settings::color_theme, color_theme());
  store_.save_setting(services_settings::color_theme_border, QString::number(color_theme_border()));
  load_color_theme(store_);
  apply_theme_all_windows(window_registry().main_window);
}

}  // namespace corvanta
