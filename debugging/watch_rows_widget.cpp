#include "watch_rows_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

#include "foundation/windows/theme_colors.h"
#include "listing_font.h"

namespace corvanta {

namespace {

constexpr int text_margin = 3;

}  // namespace

WatchRowsWidget::WatchRowsWidget(QWidget* parent) : DeferredPaintWidget(parent) {
  setObjectName(QStringLiteral("Text1"));
  setFont(listing_font());
  setCursor(Qt::PointingHandCursor);
  // White whatever the theme; the palette says so for what is drawn over it (the focus frame).
  paint_fixed_colors(this, Qt::white);
}

int WatchRowsWidget::line_height() const { return fontMetrics().height(); }

int WatchRowsWidget::whole_rows() const { return std::max(0, (height() - text_margin) / line_height()); }

void WatchRowsWidget::paintEvent(QPaintEvent*) {
  begin_paint();
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.setPen(QColor(160, 160, 160));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  QTextOption option(Qt::AlignLeft | Qt::AlignTop);
  option.setWrapMode(QTextOption::NoWrap);
  option.setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8);
  const int h = line_height();
  for (size_t i = 0; i < rows.size(); ++i) {
    const QRectF box(text_margin, text_margin + static_cast<int>(i) * h, width() - 2 * text_margin, h);
    if (box.top() >= height()) break;
    painter.setPen(rows[i].colour);
    painter.drawText(box, rows[i].text, option);
  }
}

void WatchRowsWidget::mousePressEvent(QMouseEvent* event) {
  pressed_row_ = -1;
  if (event->button() != Qt::LeftButton) return;
  pressed_row_ = std::max(0, static_cast<int>(event->position().y()) - text_margin) / line_height();
}

void WatchRowsWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    emit right_clicked();
    return;
  }
  const int row = pressed_row_;
  pressed_row_ = -1;
  if (event->button() == Qt::LeftButton && row >= 0) emit row_clicked(row);
}

// The second press of a double click: its release must not act on the row again (in delete
// mode that row now holds the next variable).
void WatchRowsWidget::mouseDoubleClickEvent(QMouseEvent*) { pressed_row_ = -1; }

}  // namespace corvanta
