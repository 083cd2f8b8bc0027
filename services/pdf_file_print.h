// A print to a PDF file, written as every save is: beside the file, and renamed over it only
// once the document is whole. A print that fails (a full disk, the session's file size limit)
// leaves no cut PDF, keeps an older PDF of that name whole, and says why in the system's words.
#pragma once

#include <QFont>
#include <QString>

#include "print_text.h"

namespace corvanta {

// The outcome of a print and, for a file that could not be written, the system's reason.
struct PrintResult {
  PrintOutcome outcome = PrintOutcome::printed;
  QString reason;
};

PrintResult print_pdf_file(const QString& path, const QFont& font, int copies, const PrintRunSettings& settings,
                           const QString& title, const QString& text, const PrintSteps& steps = {});

}  // namespace corvanta
