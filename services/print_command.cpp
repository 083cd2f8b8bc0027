#include "print_command.h"

#include <QFile>
#include <QFont>
#include <QPrinter>
#include <algorithm>

#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/show_modal.h"
#include "foundation/write_target.h"
#include "pdf_file_print.h"
#include "print_dialog.h"
#include "print_progress.h"
#include "print_text.h"
#include "qt_printer_surface.h"

namespace corvanta {

namespace {

void show_print_dialog(QWidget* owner, SettingsStore& store, PrintContext& print, DialogContext& dialogs,
                       const QString& folder) {
  print.print_confirmed = 0;
  if (print.show_print_dialog) {
    print.show_print_dialog(owner);
    return;
  }
  PrintDialog dialog(store, print, dialogs, owner);
  if (!folder.isEmpty()) dialog.pdf_folder = folder;
  show_modal(dialog);
}

// Why the PDF file cannot be written, before anything is printed: a named pipe or a folder at
// the name is no file to replace, and a missing or read-only folder would take the whole print
// to fail at the end. "" when it can be written.
QString pdf_refusal(const QString& path) {
  return QString::fromLocal8Bit(unwritable_reason(QFile::encodeName(path).toStdString()));
}

// The message of a print that failed: the PDF file and why it could not be written, or the
// printer.
QString failure_message(const PrinterChoice& choice, const QString& reason) {
  if (choice.device != QLatin1String(kPdfFileEntry))
    return QStringLiteral("The printer \"%1\" did not take the print job.").arg(choice.device);
  QString message = QStringLiteral("The PDF file \"%1\" could not be written.").arg(choice.pdf_path);
  if (!reason.isEmpty()) message += QLatin1Char(' ') + reason + QLatin1Char('.');
  return message;
}

// The size as stored, which the dialog shows; 0 or less prints at the font's own size, and a
// size far beyond a page's use at the largest one.
QFont printing_font(const PrinterChoice& choice) {
  return installed_font(choice.font_name, FontRole::monospace, std::min(choice.font_size, kLargestPrintFontSize));
}

// The outcome and, for a PDF file that could not be written, why.
PrintResult print_on_printer(const PrinterChoice& choice, const QString& title, const QString& text,
                             SettingsStore& store, const PrintSteps& steps) {
  const PrintRunSettings settings = read_print_run_settings(store);
  if (choice.device == QLatin1String(kPdfFileEntry)) {
    if (QString refusal = pdf_refusal(choice.pdf_path); !refusal.isEmpty())
      return {PrintOutcome::printer_failed, std::move(refusal)};
    return print_pdf_file(choice.pdf_path, printing_font(choice), choice.copies, settings, title, text, steps);
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(choice.device);
  printer.setDocName(title);
  printer.setCopyCount(1);  // each copy is a job of its own
  QtPrinterSurface surface(printer, printing_font(choice), choice.copies, false);
  return {print_text(surface, settings, title, text, steps), {}};
}

}  // namespace

void print_command(QWidget* owner, const QString& title, const QString& text, SettingsStore& store, PrintContext& print,
                   DialogContext& dialogs, const QString& folder) {
  show_print_dialog(owner, store, print, dialogs, folder);
  if (print.print_confirmed != 1) return;

  PrinterChoice& choice = print.printer;
  PrintProgress progress(owner);
  const PrintResult printed = print_on_printer(
      choice, title, text, store,
      [&progress](PrintStage stage, int64_t done, int64_t total) { progress.step(stage, done, total); });
  choice.copies = 1;
  if (printed.outcome == PrintOutcome::no_room)
    my_msgbox(QString::fromLatin1(kNoRoomMessage), 16, QStringLiteral("Print"), dialogs);
  if (printed.outcome == PrintOutcome::printer_failed)
    my_msgbox(failure_message(choice, printed.reason), 16, QStringLiteral("Print"), dialogs);
}

}  // namespace corvanta
