// The printer the Print dialog chose and whether it was confirmed. One process-wide context
// serves the program; it outlives the dialog so the print command can read it.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "print_dialog_entries.h"
#include "settings_catalogue.h"

class QWidget;

namespace corvanta {

// The dialog's entry for a PDF file instead of an installed printer.
inline constexpr const char* kPdfFileEntry = "PDF File";

// The PDF file the chosen name stands for: a name that does not end in ".pdf" (in any case)
// gets it, so the file is known for what it is.
QString pdf_file_name(const QString& chosen);

struct PrinterChoice {
  QString device;    // an installed printer's name, or kPdfFileEntry
  QString pdf_path;  // the file when device is kPdfFileEntry
  QString font_name = QString::fromUtf8(services_settings::printer_font_name.text_default);
  int32_t font_size = services_settings::printer_font_size.number_default;
  int32_t copies = 1;
};

struct PrintContext {
  int32_t print_confirmed = 0;  // 1 after "Print", 0 after Cancel or the close box
  PrinterChoice printer;
  // Shows the Print dialog modally over the owner; empty: PrintDialog. Tests replace it.
  std::function<void(QWidget* owner)> show_print_dialog;
};

PrintContext& print_context();

}  // namespace corvanta
