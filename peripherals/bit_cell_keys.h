// The keys of a latch's eight bit cells, bit 7 at the left: the row is one Tab stop, on the
// cell the keyboard last picked (bit 7 at first); Left and Right pick the next cell, and Space,
// Enter, Return and F2 flip the picked bit as a click on its cell does. Only the picked cell
// takes the focus, so the row keeps one place in the Tab order wherever the pick is.
#pragma once

#include <QObject>
#include <QWidget>
#include <array>

namespace corvanta {

class BitCellKeys : public QObject {
  Q_OBJECT
 public:
  // cells[bit]; the owner draws the focused cell ringed.
  BitCellKeys(const std::array<QWidget*, 8>& cells, QObject* owner);
  int picked() const { return picked_; }

 signals:
  void flipped(int bit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void pick(int bit);

  std::array<QWidget*, 8> cells_;
  int picked_ = 7;
};

}  // namespace corvanta
