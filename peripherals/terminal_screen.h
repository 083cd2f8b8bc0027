// The terminal's screen box: the text the program has sent, read-only, of which only the lines
// in view are laid out and painted. Appending a frame's text costs as much as that text, however
// long the screen has grown. The mouse selects text; the context menu copies it.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <vector>

namespace corvanta {

class TerminalScreen : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit TerminalScreen(QWidget* parent = nullptr);

  // '\n' ends a line.
  void append(QStringView text);
  void set_text(QStringView text);
  void clear();
  const QString& toPlainText() const { return text_; }
  QString selected_text() const;
  void select_all();
  void copy() const;
  // The last line at the bottom of the box and the end of the text in view across, as a text box
  // shows its caret after the last character: a long line without line ends shows its end.
  void scroll_to_end();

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
  qsizetype line_end(size_t line) const;
  int line_height() const;
  // The font's real advance: the text is drawn at it, so a selection in whole pixels would
  // drift off the characters along a long line.
  double char_width() const;
  // The text offset nearest a point of the viewport.
  qsizetype offset_at(QPoint at) const;
  void update_scroll_bars();

  QString text_;
  std::vector<qsizetype> line_starts_{0};
  qsizetype longest_line_ = 0;  // characters
  qsizetype anchor_ = 0;        // the selection runs from anchor_ to caret_
  qsizetype caret_ = 0;
};

}  // namespace corvanta
