// The I/O Ports Editor (window 20): the 256 port cells as 16 rows of hexadecimal, each
// overwritten in place; an edit also reaches the latch of every IN device on that port.
#pragma once

#include <QTimer>
#include <functional>

#include "foundation/windows/tool_window_frame.h"
#include "peripheral_host.h"
#include "table_text.h"

namespace corvanta {

class CellCursor;
class CellEntryBox;

class IoPortsEditor : public ToolWindowFrame {
  Q_OBJECT
 public:
  // port_edited runs after an edit has written the cell: the devices take the value.
  IoPortsEditor(PeripheralHost& host, std::function<void(int32_t port, int32_t value)> port_edited);

  void ioprint();
  void open_cell(int32_t row, int32_t column);
  void enter_cell();
  int32_t edit_port() const { return edit_port_; }
  QPoint cell_point(int32_t row, int32_t column) const { return grid_.cell_point(row, column); }

  QWidget* Text1;
  TableText* tabla;
  CellEntryBox* unosbox;
  CellCursor* cursor;
  QTimer Timer1;

 protected:
  void load_window() override;
  void theme_window() override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void table_released(QPoint at);
  // The edit box and the keyboard's cell are on the port's cell.
  void place_cursor();
  // The port an arrow key leads to, within the table.
  void step_cell(int key);

  PeripheralHost& host_;
  std::function<void(int32_t, int32_t)> port_edited_;
  int32_t edit_port_ = 0;
  CellGrid grid_;
};

}  // namespace corvanta
