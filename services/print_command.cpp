#include "print_command.h"

#include <QFile>
#include <QFont>
#include <QPrinter>
#include <algorithm>

#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/message_box.h"
#include "foundation/write_target.h"
#include "print_dialog.h"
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
  dialog.exec();
}

// Why the PDF file cannot be written, before the printer opens it: a named pipe at the name
// would hold the program until a reader came, and a missing or read-only folder would print
// nothing without a word. "" when it can be written.
QString pdf_refusal(const QString& path) {
  return QString::fromLocal8Bit(unwritable_reason(QFile::encodeName(path).toStdString()));
}

// The message of a print that failed: the PDF file and why it cannot be written, so far as
// the file tells, or the printer.
QString failure_message(const PrinterChoice& choice) {
  if (choice.device != QLatin1String(kPdfFileEntry))
    return QStringLiteral("The printer \"%1\" did not take the print job.").arg(choice.device);
  QString message = QStringLiteral("The PDF file \"%1\" could not be written.").arg(choice.pdf_path);
  const QString reason = pdf_refusal(choice.pdf_path);
  if (!reason.isEmpty()) message += QLatin1Char(' ') + reason + QLatin1Char('.');
  return message;
}

PrintOutcome print_on_printer(const PrinterChoice& choice, const QString& title, const QString& text,
                              SettingsStore& store) {
  QPrinter printer(QPrinter::HighResolution);
  if (choice.device == QLatin1String(kPdfFileEntry)) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(choice.pdf_path);
  } else {
    printer.setPrinterName(choice.device);
  }
  printer.setDocName(title);
  printer.setCopyCount(choice.copies);
  // The size as stored, which the dialog shows; 0 or less prints at the font's own size, and a
  // size far beyond a page's use at the largest one.
  const QFont font =
      installed_font(choice.font_name, FontRole::monospace, std::min(choice.font_size, kLargestPrintFontSize));
  QtPrinterSurface surface(printer, font);
  return print_text(surface, read_print_run_settings(store), title, text);
}

}  // namespace

void print_command(QWidget* owner, const QString& title, const QString& text, SettingsStore& store, PrintContext& print,
                   DialogContext& dialogs, const QString& folder) {
  show_print_dialog(owner, store, print, dialogs, folder);
  if (print.print_confirmed != 1) return;

  PrinterChoice& choice = print.printer;
  const bool refused = choice.device == QLatin1String(kPdfFileEntry) && !pdf_refusal(choice.pdf_path).isEmpty();
  const PrintOutcome outcome = refused ? PrintOutcome::printer_failed : print_on_printer(choice, title, text, store);
  choice.copies = 1;
  if (outcome == PrintOutcome::no_room)
    my_msgbox(QString::fromLatin1(kNoRoomMessage), 16, QStringLiteral("Print"), dialogs);
  if (outcome == PrintOutcome::printer_failed) my_msgbox(failure_message(choice), 16, QStringLiteral("Print"), dialogs);
}

}  // namespace corvanta
