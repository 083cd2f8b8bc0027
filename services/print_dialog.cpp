/*
 * Lets the user pick a printer, font and numbers for a print job, and leaves the result in the
 * shared PrintContext. Stored settings are loaded into the dlg_ fields, and the labels and lists
 * are filled from those. A click on a number label comes in through the event filter, is matched
 * to its entry rule, and asks for a new value. Print checks the lists, asks for a file name if a
 * PDF is wanted, stores the choice and confirms; every other way out leaves the job unconfirmed.
 */
#include "print_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QPushButton>
#include <array>

#include "foundation/settings_store.h"
#include "foundation/windows/dialog_keys.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/label_button_keys.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/scaling_math.h"
#include "foundation/windows/show_modal.h"
#include "foundation/windows/startup.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/window_manager.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

QLabel* make_label(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  label->setAutoFillBackground(true);
  return label;
}

// The dialog puts ".pdf" on a name without any extension itself, so that it asks before
// replacing a file of that name.
QString ask_pdf_path(QWidget* owner, const QString& folder) {
  QFileDialog dialog(owner, QStringLiteral("Print"), folder, QStringLiteral("PDF files (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  // A cancelled file dialog gives an empty path, which Command1_Click takes as a wish to stay in
  // the Print dialog.
  return show_modal(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

// The default path chooser captures the dialog, not the folder's value, so it reads pdf_folder
// when it runs. A caller can therefore still change the folder after construction, as
// print_command does.
PrintDialog::PrintDialog(SettingsStore& store, PrintContext& print, DialogContext& dialogs, QWidget* parent)
    : QDialog(parent),
      pdf_folder(app_state().data_folder),
      choose_pdf_path([this](QWidget* owner) { return ask_pdf_path(owner, pdf_folder); }),
      store_(store),
      print_(print),
      dialogs_(dialogs) {
  const SettingsBatch batch(store_);  // the first opening's defaults: one write of the file
  setObjectName(QLatin1String(kStoredName));
  setWindowTitle(QStringLiteral("Print"));
  setModal(true);
  // The controls must exist before the next steps, which scale, paint and fill them.
  build_controls();
  scale_on_load(this, &ScaleFactors::scale_3, tool_window);  // gives it the main font too
  settheme();
  load_print_settings();
  set_topmost(this);
}

// Positions here are unscaled; the constructor scales the finished layout afterwards. A control
// added later than that would keep its raw size.
void PrintDialog::build_controls() {
  setFixedSize(360, 222);
  lab_printer = make_label(this, "lab_printer", "Printer device:", {12, 12, 108, 22});
  lab_font = make_label(this, "lab_font", "Printing font:", {12, 44, 108, 22});
  lab_copies = make_label(this, "lab_copies", "Number of copies:", {12, 76, 108, 22});
  lab_pages = make_label(this, "lab_pages", "Pages", {12, 108, 108, 22});
  lab_from = make_label(this, "lab_from", "From:", {126, 108, 42, 22});
  lab_to = make_label(this, "lab_to", "To:", {226, 108, 34, 22});
  lab_margins = make_label(this, "lab_margins", "Margins (mm)", {12, 140, 108, 22});
  lab_hor = make_label(this, "lab_hor", "Horizontal:", {126, 140, 68, 22});
  lab_ver = make_label(this, "lab_ver", "Vertical:", {246, 140, 54, 22});

  combo_printer = new QComboBox(this);
  combo_printer->setObjectName(QStringLiteral("combo_printer"));
  combo_printer->setGeometry(126, 12, 222, 22);
  combo_printer->setToolTip(QStringLiteral("Select printer for this print job"));
  combo_font = new QComboBox(this);
  combo_font->setObjectName(QStringLiteral("combo_font"));
  combo_font->setGeometry(126, 44, 162, 22);
  combo_font->setToolTip(QStringLiteral("Select font to be used for printing"));

  lab_fontsize = make_label(this, "lab_fontsize", "", {294, 44, 54, 22});
  lab_copiesnum = make_label(this, "lab_copiesnum", "", {126, 76, 54, 22});
  lab_fromnum = make_label(this, "lab_fromnum", "", {170, 108, 50, 22});
  lab_tonum = make_label(this, "lab_tonum", "", {262, 108, 86, 22});
  lab_hornum = make_label(this, "lab_hornum", "", {196, 140, 44, 22});
  lab_vernum = make_label(this, "lab_vernum", "", {302, 140, 46, 22});
  const std::array<std::pair<QLabel*, const char*>, 6> tips = {{
      {lab_fontsize, "Select font size"},
      {lab_copiesnum, "Select number of copies"},
      {lab_fromnum, "Select first page"},
      {lab_tonum, "Select last page"},
      {lab_hornum, "Select horizontal margins"},
      {lab_vernum, "Select vertical margins"},
  }};
  // A QLabel has no clicked signal, so the dialog watches the six value labels' events itself and
  // eventFilter turns a mouse release into a number entry.
  for (const auto& [label, tip] : tips) {
    label->setToolTip(QString::fromLatin1(tip));
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    take_keyboard_clicks(label);
  }

  auto button = [this](const char* name, const char* text, int x) {
    auto* b = new QPushButton(QString::fromLatin1(text), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, 180, 90, 28);
    return b;
  };
  Command1 = button("Command1", "Print", 36);
  Command2 = button("Command2", "Cancel", 135);
  Command3 = button("Command3", "Defaults", 234);
  connect(Command1, &QPushButton::clicked, this, &PrintDialog::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &PrintDialog::reject);
  connect(Command3, &QPushButton::clicked, this, &PrintDialog::Command3_Click);
  give_dialog_keys(this, {.default_button = Command1, .cancel_button = Command2});
}

void PrintDialog::settheme() {
  paint_background(this, 1);
  for (QLabel* caption :
       {lab_printer, lab_font, lab_copies, lab_pages, lab_from, lab_to, lab_margins, lab_hor, lab_ver})
    paint_with_theme(caption, 15, 16);
  for (QWidget* value : std::initializer_list<QWidget*>{combo_printer, combo_font, lab_fontsize, lab_copiesnum,
                                                        lab_fromnum, lab_tonum, lab_hornum, lab_vernum})
    paint_with_theme(value, 7, 8);
}

// Each entry in kPrintEntryRules needs a case here and in field(). load_print_settings uses the
// returned label without testing it for null.
QLabel* PrintDialog::value_label(PrintEntry entry) const {
  switch (entry) {
    case PrintEntry::copies: return lab_copiesnum;
    case PrintEntry::font_size: return lab_fontsize;
    case PrintEntry::first_page: return lab_fromnum;
    case PrintEntry::last_page: return lab_tonum;
    case PrintEntry::margin_h: return lab_hornum;
    case PrintEntry::margin_v: return lab_vernum;
  }
  return nullptr;
}

// Returns a reference so that number_entry and load_print_settings can share one mapping for
// reading and writing. The last return only satisfies the function's type for a value outside the
// cases; an entry left out of the switch would change the number of copies.
int32_t& PrintDialog::field(PrintEntry entry) {
  switch (entry) {
    case PrintEntry::copies: return dlg_copies;
    case PrintEntry::font_size: return dlg_font_size;
    case PrintEntry::first_page: return dlg_first_page;
    case PrintEntry::last_page: return dlg_last_page;
    case PrintEntry::margin_h: return dlg_margin_h;
    case PrintEntry::margin_v: return dlg_margin_v;
  }
  return dlg_copies;
}

// Also serves the Defaults button, so it must be able to run again on a filled dialog. The number
// of copies is not read from the store and starts at 1 each time. The fields have to be set before
// the loop, which reads them through field() to write the labels.
void PrintDialog::load_print_settings() {
  dlg_printer_device = store_.get_setting(services_settings::printer_device);
  dlg_font_name = store_.get_setting(services_settings::printer_font_name);
  dlg_font_size = store_.get_setting_num(services_settings::printer_font_size);
  dlg_copies = 1;
  dlg_first_page = store_.get_setting_num(services_settings::first_page);
  dlg_last_page = store_.get_setting_num(services_settings::last_page);
  dlg_margin_h = store_.get_setting_num(services_settings::margin_horizontal);
  dlg_margin_v = store_.get_setting_num(services_settings::margin_vertical);
  for (const PrintEntryRule& rule : kPrintEntryRules)
    value_label(rule.entry)->setText(QString::number(field(rule.entry)));
  // A stored last page of 0 is shown as "All". This comes after the loop, which has just written
  // "0" into the label.
  if (dlg_last_page == 0) lab_tonum->setText(QStringLiteral("All"));
  fill_printer_list();
  fill_font_list();
}

// Clearing first keeps a reload from listing each printer twice. The PDF entry is added whatever
// printers are installed, so the list is never empty.
void PrintDialog::fill_printer_list() {
  combo_printer->clear();
  combo_printer->addItems(QPrinterInfo::availablePrinterNames());
  combo_printer->addItem(QString::fromLatin1(kPdfFileEntry));
  // Filling an empty combo box selects its first item, so the index is set even when nothing
  // matches: findText then gives -1, which clears the selection. A stored printer that is no
  // longer installed thus leaves the text empty, and Print asks for a choice instead of using
  // another device.
  combo_printer->setCurrentIndex(
      combo_printer->findText(dlg_printer_device, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void PrintDialog::fill_font_list() {
  const QStringList font_names = printing_font_names(QFontDatabase::families());
  combo_font->clear();
  combo_font->addItems(font_names);
  // A stored name that is not installed here selects the family it is printed with.
  combo_font->setCurrentIndex(font_names.indexOf(installed_family(dlg_font_name, FontRole::monospace)));
}

void PrintDialog::show_error(const QString& text) { my_msgbox(text, 16, QStringLiteral("Print"), dialogs_); }

// The checks and the PDF question come before anything is stored, so each early return leaves the
// dialog open with the settings and the print context untouched.
void PrintDialog::Command1_Click() {
  if (combo_printer->currentText().isEmpty()) {
    show_error(QStringLiteral("Printer device not selected."));
    return;
  }
  if (combo_font->currentText().isEmpty()) {
    show_error(QStringLiteral("Printing font not selected."));
    return;
  }
  // What the list shows is what prints, and so what is stored: a name that is not installed here
  // gives way to the family the list put in its place.
  dlg_printer_device = combo_printer->currentText();
  dlg_font_name = combo_font->currentText();
  QString pdf_path;
  // Only the PDF entry needs a file; for a real printer the path stays empty.
  if (dlg_printer_device == QLatin1String(kPdfFileEntry)) {
    pdf_path = choose_pdf_path(this);
    if (pdf_path.isEmpty()) return;
    pdf_path = pdf_file_name(pdf_path);
  }
  store_.save_setting(services_settings::printer_device, dlg_printer_device);
  store_.save_setting(services_settings::printer_font_name, dlg_font_name);
  store_.save_setting_num(services_settings::printer_font_size, dlg_font_size);
  // The values follow the order in which PrinterChoice declares its fields. Device, path and font
  // name are all strings, so swapping two would still compile. Pages and margins are not passed on
  // here, because the print command reads its run settings from the store.
  print_.printer = {dlg_printer_device, pdf_path, dlg_font_name, dlg_font_size, dlg_copies};
  // Set before accept() ends the modal loop, since print_command tests for 1 as soon as the dialog
  // returns.
  print_.print_confirmed = 1;
  accept();
}

// Cancel, Escape and the close box all arrive here, as QDialog sends each of them through
// reject().
void PrintDialog::reject() {
  print_.print_confirmed = 0;
  QDialog::reject();
}

// Defaults are written to the store at once, so a later Cancel does not bring the old values back.
// Reloading then refreshes fields, labels and lists from the store, and also puts the copies back
// to 1.
void PrintDialog::Command3_Click() {
  for (const Setting* text : {&services_settings::printer_device, &services_settings::printer_font_name})
    store_.save_setting(*text, QString::fromUtf8(text->text_default));
  for (const Setting* number :
       {&services_settings::printer_font_size, &services_settings::first_page, &services_settings::last_page,
        &services_settings::margin_horizontal, &services_settings::margin_vertical})
    store_.save_setting_num(*number, number->number_default);
  load_print_settings();
}

void PrintDialog::number_entry(PrintEntry entry) {
  const PrintEntryRule& rule = print_entry_rule(entry);
  // A reference to the dialog's own field, so the assignment further down changes what Print will
  // use. Until then it also supplies the number offered in the input box.
  int32_t& value = field(entry);
  const QString answer =
      my_input_box(QString::fromLatin1(rule.prompt), QStringLiteral("Print"), QString::number(value), dialogs_);
  // Tested before the answer is read, so that a cancelled box changes nothing and shows no
  // message.
  if (dialogs_.input_cancelled) return;
  const EntryAnswer read = read_entry_answer(answer, rule);
  if (read.kind == EntryAnswer::ignored) return;
  // The old value is kept and the input box is not opened again; the user has to click the label
  // for another try.
  if (read.kind == EntryAnswer::out_of_range) {
    show_error(QString::fromLatin1(rule.range_message));
    return;
  }
  value = read.value;
  value_label(entry)->setText(QString::number(value));
  // Entries with a setting are stored immediately, without waiting for Print, and so survive a
  // Cancel. An entry whose rule has none changes only this dialog's field.
  if (rule.setting) store_.save_setting_num(*rule.setting, value);
}

// The event type is tested before the cast, which is valid only for mouse events. Returning true
// ends the handling of a release that opened an entry; everything else goes on to QDialog.
bool PrintDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    for (const PrintEntryRule& rule : kPrintEntryRules) {
      if (watched == value_label(rule.entry)) {
        number_entry(rule.entry);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void PrintDialog::changeEvent(QEvent* event) {
  // ActivationChange arrives both when the window gains focus and when it loses it, so
  // isActiveWindow() limits the call to the gain, for example on coming back from an input box.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) set_topmost(this);
  QDialog::changeEvent(event);
}

}  // namespace corvanta
