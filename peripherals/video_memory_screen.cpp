/*
 * Shows a stretch of the machine's memory as rows of characters and lets the user type over them
 * in place. The start address, columns, rows and colour scheme come from the settings; a new
 * address or size is saved and then laid out again through Form_Load. edit_row_ and edit_col_ are
 * the one position that the cursor, the entry box and the arrow keys share, and video_cell is the
 * address the box writes to. A copy of the bytes last drawn lets a repaint be skipped when none
 * has changed.
 */
#include "video_memory_screen.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "byte_entries.h"
#include "cell_cursor.h"
#include "cell_entry_box.h"
#include "foundation/number_texts.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/leading_number.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/scaling_math.h"
#include "foundation/windows/theme_colors.h"
#include "screen_schemes.h"
#include "settings_catalogue.h"
#include "shown_and_typed_chars.h"
#include "table_text.h"
#include "twips_label.h"
#include "view_texts.h"

namespace corvanta {

namespace {

SettingsStore& store() { return SettingsStore::instance(); }

}  // namespace

// Only creates and connects the controls. Sizes that depend on columns, rows or the font are set
// in load_window.
VideoMemoryScreen::VideoMemoryScreen(PeripheralHost& host)
    : ToolWindowFrame({.number = ToolWindow::video_memory_screen}), host_(host) {
  setWindowTitle("Video Memory Screen");
  use_design_font_size(this);
  // The order in names_ matters: the connections below take 0 as the address, 1 as the columns and
  // 2 as the rows.
  names_ << twips_label("Starting address:", "Label1", this, 120, 60, 1455);
  labaddr = twips_label("", "labaddr", this, 1620, 60, 855);
  names_ << twips_label("Columns:", "Label2", this, 120, 360, 855);
  labcols = twips_label("", "labcols", this, 1020, 360, 555);
  names_ << twips_label("Rows:", "Label3", this, 1620, 360, 555);
  labrows = twips_label("", "labrows", this, 2220, 360, 555);
  for (ClickLabel* l : {labaddr, labcols, labrows}) l->setToolTip("Click to change");
  Label4 = twips_label("Change Screen Color Scheme", "Label4", this, 120, 0, 2295);
  tabla = new TableText(this);
  tabla->setObjectName("tabla");
  tabla->move(0, twips_to_pixels(660));
  tabla->set_table_font(view_font(9));
  cursor = new CellCursor(tabla, CellsHold::characters);
  unosbox = new CellEntryBox(8, tabla);
  unosbox->setObjectName("unosbox");
  // Tab reads the window as it reads: the address and size, the screen, the row below it.
  QWidget* const reading[] = {labrows, tabla, Label4, Check1};
  // setTabOrder links two widgets at a time, so each is tied to the one before it.
  for (size_t i = 1; i < std::size(reading); ++i) setTabOrder(reading[i - 1], reading[i]);
  connect(names_[0], &ClickLabel::clicked, this, &VideoMemoryScreen::change_address);
  connect(labaddr, &ClickLabel::clicked, this, &VideoMemoryScreen::change_address);
  connect(names_[1], &ClickLabel::clicked, this, [this] { change_size(true); });
  connect(labcols, &ClickLabel::clicked, this, [this] { change_size(true); });
  connect(names_[2], &ClickLabel::clicked, this, [this] { change_size(false); });
  connect(labrows, &ClickLabel::clicked, this, [this] { change_size(false); });
  connect(Label4, &ClickLabel::clicked, this, &VideoMemoryScreen::change_scheme);
  connect(tabla, &TableText::released, this, &VideoMemoryScreen::table_released);
  connect(unosbox, &CellEntryBox::entered, this, &VideoMemoryScreen::enter_cell);
  // An arrow key in the entry box opens the box again at the neighbouring cell, while one on the
  // cursor, connected next, moves only the cursor.
  connect(unosbox, &CellEntryBox::arrow_released, this, [this](int key) {
    step_cell(key);
    open_cell(edit_row_, edit_col_);
  });
  connect(cursor, &CellCursor::moved, this, [this](int key) {
    step_cell(key);
    place_cursor();
  });
  connect(cursor, &CellCursor::opened, this, [this] { open_cell(edit_row_, edit_col_); });
  Timer1.setInterval(500);
  // Redraws by force twice a second, whichever address was written last. The timer is started in
  // load_window.
  connect(&Timer1, &QTimer::timeout, this, [this] { memorijaprint(1); });
}

void VideoMemoryScreen::load_window() {
  // The mask and the clamps keep a stored value from leading outside 64K or to a grid of unusable
  // size; the limits are those change_size accepts.
  video_addr = store().get_setting_num(peripherals_settings::video_address) & 0xFFFF;
  video_cols = std::clamp(store().get_setting_num(peripherals_settings::video_columns), 16, 80);
  video_rows = std::clamp(store().get_setting_num(peripherals_settings::video_rows), 2, 40);
  video_scheme = store().get_setting_num(peripherals_settings::video_colour_scheme);
  apply_video_colors();
  labaddr->setText(QString::fromStdString(hex4(video_addr)) + "h");
  labcols->setText(QString::number(video_cols));
  labrows->setText(QString::number(video_rows));
  memorijaprint(1);
  grid_ = measure_grid(tabla, QStringLiteral("0000: "), QStringLiteral("0"));
  // The table is never narrower than 4095 twips, however few columns are shown.
  const int width = std::max(grid_.width(video_cols) + twips_to_pixels(105), twips_to_pixels(4095));
  const int height = grid_.row_height * video_rows + twips_to_pixels(105);
  tabla->resize(width, height);
  setFixedSize(width + twips_to_pixels(105), height + twips_to_pixels(1515));
  // Read after setFixedSize, because the row is placed from the bottom of the new height.
  const int bottom_row = this->height() - twips_to_pixels(780);
  // The label gets its final width first, since the check box is placed from its right edge.
  Label4->adjustSize();
  Label4->move(Label4->x(), bottom_row);
  Check1->adjustSize();
  Check1->move(Label4->geometry().right() + twips_to_pixels(240), bottom_row);
  // A narrow screen area still leaves the window wide enough for the bottom row.
  const int bottom_row_width = Check1->geometry().right() + twips_to_pixels(105);
  if (bottom_row_width > this->width()) setFixedSize(bottom_row_width, this->height());
  unosbox->setFont(tabla->font());
  unosbox->hide();
  // A smaller grid may no longer hold the last edited cell: going from 40 rows to 24 moves row 39
  // to row 23.
  edit_row_ = std::min(edit_row_, video_rows - 1);
  edit_col_ = std::min(edit_col_, video_cols - 1);
  place_cursor();
  Timer1.start();
}

void VideoMemoryScreen::theme_window() {
  for (ClickLabel* l : names_) paint_with_theme(l, 11, 12);
  paint_with_theme(Label4, 13, 14);
  for (ClickLabel* l : {labaddr, labcols, labrows}) paint_with_theme(l, 15, 16);
}

// A number outside 0 to 4 would index past the schemes, so it leaves the present colours alone.
void VideoMemoryScreen::apply_video_colors() {
  if (video_scheme < 0 || video_scheme > 4) return;
  const ScreenScheme& s = screen_schemes[video_scheme];
  tabla->set_colors(s.back, s.fore);
  paint_fixed_colors(unosbox, s.back, s.fore);
}

// With force 0 the table is redrawn only if the last write fell inside the shown area; any other
// value always redraws. The bytes drawn are kept in shown_bytes_ for repaint_if_changed, with
// addresses wrapping from FFFFh to 0000h.
void VideoMemoryScreen::memorijaprint(int32_t force) {
  const Machine& m = host_.machine();
  if (force == 0 && !in_video_area(m.last_write_address, video_addr, video_cols, video_rows)) return;
  const int32_t size = video_cols * video_rows;
  shown_bytes_.resize(size);
  for (int32_t i = 0; i < size; ++i) shown_bytes_[i] = static_cast<char>(m.memory[(video_addr + i) & 0xFFFF]);
  tabla->set_text(QString::fromStdU16String(video_text(m.memory, video_addr, video_cols, video_rows)));
}

// Compares memory with the copy made at the last drawing and stops at the first difference. A copy
// of another size, as after a change of rows, counts as a difference.
void VideoMemoryScreen::repaint_if_changed() {
  const Machine& m = host_.machine();
  const int32_t size = video_cols * video_rows;
  bool same = shown_bytes_.size() == size;
  for (int32_t i = 0; same && i < size; ++i)
    same = shown_bytes_[i] == static_cast<char>(m.memory[(video_addr + i) & 0xFFFF]);
  if (!same) memorijaprint(1);
}

void VideoMemoryScreen::table_released(QPoint at) {
  int row = 0;
  int col = 0;
  // A release outside the cells opens nothing.
  if (grid_.cell_at(at, video_rows, video_cols, row, col)) open_cell(row, col);
}

// Sets the position, the cursor, the box and the target address together, so that enter_cell
// writes to the cell the box covers. With 32 columns from 4000h, row 2, column 5 is 4000h + 69 =
// 4045h.
void VideoMemoryScreen::open_cell(int32_t row, int32_t col) {
  edit_row_ = row;
  edit_col_ = col;
  place_cursor();
  // The box is 4 pixels wider than a cell's rounded-up pitch.
  unosbox->open_at(grid_.cell_rect(tabla, row, col, static_cast<int>(std::ceil(grid_.pitch)) + 4));
  video_cell = video_cell_address(video_addr, video_cols, row, col);
}

void VideoMemoryScreen::place_cursor() {
  cursor->place(grid_.cell_rect(tabla, edit_row_, edit_col_, tabla->text_width(QStringLiteral("0"))));
}

// Writes the first typed character to memory and moves on to the next cell, so a text can be typed
// without a break. An empty box ends the editing and changes nothing.
void VideoMemoryScreen::enter_cell() {
  const QString text = unosbox->text();
  if (text.isEmpty()) {
    unosbox->leave();
    return;
  }
  host_.machine().memory[video_cell] = static_cast<uint8_t>(typed_byte(text.at(0).unicode()));
  // The forced redraw shows the new character without waiting for the timer.
  memorijaprint(1);
  int32_t row = edit_row_;
  int32_t col = edit_col_;
  // On a 32 by 24 screen, column 31 of row 5 leads to column 0 of row 6, and the last cell leads
  // back to the first.
  if (col < video_cols - 1) {
    ++col;
  } else if (row >= video_rows - 1) {
    row = col = 0;
  } else {
    col = 0;
    ++row;
  }
  open_cell(row, col);
}

// Moves stop at the edges instead of wrapping. Only the position changes here; the caller then
// moves the cursor or opens the box.
void VideoMemoryScreen::step_cell(int key) {
  if (key == Qt::Key_Left && edit_col_ >= 1) --edit_col_;
  if (key == Qt::Key_Up && edit_row_ >= 1) --edit_row_;
  if (key == Qt::Key_Right && edit_col_ < video_cols - 1) ++edit_col_;
  if (key == Qt::Key_Down && edit_row_ < video_rows - 1) ++edit_row_;
}

void VideoMemoryScreen::change_address() {
  const QString answer =
      my_input_box(QStringLiteral("Please enter the new starting memory address for the Video Character Screen "
                                  "(allowed range 0000h-FFFFh):"),
                   product_caption(), QString::fromStdString(hex4(video_addr)) + "h");
  const AddressEntry entry = address_entry(answer.toStdString());
  // An unanswered question leaves everything as it is, whereas a negative address is an answer out
  // of range and brings up the notice.
  if (!entry.answered) return;
  if (entry.address < 0) {
    show_info(this, QStringLiteral("Allowed range 0000h-FFFFh."));
  } else {
    video_addr = entry.address;
    store().save_setting_num(peripherals_settings::video_address, video_addr);
  }
  // Runs after a refused address too, with the old one still in place.
  Form_Load();
}

// One routine serves both sizes, and columns picks the limits, the member and the setting.
void VideoMemoryScreen::change_size(bool columns) {
  const QString what = columns ? QStringLiteral("columns") : QStringLiteral("rows");
  const int32_t low = columns ? 16 : 2;
  const int32_t high = columns ? 80 : 40;
  const QString range = QStringLiteral("%1-%2").arg(low).arg(high);
  const QString answer =
      my_input_box(QStringLiteral("Please enter the new %1 setting for the Video Character Screen (allowed range %2):")
                       .arg(what, range),
                   product_caption(), QString::number(columns ? video_cols : video_rows));
  if (answer.isEmpty()) return;
  const int32_t value = round_half_even(leading_number(answer));
  // Both limits are allowed: 80 columns are accepted and 81 refused. The conditional below names
  // the member itself, so the value is assigned straight to video_cols or video_rows.
  if (value >= low && value <= high) {
    (columns ? video_cols : video_rows) = value;
    store().save_setting_num(columns ? peripherals_settings::video_columns : peripherals_settings::video_rows, value);
  } else {
    show_info(this, QStringLiteral("Allowed range %1.").arg(range));
  }
  Form_Load();
}

void VideoMemoryScreen::change_scheme() {
  const int32_t chosen = pick_screen_scheme(QStringLiteral("Video Screen color scheme:"), video_scheme);
  // A negative result means no choice, and the scheme stays as it is.
  if (chosen < 0) return;
  video_scheme = chosen;
  store().save_setting_num(peripherals_settings::video_colour_scheme, video_scheme);
  // Colours change neither the text nor the layout, so no reload is needed.
  apply_video_colors();
}

// A press on the window itself gives Check1 the focus, which takes it from the control that had
// it.
void VideoMemoryScreen::mousePressEvent(QMouseEvent* event) {
  Check1->setFocus();
  ToolWindowFrame::mousePressEvent(event);
}

}  // namespace corvanta
