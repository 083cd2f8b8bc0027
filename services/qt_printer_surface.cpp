#include "qt_printer_surface.h"

#include <QFontMetricsF>

namespace corvanta {

QtPrinterSurface::QtPrinterSurface(QPrinter& printer, const QFont& font)
    : printer_(printer), font_(font), file_output_(!printer.outputFileName().isEmpty()) {}

QtPrinterSurface::~QtPrinterSurface() {
  if (painter_.isActive()) painter_.end();
}

double QtPrinterSurface::printable_width_mm() const {
  return printer_.pageLayout().paintRect(QPageLayout::Millimeter).width();
}

double QtPrinterSurface::printable_height_mm() const {
  return printer_.pageLayout().paintRect(QPageLayout::Millimeter).height();
}

double QtPrinterSurface::line_height_mm() const {
  return QFontMetricsF(font_, &printer_).lineSpacing() / pixels_per_mm();
}

double QtPrinterSurface::text_width_mm(const QString& text) const {
  return QFontMetricsF(font_, &printer_).horizontalAdvance(text) / pixels_per_mm();
}

bool QtPrinterSurface::begin_job() {
  if (painter_.isActive()) {
    // A file's next copy continues the same document on a new page.
    return printer_.newPage();
  }
  if (!painter_.begin(&printer_)) return false;
  painter_.setFont(font_);
  return true;
}

void QtPrinterSurface::new_page() { printer_.newPage(); }

void QtPrinterSurface::draw_line(double x_mm, double y_mm, const QString& line) {
  const double ascent = QFontMetricsF(font_, &printer_).ascent();
  painter_.drawText(QPointF(x_mm * pixels_per_mm(), y_mm * pixels_per_mm() + ascent), line);
}

bool QtPrinterSurface::end_job() {
  if (file_output_) return true;  // the document ends with the last copy, in the destructor
  return painter_.end();
}

}  // namespace corvanta
