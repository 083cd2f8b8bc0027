/*
 * Shows the autostart flags as check boxes and stores them when Command1 is clicked. The
 * constructor builds one box for each row of autostart_options, and command1_click reads them back
 * by the same index, so the table's order ties a box to its setting.
 */
#include "auto_start_dialog.h"

#include <QVBoxLayout>

#include "foundation/settings_store.h"
#include "foundation/windows/dialog_keys.h"
#include "foundation/windows/main_font.h"
#include "foundation/windows/theme_colors.h"

namespace corvanta {

AutoStartDialog::AutoStartDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QLatin1String(kStoredName));
  setWindowTitle(QStringLiteral("Auto Start Options"));
  auto* column = new QVBoxLayout(this);
  // Made without a parent: adding them to the column, which belongs to the dialog, makes the
  // dialog their owner.
  Label1 = new QLabel(QStringLiteral("Auto Window Open:"));
  Label2 = new QLabel(QStringLiteral("Auto File Load:"));
  Command1 = new QPushButton(QStringLiteral("Close"));
  Command1->setObjectName(QStringLiteral("Command1"));
  const AutostartFlags flags = load_autostart_options(SettingsStore::instance());
  column->addWidget(Label1);
  for (int32_t i = 0; i < autostart_count; ++i) {
    // Boxes 0 to 12 stand under Label1, 13 to 15 under Label2, and 16 apart after the gap.
    if (i == autostart_hex) column->addWidget(Label2);
    if (i == autostart_remember) column->addSpacing(12);
    boxes[i] = new QCheckBox(QString::fromLatin1(autostart_options[i].caption));
    boxes[i]->setObjectName(QString::fromLatin1(autostart_options[i].check_box));
    boxes[i]->setChecked(flags[i] == 1);
    column->addWidget(boxes[i]);
  }
  column->addWidget(Command1);
  connect(Command1, &QPushButton::clicked, this, &AutoStartDialog::command1_click);
  give_dialog_keys(this, {.default_button = Command1});  // Escape keeps the earlier values
  apply_main_font(this);
  // Comes after the labels are made, since it paints both.
  settheme();
}

void AutoStartDialog::settheme() {
  paint_background(this, 0);
  for (QLabel* label : {Label1, Label2}) paint_with_theme(label, 5, 6);
}

void AutoStartDialog::command1_click() {
  AutostartFlags flags{};
  for (int32_t i = 0; i < autostart_count; ++i) flags[i] = boxes[i]->isChecked() ? 1 : 0;
  save_autostart_options(SettingsStore::instance(), flags);
  accept();
}

}  // namespace corvanta
