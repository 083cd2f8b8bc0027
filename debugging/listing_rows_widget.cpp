#include "listing_rows_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "listing_font.h"

namespace corvanta {

ListingRowsWidget::ListingRowsWidget(ListingView& view, QWidget* parent) : DeferredPaintWidget(parent), view_(view) {
  setObjectName(QStringLiteral("linija"));
  setMouseTracking(true);
  setFont(listing_font());
}

void ListingRowsWidget::paintEvent(QPaintEvent*) {
  begin_paint();
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const int text_width = width() - text_left;
  for (int row = 0; row < view_.listing_rows; ++row) {
    const QRect box(text_left, row * row_pitch, text_width, row_height);
    painter.fillRect(box, background);
    if (borders) {
      painter.setBrush(Qt::NoBrush);
      painter.setPen(text.darker(180));
      painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    const int32_t line = view_.line_at_row(row);
    if (line == 0) continue;
    painter.setPen(text);
    const QString shown = QString::fromStdString(view_.listing.line(line)).left(row_chars);
    painter.drawText(box.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, shown);
    if (view_.listing.has_breakpoint(line)) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(breakpoint_colour));
      painter.drawEllipse(QRect(breakpoint_mark_left + 1, row * row_pitch + 3, 11, 11));
    }
  }
  if (view_.pc_row >= 0) {
    const int top = view_.pc_row * row_pitch;
    painter.setPen(QColor(120, 100, 0));
    painter.setBrush(QColor(pc_marker_colour));
    painter.drawPolygon(QPolygon({QPoint(1, top + 2), QPoint(pc_marker_width - 1, top + 8), QPoint(1, top + 14)}));
  }
}

void ListingRowsWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int row = static_cast<int>(event->position().y()) / row_pitch;
  if (row >= 0 && row < view_.listing_rows) emit row_clicked(row);
}

void ListingRowsWidget::mouseMoveEvent(QMouseEvent*) { emit hovered(); }

}  // namespace corvanta
