/*
 * Lists the watched variables that are not strings, checks the value typed for one of them and
 * writes the resulting bytes into memory. open_dialog refills the names and empties both value
 * fields; Command1_Click hands the chosen entry and both texts to check_watch_change, whose result
 * says what to write, clear or report. A refused value leaves the dialog open for another try.
 */
#include "change_value_dialog.h"

#include "foundation/settings_store.h"
#include "settings_catalogue.h"
#include "watch_dialog_checks.h"

namespace corvanta {

ChangeValueDialog::ChangeValueDialog(WatchWindowLink& link, QWidget* parent)
    : WatchDialog(ToolWindow::change_value_dialog, QStringLiteral("Change Variable Value"),
                  {"Variable Name", "Value (Hex)", "Value (Dec)"}, QStringLiteral("Change"), parent),
      link_(link) {
  Combo1 = add_combo_box("Combo1");
  Text1 = add_text_box("Text1");
  Text2 = add_text_box("Text2");
  connect(Command1, &QPushButton::clicked, this, &ChangeValueDialog::Command1_Click);
  place_fields({Combo1, Text1, Text2}, {2895, 1575, 1935});
  set_tab_order({Text2, Text1, Combo1});
}

// String variables are changed in the Watch Variables window itself.
void ChangeValueDialog::open_dialog() {
  msgbox_showing = false;
  Combo1->clear();
  const WatchList& all = link_.watch_lists().watch_all;
  bool listed = false;
  const QString last = SettingsStore::instance().get_setting(debugging_settings::watch_last_change);
  for (const WatchEntry& entry : all) {
    if (entry.type == 6) continue;
    const QString name = QString::fromStdString(entry.name);
    Combo1->addItem(name);
    listed = listed || name == last;
  }
  Text1->clear();
  Text2->clear();
  // The last changed name returns only while it is still among the listed variables; otherwise the
  // field shows a placeholder.
  Combo1->setEditText(listed ? last : QStringLiteral("(none)"));
  Text2->setFocus();
}

void ChangeValueDialog::Command1_Click() {
  const WatchList& all = link_.watch_lists().watch_all;
  const std::string name = Combo1->currentText().toStdString();
  const int32_t index = find_last_watch_entry(all, name);
  // The name field can hold text that matches no entry, so a failed lookup returns the focus there
  // and saves nothing.
  if (index < 0) {
    Combo1->setFocus();
    return;
  }
  // Saved before the value is checked, so even a refused value leaves this variable preselected at
  // the next opening.
  SettingsStore::instance().save_setting(debugging_settings::watch_last_change, Combo1->currentText());
  const WatchChangeResult result =
      check_watch_change(all[index], Text1->text().toStdString(), Text2->text().toStdString());
  if (result.clear_values) {
    Text1->clear();
    Text2->clear();
  }
  if (!result.accepted) {
    if (!result.message.empty()) message(QString::fromStdString(result.message));
    (result.focus == WatchField::value_dec ? Text2 : Text1)->setFocus();
    return;
  }
  const std::span<uint8_t> memory = link_.watch_memory();
  for (const auto& [address, byte] : result.writes) memory[address] = byte;
  link_.refreshwatch();
  accept();
}

}  // namespace corvanta
