// The Breakpoints Manager's listing rows in one widget: each row's text in the colour scheme,
// its breakpoint mark to the left and the PC marker, painted from the ListingView on the next
// repaint, so that a redraw after every instruction costs no painting of its own.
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
  static constexpr int text_left = 20;  // marks and the PC marker stand left of the text

  QColor background{43, 43, 43};
  QColor text{255, 255, 255};
  bool borders = true;
  int32_t row_chars = 80;

 signals:
  void row_clicked(int row);
  void hovered();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  ListingView& view_;
};

}  // namespace corvanta
