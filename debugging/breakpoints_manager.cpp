/*
 * Runs the window that shows a program's listing beside its list of breakpoints and keeps the two
 * in step. Opening it restores the stored settings, then loads the listing file that belongs to
 * the program, or disassembles the memory when that file is missing or unreadable. Clicks, keys
 * and the wheel change view_ or the simulator's breakpoint list first; drawlines and
 * draw_breakpoint_rows then bring the result to the screen. Settings are saved and read back
 * through the store, so a changed option takes the same path as one found on opening.
 */
#include "breakpoints_manager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>

#include "disassembler/disassembly_listing.h"
#include "disassembler/settings_catalogue.h"
#include "foundation/file_helpers.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/dialog_keys.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/label_button_keys.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/select_option_window.h"
#include "foundation/windows/show_modal.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/window_place.h"
#include "listing_font.h"
#include "settings_catalogue.h"

namespace corvanta {
namespace {

constexpr int left_column = 150;  // the breakpoint list and its commands
constexpr int rows_top = 52;
constexpr int scroll_width = 21;
constexpr int min_width = 533;
constexpr int max_width = 1000;
constexpr int char_width = 8;

struct ColourScheme {
  const char* name;
  QColor background;
  QColor text;
};
// The stored setting is an index into this table, so the order must stay as it is. A new scheme
// goes at the end, and the bounds 6 and 7 in apply_colours and lab_color_Click grow with it.
const ColourScheme colour_schemes[] = {
    {"original", {43, 43, 43}, {255, 255, 255}},
    {"green", {64, 64, 64}, {128, 255, 128}},
    {"orange", {32, 32, 32}, {255, 128, 0}},
    {"grey", {32, 32, 32}, {224, 224, 224}},
    {"blue", {25, 25, 25}, {128, 192, 255}},
    {"red", {43, 43, 43}, {255, 108, 108}},
    {"white background", {255, 255, 255}, {25, 25, 25}},
};

SettingsStore& store() { return SettingsStore::instance(); }
int window_height(int rows) { return rows_top + rows * ListingRowsWidget::row_pitch + 50; }

// A QLabel has no clicked signal. The labels made here act through eventFilter, so the caller must
// also install the window as their event filter.
QLabel* clickable_label(QWidget* parent, const char* name, const QString& text, const QString& tip = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setToolTip(tip);
  label->setCursor(Qt::PointingHandCursor);
  take_keyboard_clicks(label);
  return label;
}

}  // namespace

BreakpointsManager::BreakpointsManager(DebugMainWindowLink& simulator, QWidget* parent)
    : ToolWindowFrame({.number = ToolWindow::breakpoints_manager}, parent), simulator_(simulator) {
  setWindowTitle(QStringLiteral("Fast Debugger - Breakpoints Manager"));
  // The controls come before the resize, because resizeEvent places them through their pointers.
  build_controls();
  resize(720, window_height(20));
}

void BreakpointsManager::build_controls() {
  Label2 = new QLabel(QStringLiteral("Listing Location"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  imelabela = new QLabel(this);
  imelabela->setObjectName(QStringLiteral("imelabela"));
  lab_dis = clickable_label(this, "lab_dis", QStringLiteral("M"),
                            QStringLiteral("Disassemble memory buffer for the debugger listing"));
  lab_dis->setAlignment(Qt::AlignCenter);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(listing_font());
  linija = new ListingRowsWidget(view_, this);
  // The scroll bar is brought up to date just before the rows are painted, so code that moves the
  // view need not touch the bar itself.
  linija->before_paint = [this] { sync_scroll_bar(); };
  connect(linija, &ListingRowsWidget::row_clicked, this, &BreakpointsManager::linija_Click);
  // The wheel works on whatever the mouse was last over: 1 is the listing, 2 the breakpoint list,
  // which eventFilter sets.
  connect(linija, &ListingRowsWidget::hovered, this, [this] { wheel_target = 1; });
  // Read again once the paint that found the change is over.
  connect(linija, &ListingRowsWidget::listing_changed, this, &BreakpointsManager::read_listing_again,
          Qt::QueuedConnection);
  connect(linija, &ListingRowsWidget::cursor_moved, this, [this](int step) {
    view_.move_cursor(step);
    drawlines(1);
  });
  vscrollbar1 = new QScrollBar(Qt::Vertical, this);
  vscrollbar1->setObjectName(QStringLiteral("vscrollbar1"));
  connect(vscrollbar1, &QScrollBar::valueChanged, this, [this](int value) {
    // Changes that sync_scroll_bar makes itself are ignored here; otherwise each paint could move
    // the view and ask for another paint.
    if (syncing_scroll_ || !view_.listing_loaded) return;
    view_.set_first_line(value);
    drawlines(1);
  });

  Text1 = new QLabel(QStringLiteral("Defined Breakpoints\n"), this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Text1->setGeometry(0, 32, left_column - 10, 34);
  // Ten rows, 16 pixels apart from y = 72: the last one, k = 9, starts at 216 and ends at 232,
  // just above the total at 238.
  for (int k = 0; k < 10; ++k) {
    bx[k] = new QLabel(this);
    bx[k]->setObjectName(QStringLiteral("bx"));
    // The row number travels with the label, and eventFilter reads it back to know which
    // breakpoint was meant.
    bx[k]->setProperty("index", k);
    bx[k]->setGeometry(0, 72 + 16 * k, 28, 16);
    bx[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    prekidlabela[k] = clickable_label(this, "prekidlabela", {}, QStringLiteral("Click to focus the breakpoint line"));
    prekidlabela[k]->setProperty("index", k);
    prekidlabela[k]->setFont(listing_font());
    prekidlabela[k]->setGeometry(32, 72 + 16 * k, 60, 16);
    for (QLabel* label : {bx[k], prekidlabela[k]}) label->installEventFilter(this);
  }
  btotal = new QLabel(QStringLiteral("total: 0"), this);
  btotal->setObjectName(QStringLiteral("btotal"));
  btotal->setGeometry(0, 238, left_column - 10, 18);
  lab_load = clickable_label(this, "lab_load", QStringLiteral("Load"), QStringLiteral("Load saved breakpoints"));
  lab_load->setGeometry(0, 260, 50, 18);
  lab_save = clickable_label(this, "lab_save", QStringLiteral("Save"), QStringLiteral("Save defined breakpoints"));
  lab_save->setGeometry(60, 260, 50, 18);
  Command1 = new QPushButton(QStringLiteral("Clear All Breakpoints"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(0, 286, left_column - 10, 26);
  connect(Command1, &QPushButton::clicked, this, &BreakpointsManager::Command1_Click);
  Check2 = new QCheckBox(QStringLiteral("Hold PC In Focus"), this);
  Check2->setObjectName(QStringLiteral("Check2"));
  Check2->setGeometry(0, 320, left_column - 10, 20);
  // clicked is emitted for the user's clicks but not for setChecked, so restoring the box in
  // load_window does not write the setting back.
  connect(Check2, &QCheckBox::clicked, this, &BreakpointsManager::Check2_Click);
  // Check1 is not created in this function and may be null, so it is placed under the other box
  // only when it exists.
  if (Check1) Check1->setGeometry(0, 344, left_column - 10, 20);

  lab_color = clickable_label(this, "lab_color", QStringLiteral("Change Color Scheme"));
  lab_lines = clickable_label(this, "lab_lines", QStringLiteral("Change Number Of Lines"));
  lab_borders = clickable_label(this, "lab_borders", QStringLiteral("Borders On/Off"));
  for (QLabel* label : {lab_dis, lab_load, lab_save, lab_color, lab_lines, lab_borders})
    label->installEventFilter(this);

  struct Key {
    QKeySequence sequence;
    std::function<void()> action;
  };
  // Starting needs a simulation that is not running, stepping and stopping one that is; in the
  // other state the key does nothing.
  const Key keys[] = {
      {QKeySequence(Qt::Key_F1),
       [this] {
         if (!simulator_.sim_running()) simulator_.menustart_Click();
       }},
      {QKeySequence(Qt::Key_F2),
       [this] {
         if (simulator_.sim_running()) simulator_.menustep_Click();
       }},
      {QKeySequence(Qt::Key_F3),
       [this] {
         if (simulator_.sim_running()) simulator_.menustop_Click();
       }},
  };
  // connect stores its own copy of the action, so the array may end with this function.
  for (const Key& key : keys) connect(new QShortcut(key.sequence, this), &QShortcut::activated, this, key.action);
  // Ctrl+F1 to Ctrl+F6 choose the rates 1 to 6: for rate 3 the key is F1 + 3 - 1, that is F3. The
  // rate is captured by value, as the loop variable is gone when the key is pressed.
  for (int rate = 1; rate <= 6; ++rate) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_F1 + rate - 1)), this);
    connect(shortcut, &QShortcut::activated, this, [this, rate] { simulator_.select_rate(rate); });
  }
  give_dialog_keys(this, {.escape_closes = false});
}

// Restores the stored settings and opens the listing. The number of rows must be known before
// layout_rows and the resize, since the window's height follows from it.
void BreakpointsManager::load_window() {
  // Cleared first, so that a resize during the steps below does not draw the listing that is about
  // to be replaced.
  view_.listing_loaded = false;
  hold_pc_in_focus = store().get_setting_num(debugging_settings::debugger_hold_pc) != 0 ? 1 : 0;
  Check2->setChecked(hold_pc_in_focus == 1);
  view_.listing_rows = ListingView::valid_listing_rows(store().get_setting_num(debugging_settings::debugger_rows));
  layout_rows();
  apply_colours();
  const int stored_width =
      store()
          .get_setting(window_place_setting(ToolWindow::breakpoints_manager, "Width"), QString::number(width()))
          .toInt();
  // A stored width outside the limits is pulled in: 1400 becomes 1000, and a text that is no
  // number reads as 0 and becomes 533.
  resize(std::clamp(stored_width, min_width, max_width), window_height(view_.listing_rows));
  linija->setFocus(Qt::TabFocusReason);  // the window opens on its listing
  // Shown before the listing is loaded, so that the window is already there while a long load or a
  // message box holds things up.
  show();
  open_listing();
}

// Derives each height and the place of the commands under the listing from the number of rows. The
// window's height is fixed and its width may vary, so resizeEvent has only the widths and the
// places that depend on them to work out.
void BreakpointsManager::layout_rows() {
  const int rows = view_.listing_rows;
  const int rows_height = rows * ListingRowsWidget::row_pitch + 1;
  const int below = rows_top + (rows - 1) * ListingRowsWidget::row_pitch + 20 + 4;
  lab_color->setGeometry(left_column, below, 140, 18);
  lab_lines->setGeometry(left_column + 150, below, 160, 18);
  lab_borders->setGeometry(left_column + 320, below, 110, 18);
  setFixedHeight(window_height(rows));
  setMinimumWidth(min_width);
  setMaximumWidth(max_width);
  linija->setFixedHeight(rows_height);
  vscrollbar1->setFixedHeight(rows_height);
}

void BreakpointsManager::resizeEvent(QResizeEvent* event) {
  ToolWindowFrame::resizeEvent(event);
  const int inner = width();
  Label2->setGeometry(0, 6, left_column - 10, 18);
  imelabela->setGeometry(left_column, 6, inner - left_column - 30, 18);
  lab_dis->setGeometry(inner - 24, 6, 20, 18);
  Label1->setGeometry(left_column + ListingRowsWidget::text_left, 32,
                      inner - left_column - ListingRowsWidget::text_left - scroll_width, 18);
  // The height is taken from the widget itself, where layout_rows fixed it. A window 720 wide
  // leaves the listing 720 - 150 - 21 = 549 pixels.
  linija->setGeometry(left_column, rows_top, inner - left_column - scroll_width, linija->height());
  vscrollbar1->setGeometry(inner - scroll_width, rows_top, scroll_width, vscrollbar1->height());
  // Counts the whole characters that fit and leaves one out: 520 pixels after the left margin give
  // 520 / 8 - 1 = 64. At least 1 remains however narrow the widget is.
  linija->row_chars = std::max(1, (linija->width() - ListingRowsWidget::text_left) / char_width - 1);
  if (view_.listing_loaded) drawlines(1);
}

// Reads the colour scheme and the borders from the store, so whoever changes either setting must
// save it before calling this.
void BreakpointsManager::apply_colours() {
  borders_on = store().get_setting_num(debugging_settings::debugger_borders) == 0 ? 0 : 1;
  color_scheme = store().get_setting_num(debugging_settings::debugger_colour_scheme);
  // The value indexes colour_schemes, so anything outside 0 to 6 falls back to the first scheme.
  if (color_scheme < 0 || color_scheme > 6) color_scheme = 0;
  const ColourScheme& scheme = colour_schemes[color_scheme];
  linija->background = scheme.background;
  linija->text = scheme.text;
  linija->borders = borders_on == 1;
  paint_fixed_colors(Label1, scheme.background, scheme.text);
  Label1->setFrameShape(borders_on == 1 ? QFrame::Box : QFrame::NoFrame);
  linija->update();
}

// Label1 is left out on purpose: as the heading of the listing it wears the scheme's colours,
// which apply_colours gives it.
void BreakpointsManager::theme_window() {
  for (QLabel* label : {btotal, lab_color, lab_lines, lab_borders, lab_load, lab_save, lab_dis})
    paint_with_theme(label, 1, 2);
  for (QLabel* label : bx) paint_with_theme(label, 1, 2);
  for (QLabel* label : prekidlabela) paint_with_theme(label, 7, 8);
  paint_with_theme(imelabela, 7, 8);
  paint_with_theme(Label2, 5, 6);
  paint_with_theme(Text1, 5, 6);
}

void BreakpointsManager::open_listing() {
  // Starts from a fresh view and carries over only the number of rows, which the window's layout
  // already follows.
  view_ = ListingView{.listing = {}, .listing_rows = view_.listing_rows};
  imelabela->clear();
  draw_breakpoint_rows();
  linija->request_repaint();
  // Lets the emptied window be painted before the load blocks it. User input is held back, so that
  // no click arrives between two listings.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  wheel_target = 1;
  load_listing_or_disassemble(QString::fromStdString(listing_path_for(simulator_.program_file().toStdString())));
}

// Tries the file first and returns once it is shown. A missing file and an unreadable one each get
// their own message, and both then go on to the disassembly below.
void BreakpointsManager::load_listing_or_disassemble(const QString& path) {
  const QString instead = QStringLiteral("\nNow, the listing to be used will be created by the ") + product_caption() +
                          QStringLiteral(" disassembler.\nPlease, be patient.");
  if (nothing_at(path)) {
    my_msgbox(QStringLiteral("Breakpoints Manager could not find corresponding listing file \n") + path +
                  QStringLiteral(" created by assembler.") + instead,
              64, product_caption());
  } else if (const InputFile listing = view_.listing.load_listing_file(QFile::encodeName(path).toStdString());
             listing.ok()) {
    listing_path_ = path;
    imelabela->setText(path);
    show_loaded_listing();
    return;
  } else {
    // The listing is there: its own reason, not that it could not be found.
    my_msgbox(QStringLiteral("Breakpoints Manager could not read the listing file:\n") +
                  QString::fromLocal8Bit(listing.message) + instead,
              64, product_caption());
  }
  step_by_step_before_disassembly();
  disassemble_memory_listing();
}

void BreakpointsManager::read_listing_again() {
  // Loading can open a message box, whose event loop may paint and report the change again; the
  // flag keeps a second reading from starting inside the first. An empty path means the listing
  // came from memory and has no file to read.
  if (reading_again_ || listing_path_.isEmpty()) return;
  reading_again_ = true;
  const int32_t first_line = view_.first_line;
  const int32_t cursor_row = view_.cursor_row;
  load_listing_or_disassemble(listing_path_);
  reading_again_ = false;
  // The reading fell back to a disassembly, whose lines do not match the old ones, so the former
  // position is not restored.
  if (listing_path_.isEmpty()) return;
  view_.set_first_line(first_line);
  // The file may have become shorter. With 12 rows visible a cursor on row 19 goes to row 11; with
  // none visible the inner max keeps the upper bound at 0, as std::clamp needs bounds in order.
  view_.cursor_row = std::clamp(cursor_row, 0, std::max(view_.visible_rows() - 1, 0));
  drawlines(1);
}

void BreakpointsManager::step_by_step_before_disassembly() {
  // A simulation that is stopped, or already at rate 1, has nothing to switch, so the user sees no
  // message.
  if (!simulator_.sim_running() || simulator_.sim_rate() == 1) return;
  my_msgbox(QStringLiteral("The simulation will be now switched to Step By Step mode."), 64, product_caption());
  simulator_.ekran();
  simulator_.select_rate(1);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void BreakpointsManager::disassemble_memory_listing() {
  const ListingOptions options{.skip_empty = store().get_setting_num(disassembler_settings::skip_empty_ranges),
                               .unofficial_instructions = simulator_.unofficial_instructions() ? 1 : 0,
                               .relative_branch_hex = simulator_.relative_branch_hex() ? 1 : 0};
  const std::string text =
      disassembly_listing(simulator_.memory(), simulator_.program_end(), 0, ListingLayout::listing, options);
  // The empty path marks the listing as one without a file, and read_listing_again relies on that.
  listing_path_.clear();
  imelabela->setText(QStringLiteral("Disassembled memory buffer"));
  load_listing_text(text);
  view_.set_first_line(1);
  drawlines(1);
}

void BreakpointsManager::load_listing_text(const std::string& text) {
  view_.listing.load_listing_text(text);
  show_loaded_listing();
}

void BreakpointsManager::show_loaded_listing() {
  view_.set_listing(simulator_.machine_code_breakpoints());
  // The heading depends on the column layout, which is known only after the listing has been
  // loaded.
  Label1->setText(QString::fromLatin1(view_.listing.header()));
  draw_breakpoint_rows();
  drawlines(1);
}

// Recomputes the view from the simulator's present state and asks for a repaint; the rows
// themselves are painted later by the widget.
void BreakpointsManager::drawlines(int32_t full) {
  view_.drawlines(full, simulator_.reg_pc(), simulator_.sim_running(), hold_pc_in_focus == 1);
  linija->request_repaint();
}

// Where the listing would return to its first line, drawlines(0) changes nothing but the
// marker's row, which the run's refresh after the batch sets.
void BreakpointsManager::follow_pc(uint16_t pc) {
  // Most of the cost is avoided here: while the address stays within the part already shown, the
  // first line is the same and nothing needs to be repainted.
  if (view_.first_line_for_pc(pc) == view_.first_line) return;
  if (view_.drawlines(0, pc, simulator_.sim_running(), hold_pc_in_focus == 1)) scroll_marks_.for_view(view_);
  linija->request_repaint();
}

const AddressMarks& BreakpointsManager::pc_scroll_marks() {
  // Without the hold, or with no simulation running, the listing does not follow the program
  // counter, so there are no addresses to watch for.
  if (hold_pc_in_focus != 1 || !simulator_.sim_running()) return no_address_marks;
  return scroll_marks_.for_view(view_);
}

void BreakpointsManager::sync_scroll_bar() {
  syncing_scroll_ = true;
  vscrollbar1->setRange(1, view_.upper_bound);
  vscrollbar1->setPageStep(view_.listing_rows);
  vscrollbar1->setValue(view_.first_line);
  vscrollbar1->setEnabled(view_.scroll_enabled);
  syncing_scroll_ = false;
}

void BreakpointsManager::draw_breakpoint_rows() {
  const BreakpointRows rows = draw_breakpoint_list(simulator_.machine_code_breakpoints());
  for (int k = 0; k < 10; ++k) {
    bx[k]->setText(QString::number(rows.numbers[k]));
    prekidlabela[k]->setText(QString::fromStdString(rows.addresses[k]));
    // Tab stops only at the rows that show a breakpoint.
    prekidlabela[k]->setFocusPolicy(rows.addresses[k].empty() ? Qt::NoFocus : Qt::TabFocus);
  }
  btotal->setText(QString::fromStdString(rows.total));
}

void BreakpointsManager::linija_Click(int row) {
  // False means that the click changed nothing, so neither the list nor the listing is redrawn.
  if (!view_.toggle_row(row, simulator_.machine_code_breakpoints())) return;
  draw_breakpoint_rows();
  drawlines(1);
}

void BreakpointsManager::prekidlabela_Click(int row) {
  view_.focus_breakpoint(row, simulator_.machine_code_breakpoints());
  drawlines(1);
}

void BreakpointsManager::remove_breakpoint_row(int row) {
  if (!view_.remove_breakpoint(row, simulator_.machine_code_breakpoints())) return;
  draw_breakpoint_rows();
  drawlines(1);
  // The keys stay on the list: on the entry that took the row's place or the one above it, on
  // the listing once the list is empty.
  for (int k = row; k >= 0; --k) {
    // draw_breakpoint_rows has just renewed the focus policies, so they tell which rows still hold
    // an entry. If the last of four entries goes, row 3 is empty and the keys move to row 2.
    if (prekidlabela[k]->focusPolicy() & Qt::TabFocus) {
      prekidlabela[k]->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  linija->setFocus(Qt::TabFocusReason);
}

// Returns true when the key was used, which stops the event in eventFilter; false lets the label
// handle it as usual.
bool BreakpointsManager::breakpoint_row_key(int row, const QKeyEvent& key) {
  // Keys on the numeric pad carry KeypadModifier and count as plain ones; with another modifier,
  // such as Shift+Delete, the key is left alone.
  if (key.modifiers() & ~Qt::KeypadModifier) return false;
  if (key.key() == Qt::Key_Delete) {
    remove_breakpoint_row(row);
    return true;
  }
  if (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down) return false;
  const int to = step_breakpoint_row(simulator_.machine_code_breakpoints(), row, key.key() == Qt::Key_Up ? -1 : 1);
  // Redrawn before the focus moves, so that the label receiving it already shows its new entry.
  draw_breakpoint_rows();
  prekidlabela[to]->setFocus(Qt::TabFocusReason);
  return true;
}

void BreakpointsManager::Command1_Click() {
  MachineCodeBreakpointList& list = simulator_.machine_code_breakpoints();
  list.reset_breakpoint_list();
  // The marks are kept in the listing apart from the breakpoint list, so emptying one does not
  // empty the other.
  view_.listing.clear_marks();
  draw_breakpoint_rows();
  drawlines(1);
}

void BreakpointsManager::lab_save_Click() {
  store().save_setting(debugging_settings::debugger_saved_breakpoints,
                       QString::fromStdString(simulator_.machine_code_breakpoints().saved_form()));
  show_info(this, QStringLiteral("Breakpoints saved..."));
}

void BreakpointsManager::lab_load_Click() {
  MachineCodeBreakpointList& list = simulator_.machine_code_breakpoints();
  const QString saved = store().get_setting(debugging_settings::debugger_saved_breakpoints);
  switch (list.load_saved_form(saved.toStdString())) {
    case SavedBreakpointsLoad::empty: show_info(this, QStringLiteral("There are no saved breakpoints...")); return;
    case SavedBreakpointsLoad::corrupted:
      show_info(this, QStringLiteral("Saved breakpoints info is corrupted..."));
      return;
    case SavedBreakpointsLoad::loaded: break;
  }
  // validate comes first, as it marks the entries that no code line shows; sort_addresses then
  // works on the list with those marks. If one of three saved addresses has no line, removed is 1
  // and the message says that they were not fully appropriate.
  const int32_t removed = view_.listing.validate(list);
  list.sort_addresses();
  draw_breakpoint_rows();
  drawlines(1);
  show_info(this, removed > 0 ? QStringLiteral("Saved breakpoints not (fully) appropriate...")
                              : QStringLiteral("Saved breakpoints successfully loaded..."));
}

void BreakpointsManager::lab_dis_Click() {
  my_msgbox(QStringLiteral("The listing to be used will be created by the ") + product_caption() +
                QStringLiteral(" disassembler.\nPlease, be patient."),
            64, product_caption());
  step_by_step_before_disassembly();
  disassemble_memory_listing();
}

void BreakpointsManager::Check2_Click() {
  hold_pc_in_focus = Check2->isChecked() ? 1 : 0;
  store().save_setting_num(debugging_settings::debugger_hold_pc, hold_pc_in_focus);
  if (view_.listing_loaded) drawlines(0);
}

void BreakpointsManager::lab_color_Click() {
  OptionPickerContext& picker = option_pickers();
  picker.select_option_prompt = QStringLiteral("Please select color scheme");
  picker.select_option_prompt2 = QStringLiteral("for the listing lines:");
  // The picker is shared with the window for the number of lines, so the items left from its last
  // use are cleared first.
  picker.select_option_items = {};
  for (int i = 0; i < 7; ++i) picker.select_option_items[i] = QString::fromLatin1(colour_schemes[i].name);
  picker.select_option_last = 6;
  picker.select_option_index = color_scheme;
  SelectOptionWindow window(picker);
  show_modal(window);
  // A negative index means that nothing was chosen; the stored setting then stays as it was.
  if (picker.select_option_index < 0) return;
  store().save_setting_num(debugging_settings::debugger_colour_scheme, picker.select_option_index);
  apply_colours();
}

void BreakpointsManager::lab_borders_Click() {
  // borders_on is kept at 0 or 1 by apply_colours, so subtracting it from 1 switches between the
  // two.
  store().save_setting_num(debugging_settings::debugger_borders, 1 - borders_on);
  apply_colours();
}

// Takes 90% of the screen's height and adds to 20 the rows that fit beyond a window of 20. Room
// for 12 more gives 32; on a low screen the result can be less than 20.
int32_t BreakpointsManager::max_listing_rows() const {
  const int usable = static_cast<int>(0.9 * screen()->geometry().height());
  return 20 + (usable - window_height(20)) / ListingRowsWidget::row_pitch;
}

void BreakpointsManager::lab_lines_Click() {
  OptionPickerContext& picker = option_pickers();
  picker.select_option_prompt = QStringLiteral("Please select");
  picker.select_option_prompt2 = QStringLiteral("the number of listing lines:");
  picker.select_option_items = {};
  int last = 0;
  for (int rows = 20; rows <= 40; rows += 5) {
    // 20, 25 and 30 rows are offered on every screen, 35 and 40 only where they fit. With a
    // maximum of 37 the items are 20 to 35 and the last index is 3.
    if (rows > 30 && max_listing_rows() < rows) break;
    picker.select_option_items[last++] = QString::number(rows);
  }
  picker.select_option_last = last - 1;
  // The index and the number of rows convert both ways: 30 rows are index (30 - 20) / 5 = 2, and
  // index 2 is saved as 20 + 5 * 2 = 30.
  picker.select_option_index = (view_.listing_rows - 20) / 5;
  SelectOptionWindow window(picker);
  show_modal(window);
  if (picker.select_option_index < 0) return;
  store().save_setting_num(debugging_settings::debugger_rows, 20 + 5 * picker.select_option_index);
  // The load below takes the window back to its stored place, kept in twips like every place.
  save_window_place(this, ToolWindow::breakpoints_manager, false);
  // load_window takes the width from the store, so a width the user has just dragged would be lost
  // if it were not saved first.
  save_width();
  Form_Load();
}

void BreakpointsManager::wheel_turned(const WheelArguments& wheel) {
  if (wheel_target == 2) {
    // Three entries for each turn, forward when delta is negative. The listing does not move, so
    // only the list is redrawn.
    simulator_.machine_code_breakpoints().top_entry += wheel.delta < 0 ? 3 : -3;
    draw_breakpoint_rows();
    return;
  }
  view_.wheel(wheel.delta);
  drawlines(1);
}

void BreakpointsManager::save_width() {
  // normalGeometry gives the width outside the maximised state, so a maximised window does not
  // overwrite the user's own width.
  store().save_setting(window_place_setting(ToolWindow::breakpoints_manager, "Width"),
                       QString::number(normalGeometry().width()));
}

void BreakpointsManager::closeEvent(QCloseEvent* event) {
  save_width();
  ToolWindowFrame::closeEvent(event);
}

// Serves the labels as their click handler: a mouse release counts as the click, and the object
// name or pointer tells which command is meant. The numbers in bx take part only in choosing the
// wheel's target. Apart from keys used on a breakpoint row, the result is false, so that the
// labels still receive their events.
bool BreakpointsManager::eventFilter(QObject* watched, QEvent* event) {
  auto* label = qobject_cast<QLabel*>(watched);
  if (!label) return false;
  const bool in_list =
      label->objectName() == QLatin1String("bx") || label->objectName() == QLatin1String("prekidlabela");
  if (event->type() == QEvent::Enter && in_list) wheel_target = 2;
  if (event->type() == QEvent::KeyPress && label->objectName() == QLatin1String("prekidlabela"))
    return breakpoint_row_key(label->property("index").toInt(), *static_cast<QKeyEvent*>(event));
  if (event->type() != QEvent::MouseButtonRelease) return false;
  if (label->objectName() == QLatin1String("prekidlabela")) prekidlabela_Click(label->property("index").toInt());
  else if (label == lab_load) lab_load_Click();
  else if (label == lab_save) lab_save_Click();
  else if (label == lab_dis) lab_dis_Click();
  else if (label == lab_color) lab_color_Click();
  else if (label == lab_lines) lab_lines_Click();
  else if (label == lab_borders) lab_borders_Click();
  return false;
}

}  // namespace corvanta
