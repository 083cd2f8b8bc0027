// What the text printing needs of a printer: page geometry and text widths in millimetres,
// the number of copies, and jobs made of pages of positioned lines. The Qt layer drives a
// QPrinter; tests use a fixed-width fake.
#pragma once

#include <QString>

namespace corvanta {

class PrinterSurface {
 public:
  virtual ~PrinterSurface() = default;

  virtual double printable_width_mm() const = 0;
  virtual double printable_height_mm() const = 0;
  // How far one printed line moves the print position down.
  virtual double line_height_mm() const = 0;
  virtual double text_width_mm(const QString& text) const = 0;

  virtual int copies() const = 0;
  virtual void set_copies(int copies) = 0;

  // One job: begin, pages separated by new_page, end. A false result means the printer
  // failed and the run stops there.
  virtual bool begin_job() = 0;
  virtual void new_page() = 0;
  // The line's top-left corner at (x, y) mm from the printable area's corner.
  virtual void draw_line(double x_mm, double y_mm, const QString& line) = 0;
  virtual bool end_job() = 0;
};

}  // namespace corvanta
