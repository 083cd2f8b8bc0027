/*
 * Lets the user edit the module slots through a grid with one row for each slot. SET and DEL
 * change the ModuleHost in memory, and slot_display then refills the rows from it, so the window
 * keeps no slot state of its own. Close saves the slots before it reconnects them, because
 * connecting reads the settings. Registering a library is a separate path that leaves the slots
 * alone.
 */
#include "external_modules_window.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/dialog_keys.h"
#include "foundation/windows/file_dialogs.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/startup.h"
#include "foundation/windows/theme_colors.h"
#include "settings_catalogue.h"

namespace corvanta {

ExternalModulesWindow::ExternalModulesWindow(ExternalModules& modules)
    : ToolWindowFrame({.number = ToolWindow::external_modules}), modules_(modules) {
  setWindowTitle(QStringLiteral("External Modules"));
  choose_file = [](QWidget* owner, const QString& title, const QString& folder, const QString& filter) {
    return ask_open_file(owner, title, folder, filter);
  };
  auto* grid = new QGridLayout(this);
  for (int i = 0; i < module_slot_count; ++i) {
    const QString n = QString::number(i + 1);
    // The widgets are made without a parent; adding them to the window's layout gives them one,
    // and the window then deletes them.
    Label[i] = new QLabel(QStringLiteral("External Module %1:").arg(n));
    Label[i]->setObjectName(QStringLiteral("Label") + n);
    Label[i]->setAutoFillBackground(true);
    obj[i] = new QLabel;
    obj[i]->setObjectName(QStringLiteral("obj") + n);
    obj[i]->setFrameShape(QFrame::Panel);
    obj[i]->setFrameShadow(QFrame::Sunken);
    obj[i]->setAutoFillBackground(true);
    // Keeps the column 18 capital Ms wide even when the slot is off and the text empty; at 10
    // pixels an M that is 180 pixels.
    obj[i]->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 18);
    set[i] = new QPushButton(QStringLiteral("SET"));
    set[i]->setObjectName(QStringLiteral("set") + n);
    del[i] = new QPushButton(QStringLiteral("DEL"));
    del[i]->setObjectName(QStringLiteral("del") + n);
    grid->addWidget(Label[i], i, 0);
    grid->addWidget(obj[i], i, 1);
    grid->addWidget(set[i], i, 2);
    grid->addWidget(del[i], i, 3);
    // Slots count from 1 and the arrays from 0, so the first row passes 1. The index is captured
    // by value, since the loop variable is gone when the click comes.
    connect(set[i], &QPushButton::clicked, this, [this, i] { set_Click(i + 1); });
    connect(del[i], &QPushButton::clicked, this, [this, i] { del_Click(i + 1); });
  }
  grid->setColumnStretch(1, 1);
  // The window follows the layout's size hint: a long reference widens it, and the user cannot
  // resize it.
  grid->setSizeConstraint(QLayout::SetFixedSize);
  Command2 = new QPushButton(QStringLiteral("Register Module"));
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setToolTip(
      QStringLiteral("Used to register module library file; especially needed when the file path has been changed"));
  Command1 = new QPushButton(QStringLiteral("Close"));
  Command1->setObjectName(QStringLiteral("Command1"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2);
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  // Slot rows take 0 to module_slot_count - 1, so this is the first free row, spanning all four
  // columns.
  grid->addLayout(buttons, module_slot_count, 0, 1, 4);
  connect(Command1, &QPushButton::clicked, this, &ExternalModulesWindow::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &ExternalModulesWindow::Command2_Click);
  // Escape leaves as the close box does, keeping the edits in memory only.
  give_dialog_keys(this);
}

void ExternalModulesWindow::theme_window() {
  for (int i = 0; i < module_slot_count; ++i) {
    paint_with_theme(Label[i], 5, 6);
    paint_with_theme(obj[i], 7, 8);
  }
}

void ExternalModulesWindow::slot_display() {
  show();
  raise();
  for (int i = 0; i < module_slot_count; ++i) {
    const ModuleSlot& slot = modules_.host().slot(i + 1);
    const bool on = slot.ext_module_on == 1;
    // Exactly one of the two buttons is enabled, so a taken slot must be cleared with DEL before
    // SET can fill it again.
    set[i]->setEnabled(!on);
    del[i]->setEnabled(on);
    obj[i]->setText(on ? QString::fromStdString(slot.ext_module_progid) : QString());
  }
  Command1->setFocus();
}

void ExternalModulesWindow::set_Click(int slot) {
  const QString answer =
      my_input_box(QStringLiteral("Please enter external module reference in the form:\r\nApplicationName.ObjectName"),
                   product_caption(), QString());
  if (answer.isEmpty()) return;
  // Only the dot is checked here; a reference that cannot be connected is reported after Close.
  if (!answer.contains(u'.')) {
    show_info(this, QStringLiteral("Dot character '.' is required."));
    return;
  }
  modules_.host().set_progid(slot, answer.toStdString());
  slot_display();
}

void ExternalModulesWindow::del_Click(int slot) {
  modules_.host().set_progid(slot, module_off);
  slot_display();
}

void ExternalModulesWindow::Command1_Click() {
  SettingsStore& store = SettingsStore::instance();
  for (int i = 1; i <= module_slot_count; ++i)
    store.save_setting(*peripherals_settings::module_slots[i - 1],
                       QString::fromStdString(modules_.host().slot(i).ext_module_progid));
  // Must follow the saving above, since this reads the slots back from the settings; unsaved edits
  // would be lost.
  modules_.kreirajobjekte(ModuleConnection::by_hand);
  close();
}

// The chosen library is loaded only to check it and to read its name; the path is kept as
// chosen, and nothing is run besides the library's own loading.
void ExternalModulesWindow::Command2_Click() {
  SettingsStore& store = SettingsStore::instance();
  const QString folder = store.get_setting(peripherals_settings::last_module_path, app_state().app_path);
  const QString path = choose_file(this, QStringLiteral("Please Locate Module Library File"), folder,
                                   QStringLiteral("Module libraries (*.so);;All files (*)"));
  if (path.isEmpty()) return;
  const QFileInfo file(path);
  if (!file.isFile()) {
    show_info(this, QStringLiteral("The file does not exist."));
    return;
  }
  // The folder is kept before the library is checked, so it is remembered even after a refusal.
  // For /opt/m/a.so the stored text is /opt/m/.
  store.save_setting(peripherals_settings::last_module_path, file.absolutePath() + u'/');
  QString error;
  if (modules_.register_library(file.absoluteFilePath(), error).isEmpty()) {
    my_msgbox(QStringLiteral("The module was not registered.\r\n\r\n") + error, 48, product_caption());
    return;
  }
  show_info(this, QStringLiteral("Module registered."));
}

}  // namespace corvanta
