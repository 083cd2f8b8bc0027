/*
 * Paints lines of text at a fixed row height and computes where table cells lie over them. Two
 * coordinate systems meet here: painting adds the margin and a mouse release subtracts it, so a
 * released point is already in the text coordinates that cell_at expects, while cell_rect adds the
 * margin and the table's position to give parent coordinates. A CellGrid is a snapshot of the
 * font's measures, so it has to be measured again after the table font changes.
 */
#include "table_text.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/theme_colors.h"

namespace corvanta {

TableText::TableText(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  set_colors(Qt::white, Qt::black);
  setFocusPolicy(Qt::NoFocus);
}

void TableText::set_text(const QString& text) {
  if (text == text_) return;
  text_ = text;
  lines_ = text.split(QStringLiteral("\r\n"));
  update();
}

void TableText::set_colors(QColor back, QColor fore) { paint_fixed_colors(this, back, fore); }

void TableText::set_table_font(const QFont& font) {
  setFont(font);
  update();
}

int TableText::text_width(const QString& sample) const { return fontMetrics().horizontalAdvance(sample); }

double TableText::text_advance(const QString& sample) const { return QFontMetricsF(font()).horizontalAdvance(sample); }

int TableText::row_height() const { return fontMetrics().height(); }

void TableText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics = fontMetrics();
  const int step = row_height();
  for (int row = 0; row < lines_.size(); ++row)
    painter.drawText(margin, margin + row * step + metrics.ascent(), lines_[row]);
}

void TableText::mouseReleaseEvent(QMouseEvent* event) {
  emit released(event->position().toPoint() - QPoint(margin, margin));
}

bool CellGrid::cell_at(QPoint at, int rows, int columns, int& row, int& column) const {
  // These tests also protect the divisions: a zero row height makes the allowed y range empty, and
  // x beyond origin_x keeps the column from going negative. With origin 20.5 and pitch 7.2, x = 50
  // gives 29.5 / 7.2, column 4. Use row and column only when the result is true, since both may be
  // written before the column is refused.
  if (at.x() <= origin_x || at.y() < 0 || at.y() >= rows * row_height || pitch <= 0) return false;
  column = static_cast<int>((at.x() - origin_x) / pitch);
  row = at.y() / row_height;
  return column < columns;
}

QRect CellGrid::cell_rect(const TableText* table, int row, int column, int width) const {
  // Rounding comes after the multiplication so that errors do not add up: at pitch 7.2, column 79
  // lies 569 pixels from the first cell, where a pitch rounded to 7 would give 553.
  return {table->x() + TableText::margin + static_cast<int>(std::lround(origin_x + column * pitch)),
          table->y() + TableText::margin + row * row_height, width, row_height};
}

QPoint CellGrid::cell_point(int row, int column) const {
  // Rounding can put the edge up to half a pixel too far left; the extra pixel brings the point
  // back inside, as cell_at refuses x at or before origin_x.
  return {static_cast<int>(std::lround(origin_x + column * pitch)) + 1, row * row_height + 1};
}

int CellGrid::width(int columns) const { return static_cast<int>(std::ceil(origin_x + columns * pitch)); }

CellGrid measure_grid(const TableText* table, const QString& prefix, const QString& cell) {
  return {table->text_advance(prefix), table->text_advance(cell), table->row_height()};
}

size_t shown_characters_limit(const QWidget* box) { return static_cast<size_t>(std::max(256, box->width() + 1)); }

QWidget* hex_column_header(QWidget* parent) {
  auto* header = new QLineEdit(QStringLiteral(" 0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F"), parent);
  header->setObjectName("Text1");
  header->setReadOnly(true);
  header->setFocusPolicy(Qt::NoFocus);
  header->setFrame(false);
  return header;
}

void align_column_header(QWidget* header, const TableText* table, const CellGrid& grid) {
  // Only x of the rectangle is used, so its width can be 0. It is in the coordinates of the
  // table's parent, which must be the header's parent too.
  header->move(grid.cell_rect(table, 0, 0, 0).x() - table->text_width(QStringLiteral(" ")), header->y());
}

QFont view_font(double points) { return installed_font(QStringLiteral("Lucida Console"), FontRole::monospace, points); }

QFont fitted_font(QFont font, const QString& sample, QSize room, int rows) {
  double size = font.pointSizeF();
  for (;;) {
    font.setPointSizeF(size);
    const QFontMetrics metrics(font);
    const bool fits = TableText::margin * 2 + metrics.horizontalAdvance(sample) <= room.width() &&
                      TableText::margin * 2 + rows * metrics.height() <= room.height();
    // At 1 point or less the font is returned even if the sample does not fit, which ends the loop
    // however small the room is.
    if (fits || size <= 1.0) return font;
    size -= 0.25;
  }
}

void use_design_font_size(QWidget* window) {
  QFont font = window->font();
  font.setPointSizeF(8);
  window->setFont(font);
}

}  // namespace corvanta
