// The fixed-pitch text of a machine view (memory, ports, video screen): whole lines painted
// at a fixed row height, with the measures the views lay their cells out by. It is never edited
// as text; a mouse release over it reports the point, so the view can open its edit box there.
#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

namespace corvanta {

class TableText : public QWidget {
  Q_OBJECT
 public:
  explicit TableText(QWidget* parent = nullptr);

  // CR LF separate the lines. The same text again paints nothing.
  void set_text(const QString& text);
  const QString& text() const { return text_; }

  void set_colors(QColor back, QColor fore);
  // The table font, and the measures taken in it (pixels). The text is drawn at the font's
  // real advance, which is seldom a whole pixel: text_advance is what places cells.
  void set_table_font(const QFont& font);
  int text_width(const QString& sample) const;
  double text_advance(const QString& sample) const;
  int row_height() const;
  // The left edge of the text inside the widget.
  static constexpr int margin = 3;

 signals:
  void released(QPoint at);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString text_;
  QStringList lines_;
};

// The cells of a table laid over its text: the first cell's left edge after the row prefix,
// the distance between cells and the row height, all in pixels of the text. The first two
// keep their fractions, so that cell 79 lies where the text draws it.
struct CellGrid {
  double origin_x = 0;
  double pitch = 0;
  int row_height = 0;
  // The (row, column) under a point of the text, when it lies on one of rows x columns cells.
  bool cell_at(QPoint at, int rows, int columns, int& row, int& column) const;
  // The cell's rectangle in the table's parent, width wide.
  QRect cell_rect(const TableText* table, int row, int column, int width) const;
  // A point of the text inside the cell, one pixel in from its top left corner.
  QPoint cell_point(int row, int column) const;
  // The width of the prefix and the given number of cells, whole pixels.
  int width(int columns) const;
};

CellGrid measure_grid(const TableText* table, const QString& prefix, const QString& cell);

// More characters than a one-line box can show, each being at least a pixel wide: what a
// long queue's rendering needs to fill the box.
size_t shown_characters_limit(const QWidget* box);

// The read-only column header above a hex table.
QWidget* hex_column_header(QWidget* parent);
// Moves the header sideways so that its first digit, after the leading blank, stands over the
// grid's first cell.
void align_column_header(QWidget* header, const TableText* table, const CellGrid& grid);

// The font of the views: Lucida Console where installed, else the monospace family drawn here.
QFont view_font(double points);

// Lowers the font by quarter points, from its present size, until the sample fits the width
// and the rows fit the height (never below 1 point). The fixed fonts here are taller than the
// ones the layout was drawn for, so the height counts too.
QFont fitted_font(QFont font, const QString& sample, QSize room, int rows);

// The point size the fixed layouts were drawn for; a window sets it before its controls exist.
void use_design_font_size(QWidget* window);

}  // namespace corvanta
