/*
 * Shows the port cells as a 16 by 16 table and lets them be overwritten in place. edit_port_ is
 * the one position that mouse, cursor keys and entry box share; open_cell and step_cell set it,
 * and place_cursor and the entry box follow it. An accepted entry goes to the machine, then to the
 * redrawn table, then to port_edited_. A timer started on loading redraws the table twice a
 * second, so changes made elsewhere show up.
 */
#include "io_ports_editor.h"

#include <QCheckBox>

#include "byte_entries.h"
#include "cell_cursor.h"
#include "cell_entry_box.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/scaling_math.h"
#include "foundation/windows/theme_colors.h"
#include "table_text.h"
#include "view_texts.h"

namespace corvanta {

IoPortsEditor::IoPortsEditor(PeripheralHost& host, std::function<void(int32_t, int32_t)> port_edited)
    : ToolWindowFrame({.number = ToolWindow::io_ports_editor}), host_(host), port_edited_(std::move(port_edited)) {
  setWindowTitle("I/O Ports Editor");
  setFixedSize(twips_to_pixels(5730), twips_to_pixels(3660));
  use_design_font_size(this);
  Text1 = hex_column_header(this);
  place_in_twips(Text1, 570, 0, 5115, 285);
  tabla = new TableText(this);
  tabla->setObjectName("tabla");
  place_in_twips(tabla, 0, 300, 5715, 3015);
  cursor = new CellCursor(tabla);
  unosbox = new CellEntryBox(2, tabla);
  unosbox->setObjectName("unosbox");
  place_in_twips(unosbox, 0, 0, 315, 225);
  place_in_twips(Check1, 4200, 3360, 1455, 255);
  widen_to_caption(Check1);
  setTabOrder(tabla, Check1);
  tabla->set_table_font(view_font(9));
  connect(tabla, &TableText::released, this, &IoPortsEditor::table_released);
  connect(unosbox, &CellEntryBox::entered, this, &IoPortsEditor::enter_cell);
  // An arrow in the entry box opens the neighbouring cell for editing, while an arrow on the
  // cursor, below, only moves the mark.
  connect(unosbox, &CellEntryBox::arrow_released, this, [this](int key) {
    step_cell(key);
    open_cell(edit_port_ / 16, edit_port_ % 16);
  });
  connect(cursor, &CellCursor::moved, this, [this](int key) {
    step_cell(key);
    place_cursor();
  });
  connect(cursor, &CellCursor::opened, this, [this] { open_cell(edit_port_ / 16, edit_port_ % 16); });
  Timer1.setInterval(500);
  connect(&Timer1, &QTimer::timeout, this, &IoPortsEditor::ioprint);
}

void IoPortsEditor::load_window() {
  ioprint();
  const QFont font = fitted_font(tabla->font(), QStringLiteral("00h:  00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F"),
                                 tabla->size(), 16);
  // The order matters: the grid is measured from the table's font, so the fitted font must be set
  // first, and place_cursor needs the grid.
  tabla->set_table_font(font);
  Text1->setFont(font);
  unosbox->setFont(font);
  grid_ = measure_grid(tabla, QStringLiteral("00h:  "), QStringLiteral("FF "));
  align_column_header(Text1, tabla, grid_);
  place_cursor();
  Timer1.start();
}

void IoPortsEditor::theme_window() { paint_with_theme(Text1, 7, 8); }

void IoPortsEditor::ioprint() { tabla->set_text(QString::fromStdString(ports_table_text(host_.machine().io_ports))); }

void IoPortsEditor::table_released(QPoint at) {
  int row = 0;
  int column = 0;
  if (grid_.cell_at(at, 16, 16, row, column)) open_cell(row, column);
}

void IoPortsEditor::open_cell(int32_t row, int32_t column) {
  // Row 2, column 10 is port 42.
  edit_port_ = 16 * row + column;
  place_cursor();
  unosbox->open_at(grid_.cell_rect(tabla, row, column, tabla->text_width(QStringLiteral("FF")) + 4));
}

void IoPortsEditor::place_cursor() {
  cursor->place(grid_.cell_rect(tabla, edit_port_ / 16, edit_port_ % 16, tabla->text_width(QStringLiteral("FF"))));
}

void IoPortsEditor::enter_cell() {
  const int32_t value = cell_entry(unosbox->text().toStdString());
  // A negative value marks text that is no valid entry; the cell stays as it was and no advance
  // follows.
  if (value < 0) {
    unosbox->leave();
    return;
  }
  host_.machine().io_ports[edit_port_] = static_cast<uint8_t>(value);
  ioprint();
  port_edited_(edit_port_, value);
  // The mask wraps port 255 round to 0.
  const int32_t next = (edit_port_ + 1) & 0xFF;
  open_cell(next / 16, next % 16);
}

void IoPortsEditor::step_cell(int key) {
  // Unlike the advance in enter_cell, arrows stop at the edges: Right on port 15 stays at 15 and
  // does not go on to 16.
  int32_t row = edit_port_ / 16;
  int32_t column = edit_port_ % 16;
  if (key == Qt::Key_Left && column >= 1) --column;
  if (key == Qt::Key_Up && row >= 1) --row;
  if (key == Qt::Key_Right && column < 15) ++column;
  if (key == Qt::Key_Down && row < 15) ++row;
  edit_port_ = 16 * row + column;
}

void IoPortsEditor::mousePressEvent(QMouseEvent* event) {
  Check1->setFocus();
  ToolWindowFrame::mousePressEvent(event);
}

}  // namespace corvanta
