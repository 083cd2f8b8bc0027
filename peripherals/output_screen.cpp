/*
 * Keeps the text as one string beside a sorted list of the offsets where its rows start, and
 * paints from the two just what is in view. Text added at the end is cut into rows from the last
 * row on; a new wrap width has the whole text cut again. Scroll positions, painting and mouse hits
 * count rows from the top of the box, the line about older text included, while the row list holds
 * the text's rows only, so the lead rows are subtracted on the way. The row list is never empty
 * and starts with 0.
 */
#include "output_screen.h"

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

#include "engine/output_text.h"
#include "foundation/input_file.h"

namespace corvanta {

OutputScreen::OutputScreen(QWidget* parent) : QAbstractScrollArea(parent) {
  viewport()->setCursor(Qt::IBeamCursor);
  update_scroll_bars();
}

void OutputScreen::set_wrapping(bool on) {
  wrapping_ = on;
  // A bar that came and went with the text would change the width the rows wrap at.
  setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  // Turning wrapping off makes wrap_columns return 0, a change of columns that has the rows cut
  // anew at line ends only.
  lay_out_again();
}

void OutputScreen::append(QStringView text) {
  if (text.isEmpty()) return;
  const qsizetype base = text_.size();
  text_.append(text);
  // The rows have to cover the new text before drop_oldest looks among them for a place to cut.
  // The old length is passed so that characters already searched for line ends are not searched
  // again.
  extend_rows(base);
  drop_oldest();
  update_scroll_bars();
  viewport()->update();
}

void OutputScreen::set_text(QStringView text, bool after_older_text) {
  text_.clear();
  anchor_ = caret_ = 0;
  // Even an empty text has one row; extend_rows and scroll_to_end read rows_.back() without a
  // test.
  rows_.assign(1, 0);
  longest_row_ = 0;
  // Set before append, which may drop text and raise the flag itself.
  older_text_gone_ = after_older_text;
  append(text);
  // append returns at once for an empty text, so clear() depends on the two calls here to reset
  // the bars and repaint.
  update_scroll_bars();
  viewport()->update();
}

void OutputScreen::clear() { set_text({}); }

void OutputScreen::remove_last(qsizetype characters) {
  // Taking back 5 characters of 3 leaves an empty text; a negative count takes back none.
  const qsizetype size = text_.size() - std::clamp<qsizetype>(characters, 0, text_.size());
  text_.truncate(size);
  // Rows past the new end go, and so do wrapped rows whose break the characters taken back
  // decided; the rows left are wrapped on from the last one.
  while (rows_.size() > 1) {
    const qsizetype start = rows_.back();
    // text_ is already cut, so start is tested first to keep start - 1 inside it.
    const bool begins_line = start <= size && text_[start - 1] == u'\n';
    // With 10 columns "hello world foo" has rows at 0 and 6. Cut to 10 characters, 0 + 10 >= 10
    // holds: all of it fits the first row and the row at 6 goes. Cut to 11, it still has to wrap
    // and the row stays.
    const bool broken_by_taken = !begins_line && rows_[rows_.size() - 2] + columns_ >= size;
    // A row that starts exactly at the new end stays only after a line end, as the empty last row.
    if (start <= size && !broken_by_taken && (start < size || begins_line)) break;
    rows_.pop_back();
  }
  extend_rows(size);
  anchor_ = std::min(anchor_, size);
  caret_ = std::min(caret_, size);
  update_scroll_bars();
  viewport()->update();
}

QString OutputScreen::selected_text() const {
  const qsizetype from = std::min(anchor_, caret_);
  return text_.mid(from, std::max(anchor_, caret_) - from);
}

void OutputScreen::select_all() {
  anchor_ = 0;
  caret_ = text_.size();
  viewport()->update();
}

void OutputScreen::copy() const {
  const QString text = selected_text();
  // With nothing selected the clipboard keeps what it holds.
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void OutputScreen::scroll_to_end() {
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  if (wrapping_) return;
  QScrollBar* across = horizontalScrollBar();
  const double end = double(text_.size() - rows_.back()) * char_width();
  const int room = std::max(0, viewport()->width() - 2 * margin);
  // With 400 pixels of room and the bar at 300, a last row ending at 80 moves the bar back to 80,
  // one ending at 1000 moves it on to 600, and one ending at 500 leaves it alone.
  if (end < across->value()) across->setValue(static_cast<int>(std::floor(end)));
  else if (end > across->value() + room) across->setValue(static_cast<int>(std::ceil(end)) - room);
}

bool OutputScreen::row_ends_line(size_t row) const {
  // The last row never ends a line: a text that closes with a line end has an empty row after it.
  return row + 1 < rows_.size() && text_[rows_[row + 1] - 1] == u'\n';
}

qsizetype OutputScreen::row_end(size_t row) const {
  if (row + 1 >= rows_.size()) return text_.size();
  // The blank a row was wrapped after still belongs to the row; just the line end is left out.
  return rows_[row + 1] - (row_ends_line(row) ? 1 : 0);
}

QString OutputScreen::row_text(qsizetype row) const {
  if (row < 0 || row >= row_count()) return {};
  if (const QStringList lead = lead_row_texts(); row < lead.size()) return lead[row];
  const auto text_row = static_cast<size_t>(row - lead_rows());
  return text_.mid(rows_[text_row], row_end(text_row) - rows_[text_row]);
}

QString OutputScreen::older_text_line() {
  return "Older text went: only the newest " + QString::fromStdString(size_limit_text(OutputText::kept)) + " are kept.";
}

QStringList OutputScreen::lead_row_texts() const {
  if (!older_text_gone_) return {};
  const QString line = older_text_line();
  QStringList rows;
  qsizetype start = 0;
  while (columns_ > 0 && line.size() - start > columns_) {
    const qsizetype next = wrapped_row_after(line, start, columns_);
    rows << line.mid(start, next - start);
    start = next;
  }
  rows << line.mid(start);
  return rows;
}

// Used as a divisor, as char_width is, so neither goes below 1.
int OutputScreen::line_height() const { return std::max(1, fontMetrics().lineSpacing()); }

// Columns are taken as multiples of the advance of '0', so offsets and drawn characters agree as
// long as the font has a fixed pitch.
double OutputScreen::char_width() const { return std::max(1.0, QFontMetricsF(font()).horizontalAdvance(u'0')); }

qsizetype OutputScreen::wrap_columns() const {
  if (!wrapping_) return 0;
  // A viewport 408 pixels wide with 8 pixel characters holds (408 - 8) / 8 = 50 columns. The
  // minimum of 1 keeps a very narrow box from yielding 0, which means not wrapping.
  return std::max<qsizetype>(1, static_cast<qsizetype>((viewport()->width() - 2 * margin) / char_width()));
}

qsizetype OutputScreen::wrapped_row_after(QStringView text, qsizetype start, qsizetype columns) {
  // The caller has checked that the row is longer than `columns`, so text[limit] exists. With 5
  // columns "hello world" breaks at 6, after the blank at 5; "abcdefghij" has no blank and breaks
  // at 5. The result lies past `start`, so the callers' loops end.
  const qsizetype limit = start + columns;
  // A blank just past the edge may stay at the row's end, as a text box lets it hang there.
  for (qsizetype at = limit; at > start; --at)
    if (text[at] == u' ') return at + 1;
  return limit;
}

void OutputScreen::extend_rows(qsizetype scanned_from) {
  qsizetype row = rows_.back();
  // The line end is searched for from `scanned_from`, but the width is measured from the row's
  // start, as new text may lengthen that row. Appending "cd" and a line end to "ab" and a line end
  // turns rows 0, 3 into 0, 3, 6, the last one empty.
  for (qsizetype from = std::max(scanned_from, row);;) {
    const qsizetype line_end_at = text_.indexOf(u'\n', from);
    const qsizetype line_end = line_end_at < 0 ? text_.size() : line_end_at;
    if (columns_ > 0) {
      while (line_end - row > columns_) {
        row = wrapped_row_after(text_, row, columns_);
        rows_.push_back(row);
      }
    }
    // Of a wrapped line just the last piece is measured, which is enough because the bar across
    // has no range while wrapping.
    longest_row_ = std::max(longest_row_, line_end - row);
    if (line_end_at < 0) return;
    row = from = line_end_at + 1;
    rows_.push_back(row);
  }
}

void OutputScreen::lay_out_again() {
  const qsizetype columns = wrap_columns();
  // A resize that leaves the column count alone does not scan the text again.
  if (columns == columns_) return;
  columns_ = columns;
  rows_.assign(1, 0);
  longest_row_ = 0;
  extend_rows(0);
  update_scroll_bars();
  viewport()->update();
}

void OutputScreen::drop_oldest() {
  // The extra quarter spreads the cost of moving the text and its rows. Were 1000 characters kept,
  // nothing would go up to 1250; at 1251 at least 251 would.
  if (static_cast<size_t>(text_.size()) <= OutputText::kept + OutputText::kept / 4) return;
  const qsizetype wanted = text_.size() - static_cast<qsizetype>(OutputText::kept);
  // At a row's start, so that the rows after it stand as they are.
  const auto first_kept = std::lower_bound(rows_.begin(), rows_.end(), wanted);
  // When the last row alone is longer than what is kept, no row starts late enough and the cut
  // falls inside it.
  const qsizetype cut = first_kept == rows_.end() ? wanted : *first_kept;
  // Counted before the rows change, which makes first_kept invalid.
  const auto rows_dropped = static_cast<int>(first_kept - rows_.begin());
  text_.remove(0, cut);
  if (first_kept == rows_.end()) {
    rows_.assign(1, 0);
    extend_rows(0);
  } else {
    rows_.erase(rows_.begin(), first_kept);
    // With 251 characters to go, rows at 0, 100, 260 and 400 are cut at 260 and become 0 and 140.
    for (qsizetype& start : rows_) start -= cut;
  }
  // A selection that lay wholly in the dropped text collapses at 0.
  anchor_ = std::max<qsizetype>(0, anchor_ - cut);
  caret_ = std::max<qsizetype>(0, caret_ - cut);
  // The first drop brings up the lead line, which pushes the text down. At row 500, with 200 rows
  // dropped and one lead row new, the bar goes to 301.
  const auto lead_before = static_cast<int>(lead_rows());
  older_text_gone_ = true;
  // The rows in view stay in view.
  verticalScrollBar()->setValue(
      std::max(0, verticalScrollBar()->value() - rows_dropped + static_cast<int>(lead_rows()) - lead_before));
}

void OutputScreen::update_scroll_bars() {
  const int rows = std::max(1, (viewport()->height() - 2 * margin) / line_height());
  const int count = static_cast<int>(std::min<size_t>(static_cast<size_t>(row_count()), 1u << 30));
  verticalScrollBar()->setRange(0, std::max(0, count - rows));
  verticalScrollBar()->setPageStep(rows);
  qsizetype widest = longest_row_;
  for (const QString& row : lead_row_texts()) widest = std::max(widest, row.size());
  // Capped while still a double, since a huge width would not fit an int.
  const int width = static_cast<int>(std::min(std::ceil(widest * char_width()), double(1 << 30))) + 2 * margin;
  horizontalScrollBar()->setRange(0, wrapping_ ? 0 : std::max(0, width - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setSingleStep(static_cast<int>(std::lround(char_width())));
}

void OutputScreen::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setFont(font());
  const int height = line_height();
  const double width = char_width();
  const int ascent = fontMetrics().ascent();
  const int across = wrapping_ ? 0 : horizontalScrollBar()->value();
  // Of a long row only the columns in view are drawn.
  const auto first_column = static_cast<qsizetype>(std::floor(across / width));
  const auto columns_in_view = static_cast<qsizetype>(std::ceil(viewport()->width() / width)) + 2;
  // Scrolled 100 pixels with 8 pixel characters, 12 columns are skipped and drawing starts at 4 -
  // 100 + 96 = 0, so scrolling stays smooth within a character.
  const double left = margin - across + double(first_column) * width;
  const qsizetype selection_from = std::min(anchor_, caret_);
  const qsizetype selection_to = std::max(anchor_, caret_);
  const QPalette& colours = viewport()->palette();
  const size_t first = static_cast<size_t>(verticalScrollBar()->value());
  const size_t rows = static_cast<size_t>(viewport()->height() / height + 1);
  const QStringList lead_texts = lead_row_texts();
  const auto lead = static_cast<size_t>(lead_texts.size());
  for (size_t shown = first; shown < rows_.size() + lead && shown <= first + rows; ++shown) {
    const int top = margin + static_cast<int>(shown - first) * height;
    if (shown < lead) {
      // Set apart from what the program wrote, in the text's own colour, readable on any screen.
      QFont italic = font();
      italic.setItalic(true);
      painter.setFont(italic);
      painter.setPen(colours.color(QPalette::Text));
      painter.drawText(QPointF(margin - across, top + ascent), lead_texts[static_cast<qsizetype>(shown)]);
      painter.setFont(font());
      continue;
    }
    const size_t row = shown - lead;
    const qsizetype end = row_end(row);
    // A row that ends left of the view gets start equal to end and draws no text.
    const qsizetype start = std::min(rows_[row] + first_column, end);
    const qsizetype shown_end = std::min(end, start + columns_in_view);
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(QPointF(left, top + ascent), text_.mid(start, shown_end - start));
    const qsizetype from = std::max(start, selection_from);
    // A selected line end shows as one selected cell.
    const qsizetype to = std::min(shown_end + (shown_end == end && row_ends_line(row) ? 1 : 0), selection_to);
    if (from >= to) continue;
    const QRectF cells(left + double(from - start) * width, top, double(to - from) * width, height);
    // The highlight covers text already drawn, so the selected part is drawn again on top in its
    // own colour.
    painter.fillRect(cells, colours.color(QPalette::Highlight));
    painter.setPen(colours.color(QPalette::HighlightedText));
    painter.drawText(QPointF(cells.left(), top + ascent), text_.mid(from, std::min(to, shown_end) - from));
  }
}

void OutputScreen::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  lay_out_again();
  // lay_out_again may return early, yet the ranges and page steps depend on the new size all the
  // same.
  update_scroll_bars();
}

void OutputScreen::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  lay_out_again();
  update_scroll_bars();
}

qsizetype OutputScreen::offset_at(QPoint at) const {
  const int row_in_view = std::max(0, (at.y() - margin) / line_height());
  const size_t shown = static_cast<size_t>(verticalScrollBar()->value()) + static_cast<size_t>(row_in_view);
  // The line above the text is no part of it: the text starts after it.
  if (shown < static_cast<size_t>(lead_rows())) return 0;
  const size_t row = std::min(rows_.size() - 1, shown - static_cast<size_t>(lead_rows()));
  const int x = at.x() - margin + (wrapping_ ? 0 : horizontalScrollBar()->value());
  // Adding a half picks the nearer gap between characters: at 8 pixels each, x = 11 gives column 1
  // and x = 12 gives column 2.
  const auto column = static_cast<qsizetype>(std::max(0.0, std::floor(x / char_width() + 0.5)));
  return std::min(rows_[row] + column, row_end(row));
}

void OutputScreen::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  caret_ = offset_at(event->position().toPoint());
  // With Shift the anchor stays, so the click extends the selection.
  if (!(event->modifiers() & Qt::ShiftModifier)) anchor_ = caret_;
  viewport()->update();
}

void OutputScreen::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = event->position().toPoint();
  // Dragging past an edge scrolls the text along.
  if (at.y() < 0) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  if (at.y() > viewport()->height()) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // The bar has moved by now, so the offset belongs to the rows just brought into view.
  caret_ = offset_at(at);
  viewport()->update();
}

void OutputScreen::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copy_action = menu.addAction(tr("&Copy"), this, &OutputScreen::copy);
  copy_action->setEnabled(anchor_ != caret_);
  menu.addSeparator();
  QAction* all = menu.addAction(tr("Select All"), this, &OutputScreen::select_all);
  all->setEnabled(!text_.isEmpty());
  menu.exec(event->globalPos());
}

void OutputScreen::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Copy) copy();
  else if (event == QKeySequence::SelectAll) select_all();
  else QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace corvanta
