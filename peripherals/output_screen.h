// A read-only box for the text a program sends (the terminals' screens, device 5's output): only
// the rows in view are laid out and painted, and of a long row only the columns in view, so that
// appending a frame's text costs as much as that text, however long the text has grown. It keeps
// the newest characters only (OutputText::kept, and up to a quarter more); once older text went,
// a line above the text says so. Rows are the text's lines, or, wrapping, the lines cut to the
// box's width after their last blank that fits, as a text box breaks them. The mouse selects
// text; the context menu copies it.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QStringList>
#include <vector>

namespace corvanta {

class OutputScreen : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit OutputScreen(QWidget* parent = nullptr);

  // Long lines wrap at the box's width instead of scrolling across.
  void set_wrapping(bool on);
  // '\n' ends a line.
  void append(QStringView text);
  // `after_older_text`: the text is the newest part of a longer one (OutputText::dropped), and
  // the box says so above it.
  void set_text(QStringView text, bool after_older_text = false);
  void clear();
  // Takes back the last characters (a backspace the program sent).
  void remove_last(qsizetype characters);
  const QString& toPlainText() const { return text_; }
  QString selected_text() const;
  void select_all();
  void copy() const;
  // The last row at the bottom of the box and the end of the text in view across, as a text box
  // shows its caret after the last character: a long line without line ends shows its end.
  void scroll_to_end();
  // The rows shown as laid out now, each without its line end: the rows of the line that says
  // older text went first, when it did, then the text's.
  qsizetype row_count() const { return static_cast<qsizetype>(rows_.size()) + lead_rows(); }
  QString row_text(qsizetype row) const;
  // The line shown above the text once older text went.
  static QString older_text_line();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  static constexpr int margin = 4;
  // The rows shown above the text's: the line that says older text went, wrapped as the text is.
  QStringList lead_row_texts() const;
  qsizetype lead_rows() const { return lead_row_texts().size(); }
  // Where row `row` ends, its line end not counted.
  qsizetype row_end(size_t row) const;
  bool row_ends_line(size_t row) const;
  int line_height() const;
  // The font's real advance: the text is drawn at it, so a selection in whole pixels would
  // drift off the characters along a long line.
  double char_width() const;
  // Characters a wrapped row holds: the box's width; 0 while not wrapping.
  qsizetype wrap_columns() const;
  // The rows of the text from the last row on, which text from `scanned_from` on may have
  // lengthened or broken into more.
  void extend_rows(qsizetype scanned_from);
  void lay_out_again();
  // The row that follows one that starts at `start` in `text` and is longer than `columns`.
  static qsizetype wrapped_row_after(QStringView text, qsizetype start, qsizetype columns);
  // The oldest text goes once the text is a quarter past what is kept.
  void drop_oldest();
  // The text offset nearest a point of the viewport.
  qsizetype offset_at(QPoint at) const;
  void update_scroll_bars();

  QString text_;
  std::vector<qsizetype> rows_{0};  // where each row starts
  qsizetype longest_row_ = 0;       // characters
  qsizetype columns_ = 0;           // characters of a wrapped row, 0 while not wrapping
  bool wrapping_ = false;
  bool older_text_gone_ = false;  // text before text_ was let go since the box was last set
  qsizetype anchor_ = 0;          // the selection runs from anchor_ to caret_
  qsizetype caret_ = 0;
};

}  // namespace corvanta
