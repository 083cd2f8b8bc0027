// A fixed-width printer for layout tests: every character is char_mm wide (a chosen glyph can
// be wider), every line line_mm high; it records each job as pages of (y, text) lines.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "services/printer_surface.h"

namespace corvanta {

struct FakeJob {
  std::vector<QStringList> pages;
  std::vector<std::vector<double>> y;
};

class FakePrinter : public PrinterSurface {
 public:
  double width_mm = 100;
  double height_mm = 100;
  double char_mm = 2;
  double line_mm = 5;
  QChar wide_glyph = QChar(0x2588);  // a glyph that measures wide_glyph_mm
  double wide_glyph_mm = 500;
  int copy_count = 1;
  std::vector<FakeJob> jobs;
  bool job_open = false;

  double printable_width_mm() const override { return width_mm; }
  double printable_height_mm() const override { return height_mm; }
  double line_height_mm() const override { return line_mm; }
  double text_width_mm(const QString& text) const override {
    double w = 0;
    for (QChar c : text) w += c == wide_glyph ? wide_glyph_mm : char_mm;
    return w;
  }
  int copies() const override { return copy_count; }
  void set_copies(int copies) override { copy_count = copies; }
  bool begin_job() override {
    jobs.push_back({{QStringList()}, {{}}});
    job_open = true;
    return true;
  }
  void new_page() override {
    jobs.back().pages.emplace_back();
    jobs.back().y.emplace_back();
  }
  void draw_line(double, double y_mm, const QString& line) override {
    jobs.back().pages.back() << line;
    jobs.back().y.back().push_back(y_mm);
  }
  bool end_job() override {
    job_open = false;
    return true;
  }
};

}  // namespace corvanta
