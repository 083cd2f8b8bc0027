/*
 * Paints the rows of a ListingView and turns mouse and keyboard input into signals. The only part
 * of the model it changes itself is the cursor row on a click; breakpoints and scrolling are left
 * to whoever receives the signals. Each paint starts with begin_paint, so that a change made to
 * the model afterwards can request another repaint.
 */
#include "listing_rows_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "foundation/character_cut.h"
#include "foundation/text_contrast.h"
#include "foundation/windows/application_style.h"
#include "listing_font.h"

namespace corvanta {

ListingRowsWidget::ListingRowsWidget(ListingView& view, QWidget* parent) : DeferredPaintWidget(parent), view_(view) {
  setObjectName(QStringLiteral("linija"));
  // Without tracking, Qt reports moves only while a button is held, and hovered would not follow
  // the bare pointer.
  setMouseTracking(true);
  setFont(listing_font());
  // Focus comes by Tab alone; a click acts on a row without taking the focus.
  setFocusPolicy(Qt::TabFocus);
}

void ListingRowsWidget::paintEvent(QPaintEvent*) {
  begin_paint();
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const int text_width = width() - text_left;
  // A listing whose file was written to since it was read shows no rows of it until it is read again.
  const std::optional<std::vector<std::string>> texts = view_.shown_lines();
  // The rows are still drawn below, as empty boxes, while the receiver learns that the file must
  // be read again.
  if (!texts) emit listing_changed();
  for (int row = 0; row < view_.listing_rows; ++row) {
    // Each box is one pixel taller than the pitch, so neighbours share a border line: row 0 covers
    // y 0 to 16 and row 1 starts at 16.
    const QRect box(text_left, row * row_pitch, text_width, row_height);
    painter.fillRect(box, background);
    if (borders) {
      painter.setBrush(Qt::NoBrush);
      painter.setPen(text.darker(180));
      painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    const int32_t line = view_.line_at_row(row);
    if (line == 0 || !texts || static_cast<size_t>(row) >= texts->size()) continue;
    painter.setPen(text);
    const QString shown = first_characters(QString::fromStdString((*texts)[static_cast<size_t>(row)]), row_chars);
    painter.drawText(box.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, shown);
    if (view_.listing.has_breakpoint(line)) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(breakpoint_colour));
      painter.drawEllipse(QRect(breakpoint_mark_left + 1, row * row_pitch + 3, 11, 11));
    }
  }
  if (hasFocus()) {
    // The keyboard's row: a frame in the highlight colour that stands out from the scheme.
    const QRgb highlight = palette().color(QPalette::Highlight).rgb() & RGB_MASK;
    const QRgb frame = readable_on(highlight, background.rgb() & RGB_MASK, outline_contrast);
    painter.setPen(QPen(QColor::fromRgb(frame), 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is two pixels wide and centred on its path, so insetting by one keeps the frame
    // inside the row's box.
    painter.drawRect(QRectF(text_left, view_.cursor_row * row_pitch, text_width, row_height).adjusted(1, 1, -1, -1));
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
  if (row < 0 || row >= view_.listing_rows) return;
  // A click below the listing's last line leaves the keyboard's row where it was, though the
  // signal still goes out.
  if (row < view_.visible_rows()) view_.cursor_row = row;
  emit row_clicked(row);
}

void ListingRowsWidget::mouseMoveEvent(QMouseEvent*) { emit hovered(); }

void ListingRowsWidget::keyPressEvent(QKeyEvent* event) {
  // Keys held with a modifier go to the base class; the keypad flag is let through so that the
  // keypad's Enter and arrows work too.
  if (event->modifiers() & ~Qt::KeypadModifier) {
    DeferredPaintWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Up: emit cursor_moved(-1); return;
    case Qt::Key_Down: emit cursor_moved(1); return;
    case Qt::Key_PageUp: emit cursor_moved(-view_.listing_rows); return;
    case Qt::Key_PageDown: emit cursor_moved(view_.listing_rows); return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Holding the key down must not set and clear the breakpoint over and over, so repeats are
      // swallowed.
      if (!event->isAutoRepeat()) emit row_clicked(view_.cursor_row);
      return;
    default: DeferredPaintWidget::keyPressEvent(event);
  }
}

void ListingRowsWidget::focusInEvent(QFocusEvent* event) {
  DeferredPaintWidget::focusInEvent(event);
  // The frame is drawn only while the widget has the focus, so gaining or losing it needs a
  // repaint.
  update();
}

void ListingRowsWidget::focusOutEvent(QFocusEvent* event) {
  DeferredPaintWidget::focusOutEvent(event);
  update();
}

}  // namespace corvanta
