#include "print_command.h"

#include <QFont>
#include <QPrinter>
#include <algorithm>

#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/message_box.h"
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

}  // namespace

void print_command(QWidget* owner, const QString& title, const QString& text, SettingsStore& store, PrintContext& print,
                   DialogContext& dialogs, const QString& folder) {
  show_print_dialog(owner, store, print, dialogs, folder);
  if (print.print_confirmed != 1) return;

  PrinterChoice& choice = print.printer;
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
  const PrintOutcome outcome = print_text(surface, read_print_run_settings(store), title, text);
  choice.copies = 1;
  if (outcome == PrintOutcome::no_room)
    my_msgbox(QString::fromLatin1(kNoRoomMessage), 16, QStringLiteral("Print"), dialogs);
}

}  // namespace corvanta
