// The printer layer over QPrinter and QPainter: geometry in millimetres of the printable
// area, widths in the printing font on the printer itself. To a PDF file all copies go into
// the one document, one after another, since a file cannot hold separate jobs.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPrinter>

#include "printer_surface.h"

namespace corvanta {

class QtPrinterSurface : public PrinterSurface {
 public:
  QtPrinterSurface(QPrinter& printer, const QFont& font);
  ~QtPrinterSurface() override;

  double printable_width_mm() const override;
  double printable_height_mm() const override;
  double line_height_mm() const override;
  double text_width_mm(const QString& text) const override;
  int copies() const override { return printer_.copyCount(); }
  void set_copies(int copies) override { printer_.setCopyCount(copies); }
  bool begin_job() override;
  void new_page() override;
  void draw_line(double x_mm, double y_mm, const QString& line) override;
  bool end_job() override;

 private:
  double pixels_per_mm() const { return printer_.resolution() / 25.4; }

  QPrinter& printer_;
  QFont font_;
  QPainter painter_;
  bool file_output_;
};

}  // namespace corvanta
