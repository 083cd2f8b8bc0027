// The printer layer over a paged paint device (a QPrinter, or the QPdfWriter of a PDF file) and
// QPainter: geometry in millimetres of the printable area, widths in the printing font on the
// device itself. To a PDF file all copies go into the one document, one after another, since a
// file cannot hold separate jobs.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include "printer_surface.h"

namespace corvanta {

class QtPrinterSurface : public PrinterSurface {
 public:
  // `one_document`: every copy goes into the document begun first, which ends with this object.
  QtPrinterSurface(QPagedPaintDevice& device, const QFont& font, int copies, bool one_document);
  ~QtPrinterSurface() override;

  double printable_width_mm() const override;
  double printable_height_mm() const override;
  double line_height_mm() const override;
  double text_width_mm(const QString& text) const override;
  int copies() const override { return copies_; }
  void set_copies(int copies) override { copies_ = copies; }
  bool begin_job() override;
  void new_page() override;
  void draw_line(double x_mm, double y_mm, const QString& line) override;
  bool end_job() override;

 private:
  double pixels_per_mm() const { return device_.logicalDpiY() / 25.4; }

  QPagedPaintDevice& device_;
  QFont font_;
  // Made once: making the metrics of a font on the device costs more than measuring a line.
  QFontMetricsF metrics_;
  QPainter painter_;
  int copies_;
  bool one_document_;
};

}  // namespace corvanta
