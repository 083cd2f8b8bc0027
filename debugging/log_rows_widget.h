// The Simulation Log Viewer's 15 rows in one widget: each row's 60 visible columns, coloured by
// column unless the row was added under "No Colors" or "No Colors" is checked now. Painting
// waits for the next repaint, so adding a row after every instruction costs no painting.
#pragma once

#include "deferred_paint_widget.h"

#include "log_rows.h"

namespace corvanta {

class LogRowsWidget : public DeferredPaintWidget {
  Q_OBJECT
 public:
  LogRowsWidget(const LogRowStore& rows, const LogScroll& bar, QWidget* parent = nullptr);

  static constexpr int row_height = 17;
  int32_t first_column = 0;  // table column shown first: pozicijah - 1
  bool plain = false;        // "No Colors" checked

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const LogRowStore& rows_;
  const LogScroll& bar_;
};

}  // namespace corvanta
