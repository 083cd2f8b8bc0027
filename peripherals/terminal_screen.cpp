/*
 * Keeps the received text as one string plus the offset at which each line starts, and turns
 * scroll positions and mouse points into offsets in that string. Changed text goes through append,
 * which extends the line starts and the longest length and then sets the scroll ranges. The
 * vertical bar counts lines and the horizontal one pixels; painting, hit testing and scrolling to
 * the end rely on that. The selection is a pair of offsets, which append leaves valid because the
 * text grows at its end.
 */
#include "terminal_screen.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace corvanta {

TerminalScreen::TerminalScreen(QWidget* parent) : QAbstractScrollArea(parent) {
  viewport()->setCursor(Qt::IBeamCursor);
  update_scroll_bars();
}

void TerminalScreen::append(QStringView text) {
  if (text.isEmpty()) return;
  const qsizetype base = text_.size();
  text_.append(text);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\n') continue;
    // The line feed itself is not counted: "ab\ncd" put into an empty box gives length 2 here and
    // a new line start at 3.
    longest_line_ = std::max(longest_line_, base + i - line_starts_.back());
    line_starts_.push_back(base + i + 1);
  }
  // The last line may grow over several calls, so it is measured from its own start and not from
  // this piece: "ab" and then "cd" gives 4.
  longest_line_ = std::max(longest_line_, text_.size() - line_starts_.back());
  update_scroll_bars();
  viewport()->update();
}

void TerminalScreen::set_text(QStringView text) {
  text_.clear();
  // One line start must remain even without text, since append and scroll_to_end read
  // line_starts_.back().
  line_starts_.assign(1, 0);
  longest_line_ = 0;
  anchor_ = caret_ = 0;
  append(text);
  // append returns at once for empty text, so an emptied box needs its bars and view updated here.
  update_scroll_bars();
  viewport()->update();
}

void TerminalScreen::clear() { set_text({}); }

QString TerminalScreen::selected_text() const {
  const qsizetype from = std::min(anchor_, caret_);
  return text_.mid(from, std::max(anchor_, caret_) - from);
}

void TerminalScreen::select_all() {
  anchor_ = 0;
  caret_ = text_.size();
  viewport()->update();
}

void TerminalScreen::copy() const {
  const QString text = selected_text();
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void TerminalScreen::scroll_to_end() {
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  QScrollBar* across = horizontalScrollBar();
  // With 100 characters of 8 pixels the text ends at 800; with room for 600 and the bar at 0, the
  // bar moves to 200.
  const double end = double(text_.size() - line_starts_.back()) * char_width();
  const int room = std::max(0, viewport()->width() - 2 * margin);
  if (end < across->value()) across->setValue(static_cast<int>(std::floor(end)));
  else if (end > across->value() + room) across->setValue(static_cast<int>(std::ceil(end)) - room);
}

// The offset after the line's last character, with its line feed left out: in "ab\ncd" the lines
// end at 2 and 5.
qsizetype TerminalScreen::line_end(size_t line) const {
  return line + 1 < line_starts_.size() ? line_starts_[line + 1] - 1 : text_.size();
}

int TerminalScreen::line_height() const { return std::max(1, fontMetrics().lineSpacing()); }

double TerminalScreen::char_width() const { return std::max(1.0, QFontMetricsF(font()).horizontalAdvance(u'0')); }

void TerminalScreen::update_scroll_bars() {
  const int rows = std::max(1, (viewport()->height() - 2 * margin) / line_height());
  const int lines = static_cast<int>(line_starts_.size());
  verticalScrollBar()->setRange(0, std::max(0, lines - rows));
  verticalScrollBar()->setPageStep(rows);
  // The cap keeps the conversion to int within range for an enormous line.
  const int width = static_cast<int>(std::min(std::ceil(longest_line_ * char_width()), double(1 << 30))) + 2 * margin;
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setSingleStep(static_cast<int>(std::lround(char_width())));
}

void TerminalScreen::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setFont(font());
  const int height = line_height();
  const double width = char_width();
  const int ascent = fontMetrics().ascent();
  const int left = margin - horizontalScrollBar()->value();
  const qsizetype selection_from = std::min(anchor_, caret_);
  const qsizetype selection_to = std::max(anchor_, caret_);
  const QPalette& colours = viewport()->palette();
  const size_t first = static_cast<size_t>(verticalScrollBar()->value());
  // One row more than fits, so that a line cut off by the bottom edge is still painted.
  const size_t rows = static_cast<size_t>(viewport()->height() / height + 1);
  for (size_t line = first; line < line_starts_.size() && line <= first + rows; ++line) {
    const int top = margin + static_cast<int>(line - first) * height;
    const qsizetype start = line_starts_[line];
    const qsizetype end = line_end(line);
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(left, top + ascent, text_.mid(start, end - start));
    const qsizetype from = std::max(start, selection_from);
    // A selected line end shows as one selected cell.
    const qsizetype to = std::min(end + (line + 1 < line_starts_.size() ? 1 : 0), selection_to);
    if (from >= to) continue;
    const QRectF cells(left + double(from - start) * width, top, double(to - from) * width, height);
    painter.fillRect(cells, colours.color(QPalette::Highlight));
    painter.setPen(colours.color(QPalette::HighlightedText));
    // The highlight may be one cell wider than the text drawn on it. For a line from 10 to 13 and
    // a selection from 11 to 14, three cells are filled but only the two characters 11 and 12 are
    // drawn again.
    painter.drawText(QPointF(cells.left(), top + ascent), text_.mid(from, std::min(to, end) - from));
  }
}

void TerminalScreen::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  update_scroll_bars();
}

void TerminalScreen::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) update_scroll_bars();
}

qsizetype TerminalScreen::offset_at(QPoint at) const {
  const int row = std::max(0, (at.y() - margin) / line_height());
  const size_t line =
      std::min(line_starts_.size() - 1, static_cast<size_t>(verticalScrollBar()->value()) + static_cast<size_t>(row));
  const int x = at.x() - margin + horizontalScrollBar()->value();
  // Adding a half picks the nearer gap between characters: at 8 pixels each, x = 19 gives column 2
  // and x = 20 gives column 3.
  const auto column = static_cast<qsizetype>(std::max(0.0, std::floor(x / char_width() + 0.5)));
  return std::min(line_starts_[line] + column, line_end(line));
}

void TerminalScreen::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  caret_ = offset_at(event->position().toPoint());
  if (!(event->modifiers() & Qt::ShiftModifier)) anchor_ = caret_;
  viewport()->update();
}

void TerminalScreen::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = event->position().toPoint();
  // Dragging past an edge scrolls the text along.
  if (at.y() < 0) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  if (at.y() > viewport()->height()) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // Worked out after the scrolling, so that the caret lands on the line now under the pointer.
  caret_ = offset_at(at);
  viewport()->update();
}

void TerminalScreen::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copy_action = menu.addAction(tr("&Copy"), this, &TerminalScreen::copy);
  copy_action->setEnabled(anchor_ != caret_);
  menu.addSeparator();
  QAction* all = menu.addAction(tr("Select All"), this, &TerminalScreen::select_all);
  all->setEnabled(!text_.isEmpty());
  menu.exec(event->globalPos());
}

void TerminalScreen::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Copy) copy();
  else if (event == QKeySequence::SelectAll) select_all();
  else QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace corvanta
