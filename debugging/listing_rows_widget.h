// The Breakpoints Manager's listing rows in one widget: each row's text in the colour scheme,
// its breakpoint mark and the PC marker to the left, painted from the ListingView on the next
// repaint, so that a redraw after every instruction costs no painting of its own. Tab reaches
// the rows: a frame marks the row the keyboard is on, which Up, Down, Page Up and Page Down
// move, and Space or Enter act on that row as a click does.
#pragma once

#include <QColor>

#include "deferred_paint_widget.h"
#include "listing_view.h"

namespace corvanta {

class ListingRowsWidget : public DeferredPaintWidget {
  Q_OBJECT
 public:
  explicit ListingRowsWidget(ListingView& view, QWidget* parent = nullptr);

  static constexpr int row_pitch = 16;
  static constexpr int row_height = 17;
  // Left of the text, side by side so that a breakpoint at the PC shows both: the PC marker,
  // then the breakpoint mark.
  static constexpr int pc_marker_width = 16;
  static constexpr int breakpoint_mark_left = pc_marker_width + 1;
  static constexpr int text_left = breakpoint_mark_left + 15;
  static constexpr QRgb breakpoint_colour = qRgb(220, 0, 0);
  static constexpr QRgb pc_marker_colour = qRgb(255, 230, 0);

  QColor background{43, 43, 43};
  QColor text{255, 255, 255};
  bool borders = true;
  int32_t row_chars = 80;

 signals:
  void row_clicked(int row);
  void hovered();
  // The keyboard's row moves by this many rows.
  void cursor_moved(int step);
  // A paint found the listing's file written to since it was read.
  void listing_changed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  ListingView& view_;
};

}  // namespace corvanta
