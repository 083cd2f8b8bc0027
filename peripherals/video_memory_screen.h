// The Video Memory Screen (window 7): an area of memory shown as rows of characters, as a
// memory-mapped text screen would show it; a character typed into a cell writes its byte.
// Addresses past FFFFh wrap to 0000h.
#pragma once

#include <QTimer>

#include "foundation/windows/tool_window_frame.h"
#include "peripheral_host.h"
#include "table_text.h"

namespace corvanta {

class CellCursor;
class CellEntryBox;
class ClickLabel;

class VideoMemoryScreen : public ToolWindowFrame {
  Q_OBJECT
 public:
  explicit VideoMemoryScreen(PeripheralHost& host);

  // force 0: only when the last write hit the area.
  void memorijaprint(int32_t force);
  // The run's repaint: only when the area's bytes differ from what is shown.
  void repaint_if_changed();

  void open_cell(int32_t row, int32_t col);
  void enter_cell();
  void change_address();
  void change_size(bool columns);
  void change_scheme();

  int32_t video_addr = 0x4000;
  int32_t video_cols = 32;
  int32_t video_rows = 24;
  int32_t video_scheme = 0;
  int32_t video_cell = 0;

  ClickLabel* labaddr;
  ClickLabel* labcols;
  ClickLabel* labrows;
  TableText* tabla;
  CellEntryBox* unosbox;
  CellCursor* cursor;
  QTimer Timer1;

 protected:
  void load_window() override;
  void theme_window() override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void apply_video_colors();
  void table_released(QPoint at);
  // The edit box and the keyboard's cell are on the same cell.
  void place_cursor();
  // The cell an arrow key leads to, within the screen.
  void step_cell(int key);

  PeripheralHost& host_;
  QList<ClickLabel*> names_;
  ClickLabel* Label4;
  CellGrid grid_;
  int32_t edit_row_ = 0;
  int32_t edit_col_ = 0;
  QByteArray shown_bytes_;
};

}  // namespace corvanta
