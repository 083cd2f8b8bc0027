// "Print": the modal dialog every print command shows. The user picks a printer (or "PDF
// File"), the printing font and size, copies, page range and margins; the range and margins
// are saved as they are entered, printer, font and size on "Print". The choice and the
// confirmation go to the print context for print_text.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

#include "foundation/windows/dialog_context.h"
#include "foundation/windows/window_calls.h"
#include "print_context.h"
#include "print_dialog_entries.h"
#include "settings_catalogue.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace corvanta {

class SettingsStore;

class PrintDialog : public QDialog, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form004";

  PrintDialog(SettingsStore& store, PrintContext& print = print_context(), DialogContext& dialogs = dialog_context(),
              QWidget* parent = nullptr);

  void settheme() override;

  // The folder the PDF file is first looked for in: the printed file's, else the data folder.
  QString pdf_folder;
  // The PDF file to write ("" = cancelled), asked in pdf_folder; tests replace it.
  std::function<QString(QWidget* owner)> choose_pdf_path;

  QString dlg_printer_device;
  QString dlg_font_name;
  int32_t dlg_font_size = services_settings::printer_font_size.number_default;
  int32_t dlg_copies = 1;
  int32_t dlg_first_page = 1;
  int32_t dlg_last_page = 0;
  int32_t dlg_margin_h = 10;
  int32_t dlg_margin_v = 10;

  QLabel *lab_printer, *lab_font, *lab_copies, *lab_pages, *lab_from, *lab_to, *lab_margins, *lab_hor, *lab_ver;
  QComboBox *combo_printer, *combo_font;
  QLabel *lab_fontsize, *lab_copiesnum, *lab_fromnum, *lab_tonum, *lab_hornum, *lab_vernum;
  QPushButton *Command1, *Command2, *Command3;

  // The value label of an entry, and the click on it.
  QLabel* value_label(PrintEntry entry) const;
  void number_entry(PrintEntry entry);
  void Command1_Click();
  void Command3_Click();

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void build_controls();
  void load_print_settings();
  void fill_printer_list();
  void fill_font_list();
  int32_t& field(PrintEntry entry);
  void show_error(const QString& text);

  SettingsStore& store_;
  PrintContext& print_;
  DialogContext& dialogs_;
};

}  // namespace corvanta
