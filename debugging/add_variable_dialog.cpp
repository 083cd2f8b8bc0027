/*
 * Lets the user add a watched variable by name, type and address. open_dialog prepares the fields
 * at each opening, and Command1_Click hands their texts to check_watch_add, which returns either
 * an entry or a message with the field to correct. An accepted entry goes into the lists owned by
 * the link, the watch window is refreshed and the dialog closes.
 */
#include "add_variable_dialog.h"

#include "foundation/settings_store.h"
#include "settings_catalogue.h"
#include "watch_dialog_checks.h"

namespace corvanta {
AddVariableDialog::AddVariableDialog(WatchWindowLink& link, QWidget* parent)
    : WatchDialog(ToolWindow::add_variable_dialog, QStringLiteral("Add New Variable"),
                  {"Variable Name", "Type", "Address (Hex)"}, QStringLiteral("Add"), parent),
      link_(link) {
  Text1 = add_text_box("Text1");
  Combo1 = add_combo_box("Combo1");
  Text2 = add_text_box("Text2");
  connect(Command1, &QPushButton::clicked, this, &AddVariableDialog::Command1_Click);
  // Captions, fields and widths follow the same order, so a new field needs its place in each list
  // and in the tab order.
  place_fields({Text1, Combo1, Text2}, {2535, 1695, 1335});
  set_tab_order({Text1, Combo1, Text2});
}

void AddVariableDialog::open_dialog() {
  // The list is filled anew at each opening; without clearing it the types would pile up.
  Combo1->clear();
  for (const char* type : {"Boolean", "Short", "Integer", "Long", "Single", "UShort", "UInteger", "ULong"})
    Combo1->addItem(QString::fromLatin1(type));
  Text1->clear();
  Text2->clear();
  // Set after the items, because the first item added to an empty combo box becomes the current
  // one and would replace this text.
  Combo1->setEditText(SettingsStore::instance().get_setting(debugging_settings::watch_last_add_type));
  Text1->setFocus();
}

void AddVariableDialog::Command1_Click() {
  WatchLists& lists = link_.watch_lists();
  const WatchAddResult result = check_watch_add(lists.watch_all, Text1->text().toStdString(),
                                                Combo1->currentText().toStdString(), Text2->text().toStdString());
  // A refused entry leaves the dialog open with the typed texts intact and puts the focus on the
  // field at fault, the name being the default.
  if (!result.entry) {
    message(QString::fromStdString(result.message));
    (result.focus == WatchField::type      ? static_cast<QWidget*>(Combo1)
     : result.focus == WatchField::address ? static_cast<QWidget*>(Text2)
                                           : static_cast<QWidget*>(Text1))
        ->setFocus();
    return;
  }
  SettingsStore::instance().save_setting(debugging_settings::watch_last_add_type, Combo1->currentText());
  const std::string failure = lists.add_user_watch_variable(*result.entry);
  // A failure here concerns keeping the variable, not watching it, so the refresh and closing
  // still follow.
  if (!failure.empty())
    message(QStringLiteral("The variable is watched, but not kept for the next load of the program.\r\n\r\n") +
            QString::fromLocal8Bit(failure));
  link_.refreshwatch();
  accept();
}

}  // namespace corvanta
