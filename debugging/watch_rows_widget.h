// The Watch Variables display: one text line per shown entry, each in its own colour, painted
// on the next repaint. A left click reports its row once (a double click does not repeat it);
// a right click reports no row.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "deferred_paint_widget.h"

namespace corvanta {

class WatchRowsWidget : public DeferredPaintWidget {
  Q_OBJECT
 public:
  explicit WatchRowsWidget(QWidget* parent = nullptr);

  struct Row {
    QString text;
    QColor colour;
  };
  std::vector<Row> rows;

  int line_height() const;
  // Whole lines that fit the display.
  int whole_rows() const;

 signals:
  void row_clicked(int row);
  void right_clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int pressed_row_ = -1;
};

}  // namespace corvanta
