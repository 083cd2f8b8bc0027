/*
 * Edits the slots in the shared state in one cycle: a click changes panel_slots, then
 * save_and_layout stores them, reads them back, lays out the preview and shifts the controls by
 * its change in height. config_pending_action carries a choice from one click to the next: the add
 * and delete labels set it, and a click in the list or the preview acts on it until cancel resets
 * it. The command list is twelve labels showing part of config_items, moved by the scroll bar's
 * value. Edits must be saved before a layout, which replaces the slots with the stored ones.
 */
#include "shortcuts_config_dialog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "foundation/settings_store.h"
#include "foundation/windows/click_label.h"
#include "foundation/windows/dialog_keys.h"
#include "foundation/windows/main_font.h"
#include "foundation/windows/mouse_wheel_hook.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/scaling_math.h"
#include "shortcut_panel.h"

namespace corvanta {
namespace {

constexpr int design_width = 6615;
constexpr int design_height = 3420;

// The texts of the status line.
QString line_count_text(int lines) {
  if (lines == 0) return QStringLiteral("Shortcuts panel turned off...");
  return QStringLiteral("Shortcuts panel with %1 line%2 selected...").arg(lines).arg(lines == 1 ? "" : "s");
}
QString add_prompt(int line) {
  return QStringLiteral("Select menu item shortcut from the list for line %1! Or click here to cancel action...")
      .arg(line);
}
QString too_long_text(int line) { return QStringLiteral("Shortcuts panel line %1 too long...").arg(line); }
const QString not_available_text = QStringLiteral("Shortcuts panel line not available...");
const QString delete_prompt =
    QStringLiteral("Select shortcut from the panel to delete! Or click here to cancel action...");

// Every text the status line shows; its box is as high as the longest needs.
QStringList status_texts() {
  // A new status text has to be added to this list as well, or the box may be too low for it.
  QStringList all{line_count_text(0), not_available_text, delete_prompt};
  for (int n = 1; n <= 3; ++n) all << line_count_text(n) << add_prompt(n) << too_long_text(n);
  return all;
}

ClickLabel* label_button(QWidget* parent, const QString& name, const QString& caption, QRgb background,
                         QRgb text = 0x000000) {
  auto* label = new ClickLabel(caption, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(QFrame::Box);
  paint_fixed_colors(label, background, text);
  return label;
}

}  // namespace

ShortcutsConfigDialog::ShortcutsConfigDialog(ShortcutPanelState& state, SettingsStore& store,
                                             std::function<void()> update_main_window, QWidget* parent)
    : QDialog(parent), state_(state), store_(store), update_main_window_(std::move(update_main_window)) {
  setObjectName(QLatin1String(kStoredName));
  setWindowTitle(QStringLiteral("Shortcuts Panel Configuration"));
  setModal(true);
  shortframe = new ShortcutPanel(this);
  shortframe->setGeometry(0, 0, twips_to_pixels(design_width), 0);
  lab_line1shortcut =
      label_button(this, QStringLiteral("lab_line1shortcut"), QStringLiteral("Add Line 1 Shortcut"), 0xC0FFC0);
  lab_line2shortcut =
      label_button(this, QStringLiteral("lab_line2shortcut"), QStringLiteral("Add Line 2 Shortcut"), 0xC0FFC0);
  lab_line3shortcut =
      label_button(this, QStringLiteral("lab_line3shortcut"), QStringLiteral("Add Line 3 Shortcut"), 0xC0FFC0);
  add_labels_[0] = lab_line1shortcut;
  add_labels_[1] = lab_line2shortcut;
  add_labels_[2] = lab_line3shortcut;
  lab_deleteshortcut =
      label_button(this, QStringLiteral("lab_deleteshortcut"), QStringLiteral("Delete Shortcut"), 0xFFC0C0);
  lab_deleteall = label_button(this, QStringLiteral("lab_deleteall"), QStringLiteral("Delete All Shortcuts"), 0xFFC0C0);
  const QString line_captions[4] = {QStringLiteral("OFF"), QStringLiteral("1 Lines"), QStringLiteral("2 Lines"),
                                    QStringLiteral("3 Lines")};
  // The index n is also the line count that the label selects, so lab_lines[0] turns the panel
  // off.
  for (int n = 0; n < 4; ++n) {
    lab_lines[n] = label_button(this, QStringLiteral("lab_%1lines").arg(n), line_captions[n], 0xC0C0C0);
    place_in_twips(lab_lines[n], 60, 1860 + 300 * n, 675, 255);
    connect(lab_lines[n], &ClickLabel::clicked, this, [this, n] { line_count_click(n); });
  }
  lab_update = label_button(this, QStringLiteral("lab_update"), QStringLiteral("Update Main Window"), 0xC0C0C0);
  lab_update->setWordWrap(true);
  for (int k = 0; k < 12; ++k) {
    lab_sel[k] = label_button(this, QStringLiteral("lab_sel"), QString(), 0xFFFFFF);
    lab_sel[k]->setProperty("index", k);
    lab_sel[k]->setFrameShape(QFrame::NoFrame);
    lab_sel[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Rows are 255 high but 240 apart, so they overlap slightly. The twelfth ends at 120 + 240 *
    // 11 + 255 = 3015, level with the end of the scroll bar.
    place_in_twips(lab_sel[k], 1920, 120 + 240 * k, 4335, 255);
    connect(lab_sel[k], &ClickLabel::clicked, this, [this, k] { pick_click(k); });
  }
  skrol_sel = new ListScrollBar(this);
  skrol_sel->setObjectName(QStringLiteral("skrol_sel"));
  for (ClickLabel* row : lab_sel) skrol_sel->take_list_keys_of(row);
  // The scroll value is the item number shown in the top row. Items count from 1, so the minimum
  // stays 1 and later calls move just the maximum.
  skrol_sel->setRange(1, 1);
  skrol_sel->setValue(1);
  skrol_sel->setPageStep(5);
  lab_status = label_button(this, QStringLiteral("lab_status"), QString(), 0x404040, 0xFFFFFF);
  place_in_twips(lab_line1shortcut, 60, 120, 1755, 255);
  place_in_twips(lab_line2shortcut, 60, 420, 1755, 255);
  place_in_twips(lab_line3shortcut, 60, 720, 1755, 255);
  place_in_twips(lab_deleteshortcut, 60, 1140, 1755, 255);
  place_in_twips(lab_deleteall, 60, 1440, 1755, 255);
  place_in_twips(lab_update, 840, 1860, 795, 675);
  place_in_twips(skrol_sel, 6300, 120, 255, 2895);
  place_in_twips(lab_status, 60, 3120, 6495, 255);
  setFixedSize(twips_to_pixels(design_width), twips_to_pixels(design_height));

  for (int line = 0; line < 3; ++line)
    connect(add_labels_[line], &ClickLabel::clicked, this, [this, line] { add_line_click(line + 1); });
  connect(lab_deleteshortcut, &ClickLabel::clicked, this, &ShortcutsConfigDialog::delete_click);
  connect(lab_deleteall, &ClickLabel::clicked, this, &ShortcutsConfigDialog::delete_all_click);
  connect(lab_update, &ClickLabel::clicked, this, &ShortcutsConfigDialog::update_click);
  connect(lab_status, &ClickLabel::clicked, this, &ShortcutsConfigDialog::cancel);
  connect(shortframe, &ShortcutPanel::button_clicked, this, &ShortcutsConfigDialog::preview_click);
  connect(skrol_sel, &QScrollBar::valueChanged, this, &ShortcutsConfigDialog::item_print);

  // The order matters: captions are measured in the final font, the status line wraps at the
  // widened width, and the first layout records the frame width that line extents are compared
  // with.
  apply_main_font(this);
  widen_to_captions();
  fit_status_texts();
  // The commands must be there before the first layout, which uses their count to check the stored
  // slots and their captions to fill the buttons.
  state_.commands = shortcut_command_list();
  // The controls still stand at their design places, with no room for the preview. Starting from 0
  // makes the first layout move them by the preview's whole height.
  state_.shortcut_config_frame_height = 0;
  layout_config_shortcut_frame();
  config_pending_action = 0;
  item_reset();
  // Adding the commands in order from 1 keeps item numbers equal to command indices, which
  // pick_click and item_print rely on.
  for (int32_t c = 1; c <= state_.commands.shortcut_command_count; ++c)
    item_add(state_.commands.shortcut_command_names[c]);
  // Tab in reading order, the preview first; Escape first drops a pending action (the filter
  // installed last sees the key first), then closes.
  give_dialog_keys(this);
  installEventFilter(this);
}

// The design places fit the design font; a wider main font stretches the window sideways so
// that no caption is cut.
void ShortcutsConfigDialog::widen_to_captions() {
  // The label that lacks the most room sets one factor for the whole window: a label 100 wide
  // whose caption needs 121 gives 125 / 100 = 1.25, and a control at x = 40 moves to 50.
  double stretch = 1.0;
  for (QLabel* label : {lab_line1shortcut, lab_line2shortcut, lab_line3shortcut, lab_deleteshortcut, lab_deleteall,
                        lab_lines[0], lab_lines[1], lab_lines[2], lab_lines[3]})
    stretch = std::max(stretch, double(label->sizeHint().width() + 4) / label->width());
  // The exact comparison is sound because std::max leaves the literal 1.0 untouched when the
  // captions fit.
  if (stretch == 1.0) return;
  const auto wider = [stretch](int x) { return int(std::lround(x * stretch)); };
  // Direct children are enough: the preview's buttons belong to the frame and get their places
  // from layout_panel. The scroll bar moves along but keeps its width.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    child->setGeometry(wider(child->x()), child->y(), child == skrol_sel ? child->width() : wider(child->width()),
                       child->height());
  setFixedSize(wider(width()), height());
}

// The status line wraps, and grows (with the window) to the lines its longest text needs.
void ShortcutsConfigDialog::fit_status_texts() {
  // Measured in the font it shows with, which polishing may still change.
  lab_status->ensurePolished();
  lab_status->setWordWrap(true);
  // Starting from the present height means the box can grow but not shrink. It is the lowest
  // control, so the window gains the same height and nothing else has to move.
  int needed = lab_status->height();
  for (const QString& text : status_texts()) {
    lab_status->setText(text);
    needed = std::max(needed, lab_status->heightForWidth(lab_status->width()));
  }
  lab_status->clear();
  const int grown = needed - lab_status->height();
  lab_status->resize(lab_status->width(), needed);
  setFixedSize(width(), height() + grown);
}

// A negative delta moves down the list. At value 1 a turn upwards gives -1, which is limited to 1
// again.
void ShortcutsConfigDialog::MouseWheel(int32_t, int32_t delta, int32_t, int32_t) {
  int v = delta < 0 ? skrol_sel->value() + 2 : skrol_sel->value() - 2;
  v = std::max(std::min(v, skrol_sel->maximum()), skrol_sel->minimum());
  skrol_sel->setValue(v);
}

void ShortcutsConfigDialog::item_reset() {
  config_item_count = 0;
  config_items = {QString()};
  // The maximum stays at 1 for an empty list, since the minimum is 1; item_print then leaves the
  // rows blank because the count is 0.
  skrol_sel->setMaximum(1);
  item_print();
}

void ShortcutsConfigDialog::item_add(const QString& text) {
  ++config_item_count;
  config_items.append(text);
  // The maximum is the item count itself, so the last item can be scrolled up to the top row, with
  // blank rows below it.
  skrol_sel->setMaximum(config_item_count);
  item_print();
}

// Row k shows item value + k. It must run after a change of the items, the scroll value or
// chosen_command_, because the rows hold copies of the text and colours.
void ShortcutsConfigDialog::item_print() {
  const int v = skrol_sel->value();
  for (int k = 0; k < 12; ++k) {
    lab_sel[k]->setText(v + k <= config_item_count ? config_items.value(v + k) : QString());
    const bool chosen = chosen_command_ != 0 && v + k == chosen_command_;
    paint_fixed_colors(lab_sel[k], chosen ? QColor(0x3875D7) : QColor(Qt::white), chosen ? Qt::white : Qt::black);
  }
}

// Returns to the neutral state without touching the slots. The list is redrawn just when a row was
// marked.
void ShortcutsConfigDialog::cancel() {
  config_pending_action = 0;
  lab_status->clear();
  if (chosen_command_ == 0) return;
  chosen_command_ = 0;
  item_print();
}

// Reading the slots back gives the preview the packed order that was stored, and drops any edit in
// panel_slots that was not saved first.
void ShortcutsConfigDialog::layout_config_shortcut_frame() {
  state_.panel_slots = load_shortcut_frame(store_, state_.commands.shortcut_command_count);
  const int height = shortframe->layout_panel(state_.panel_slots, state_.commands, 1.0, true);
  // Moves by the difference to the last layout: from two lines (37 pixels) to three (53) the
  // controls go down by 16, and back again they go up by 16.
  shift_controls(height - state_.shortcut_config_frame_height);
  state_.shortcut_config_frame_height = height;
  state_.shortcut_frame_width = shortframe->width();
  state_.shortcut_line_extent = shortframe->line_extents();
}

// The controls placed directly on the window move with the preview's height; so does the
// window's own height.
void ShortcutsConfigDialog::shift_controls(int delta) {
  if (delta == 0) return;
  // The preview itself stays at the top of the window, so it is left out of the move.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child != shortframe) child->move(child->x(), child->y() + delta);
  setFixedSize(width(), height() + delta);
}

void ShortcutsConfigDialog::save_and_layout() {
  save_shortcut_frame(store_, state_.panel_slots);
  layout_config_shortcut_frame();
}

// Empty lines are kept here, so a line can be switched on first and filled afterwards. Commands on
// lines beyond the new count stay stored. The status text comes last because cancel clears it.
void ShortcutsConfigDialog::line_count_click(int lines) {
  cancel();
  state_.panel_slots.shortcut_lines = lines;
  save_and_layout();
  lab_status->setText(line_count_text(lines));
}

void ShortcutsConfigDialog::add_line_click(int line) {
  cancel();
  if (state_.panel_slots.shortcut_lines < line) {
    lab_status->setText(not_available_text);
    return;
  }
  // The extent is the one measured by the last layout, before the new button is added. In a frame
  // 400 wide a line reaching 380 still takes a command, and one reaching 381 does not.
  const double used = static_cast<double>(state_.shortcut_line_extent[line - 1]) / state_.shortcut_frame_width;
  if (used <= 0.95) {
    config_pending_action = line;
    lab_status->setText(add_prompt(line));
  } else {
    lab_status->setText(too_long_text(line));
  }
}

void ShortcutsConfigDialog::pick_click(int row) {
  const int32_t command = skrol_sel->value() + row;
  const int line = config_pending_action;
  // Ignores the click when no add is pending, when a delete is pending, or when the row is one of
  // the blank ones past the end of the list.
  if (line < 1 || line > 3 || command > config_item_count) return;
  ShortcutLine& panel_slots = state_.panel_slots.shortcut_slots[line - 1];
  // A line with nine commands has no free slot; the click then changes nothing and the add stays
  // pending.
  const auto free = std::find(panel_slots.begin(), panel_slots.end(), 0);
  if (free == panel_slots.end()) return;
  *free = command;
  save_and_layout();
  // Checks the room again and keeps the add pending if there is some, so several commands can be
  // picked in a row.
  add_line_click(line);
  // Has to follow add_line_click, whose call of cancel would clear the mark.
  chosen_command_ = command;
  item_print();
}

// Replaces a pending add. The delete stays pending after a button is removed, so further buttons
// can be removed until something cancels it.
void ShortcutsConfigDialog::delete_click() {
  config_pending_action = 4;
  lab_status->setText(delete_prompt);
}

void ShortcutsConfigDialog::preview_click(int line, int slot) {
  if (config_pending_action != 4) return;
  // Saving closes the gap: removing slot 1 from 5 7 9 leaves 5 0 9, which is stored as 5 9.
  state_.panel_slots.shortcut_slots[line][slot] = 0;
  save_and_layout();
}

// The line count is left alone, so the preview goes on showing the same number of lines, now
// empty.
void ShortcutsConfigDialog::delete_all_click() {
  cancel();
  for (ShortcutLine& line : state_.panel_slots.shortcut_slots) line.fill(0);
  save_and_layout();
}

void ShortcutsConfigDialog::update_click() {
  cancel();
  // Empty lines are closed before saving, so the callback runs with the state and the store
  // already holding the final lines and count. An empty callback is skipped.
  state_.panel_slots.compact_shortcut_lines();
  save_and_layout();
  if (update_main_window_) update_main_window_();
}

bool ShortcutsConfigDialog::event(QEvent* event) {
  // The wheel hook follows activation, so this window receives wheel turns through it while it is
  // the active one.
  if (event->type() == QEvent::WindowActivate) mouse_wheel_hook().hook_mouse_wheel(this);
  if (event->type() == QEvent::WindowDeactivate) mouse_wheel_hook().unhook_mouse_wheel_of(this);
  return QDialog::event(event);
}

// Swallows a plain Escape while an action is pending, so the first press cancels and the next one
// reaches the dialog. Returning false passes other events on.
bool ShortcutsConfigDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched != this || event->type() != QEvent::KeyPress || config_pending_action == 0) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
  cancel();
  return true;
}

void ShortcutsConfigDialog::mousePressEvent(QMouseEvent* event) {
  cancel();
  QDialog::mousePressEvent(event);
}

// Stores the final slots before QDialog::done hides the window and emits its signals, so whoever
// reacts to the closing finds them in the shared state.
void ShortcutsConfigDialog::done(int result) {
  cancel();
  state_.panel_slots.compact_shortcut_lines();
  save_and_layout();
  QDialog::done(result);
}

}  // namespace corvanta
