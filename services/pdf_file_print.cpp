#include "pdf_file_print.h"

#include <QFile>
#include <QIODevice>
#include <QPdfWriter>
#include <QPrinter>

#include "foundation/output_file.h"
#include "qt_printer_surface.h"

namespace corvanta {

namespace {

// The PDF writer's output going into the replacement file; a write that fails fails the
// replacement, which keeps the system's reason.
class ReplacementDevice : public QIODevice {
 public:
  explicit ReplacementDevice(FileReplacement& file) : file_(file) { open(QIODevice::WriteOnly); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    return file_.write(std::string_view(data, static_cast<size_t>(size))) ? size : -1;
  }

 private:
  FileReplacement& file_;
};

}  // namespace

PrintResult print_pdf_file(const QString& path, const QFont& font, int copies, const PrintRunSettings& settings,
                           const QString& title, const QString& text, const PrintSteps& steps) {
  FileReplacement file(QFile::encodeName(path).toStdString());
  PrintOutcome outcome = PrintOutcome::printed;
  {
    ReplacementDevice device(file);
    QPdfWriter writer(&device);
    // The page and resolution a PDF printer of this system has: the locale's paper.
    QPrinter pdf_printer(QPrinter::HighResolution);
    pdf_printer.setOutputFormat(QPrinter::PdfFormat);
    writer.setPageLayout(pdf_printer.pageLayout());
    writer.setResolution(pdf_printer.resolution());
    writer.setTitle(title);
    QtPrinterSurface surface(writer, font, copies, true);
    outcome = print_text(surface, settings, title, text, steps);
  }  // the document ends here, with its last copy
  if (outcome != PrintOutcome::printed) return {outcome, {}};
  if (!file.commit().empty()) return {PrintOutcome::printer_failed, QString::fromLocal8Bit(file.reason())};
  return {};
}

}  // namespace corvanta
