// Prints into a PDF file instead of asking: the print command's dialog is answered with
// "PDF File", and the file is read back with poppler's pdfinfo and pdftotext.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include "services/print_context.h"

namespace corvanta {

inline bool pdf_tools_installed() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// From now on the Print dialog is confirmed at once with the PDF file, font and copies given.
inline void answer_print_dialog_with_pdf(const QString& pdf_path, int copies = 1,
                                         PrintContext& print = print_context()) {
  print.show_print_dialog = [&print, pdf_path, copies](QWidget*) {
    print.printer = {QString::fromLatin1(kPdfFileEntry), pdf_path, QStringLiteral("DejaVu Sans Mono"), 9, copies};
    print.print_confirmed = 1;
  };
}

inline QString run_tool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the PDF, pages separated by form feeds, in its printed layout.
inline QString pdf_text(const QString& pdf_path) {
  return run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf_path, QStringLiteral("-")});
}

inline int pdf_pages(const QString& pdf_path) {
  const QString info = run_tool(QStringLiteral("pdfinfo"), {pdf_path});
  const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}  // namespace corvanta
