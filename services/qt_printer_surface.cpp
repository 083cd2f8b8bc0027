/*
 * Measures and paints on a paged device, turning millimetres into the device's pixels and back.
 * Jobs map to the painter: begin_job starts it and end_job ends it, except with one_document,
 * where it stays active between copies until the destructor ends it. The device must therefore
 * outlive this object.
 */
#include "qt_printer_surface.h"

namespace corvanta {

QtPrinterSurface::QtPrinterSurface(QPagedPaintDevice& device, const QFont& font, int copies, bool one_document)
    : device_(device), font_(font), metrics_(font_, &device_), copies_(copies), one_document_(one_document) {}

QtPrinterSurface::~QtPrinterSurface() {
  if (painter_.isActive()) painter_.end();
}

double QtPrinterSurface::printable_width_mm() const {
  return device_.pageLayout().paintRect(QPageLayout::Millimeter).width();
}

double QtPrinterSurface::printable_height_mm() const {
  return device_.pageLayout().paintRect(QPageLayout::Millimeter).height();
}

double QtPrinterSurface::line_height_mm() const { return metrics_.lineSpacing() / pixels_per_mm(); }

double QtPrinterSurface::text_width_mm(const QString& text) const {
  return metrics_.horizontalAdvance(text) / pixels_per_mm();
}

bool QtPrinterSurface::begin_job() {
  if (painter_.isActive()) {
    // A file's next copy continues the same document on a new page.
    return device_.newPage();
  }
  if (!painter_.begin(&device_)) return false;
  // Set after begin, which resets the painter's font.
  painter_.setFont(font_);
  return true;
}

void QtPrinterSurface::new_page() { device_.newPage(); }

void QtPrinterSurface::draw_line(double x_mm, double y_mm, const QString& line) {
  const double ascent = metrics_.ascent();
  // drawText places the baseline at y, hence the ascent added to the line's top.
  painter_.drawText(QPointF(x_mm * pixels_per_mm(), y_mm * pixels_per_mm() + ascent), line);
}

bool QtPrinterSurface::end_job() {
  if (one_document_) return true;  // the document ends with the last copy, in the destructor
  return painter_.end();
}

}  // namespace corvanta
