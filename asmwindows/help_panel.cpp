/*
 * Floats a short list over the editor whose rows are a note, texts to insert or lines to jump to.
 * The lines are added first; show_help_panel then sizes the panel from the model and sets colours
 * and tooltips by kind, layout_help_panel places it, and fill_help_panel writes the model's
 * visible rows into the labels. Scrolling changes the model and refills the labels, which stay
 * where they are. Mouse and keyboard picks both end in row_clicked, which emits navigate or insert
 * and hides the panel.
 */
#include "help_panel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "foundation/editor/editor_control.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/input_box.h"
#include "mark_navigation.h"

namespace corvanta {

namespace {

// These tips are more than hints: row_clicked compares a row's tooltip with them to decide what a
// click does, so the texts must stay different from each other.
constexpr char kInsertTip[] = "Click to insert text...";
constexpr char kNoteTip[] = "Click to close note...";
constexpr char kNavigationTip[] = "Select line to navigate to...";

QString colours(const QColor& text, const QColor& back) {
  return QString("color: %1; background-color: %2;").arg(text.name(), back.name());
}

}  // namespace

HelpPanel::HelpPanel(QWidget* editor, std::function<double()> dpi_factor)
    : QFrame(editor), dpi_factor_(std::move(dpi_factor)) {
  setStyleSheet(colours(QColor(224, 224, 224), QColor(64, 64, 64)));
  for (size_t i = 0; i < hpanellab.size(); ++i) {
    hpanellab[i] = new QLabel(this);
    hpanellab[i]->installEventFilter(this);
  }
  hpanelup = new QLabel(QStringLiteral("\u25B2"), this);    // ▲
  hpaneldown = new QLabel(QStringLiteral("\u25BC"), this);  // ▼
  for (QLabel* arrow : {hpanelup, hpaneldown}) {
    arrow->setAlignment(Qt::AlignCenter);
    arrow->installEventFilter(this);
  }
  // The panel watches its parent so that it can place itself again when the editor is resized.
  editor->installEventFilter(this);
  hide();
}

// The factor is asked for on each call, so a changed scaling counts from the next layout. At a
// factor of 1.25, 13 design pixels are 16.25 and give 16.
int HelpPanel::scaled(double pixels) const { return static_cast<int>(std::lround(pixels * dpi_factor_())); }

void HelpPanel::show_help_panel(int32_t rows, int32_t kind) {
  // With the help panel switched off, notes and insert lists are dropped, but navigation lists
  // still appear.
  if (help_panel_on == 0 && kind != kHelpNavigation) return;
  // Must come before the measuring below, which reads the model's lines and row count.
  model.show(rows);
  const QFontMetrics metrics(hpanellab[0]->font());
  int widest = 0;
  for (const QString& line : model.lines()) widest = std::max(widest, metrics.horizontalAdvance(line));
  width_ = scaled(20) + widest;
  // Rows are 12 design pixels apart, or as far as the font's lines are, so that no descender is cut.
  row_height_ = std::max(scaled(13), metrics.height());
  // With a small font at factor 1 the rows are 13 high but 12 apart, so they overlap by a pixel; a
  // font 15 high makes both 15.
  const int pitch = std::max(scaled(12), metrics.height());
  for (int i = 0; i < HelpPanelModel::kMaxRows; ++i) {
    hpanellab[i]->setVisible(i < model.rows());
    hpanellab[i]->setGeometry(scaled(4), scaled(4) + pitch * i, hpanellab[i]->width(), row_height_);
  }
  // The last row counts with its height and the others with the pitch: three rows of a font 15
  // high at factor 1 give 4 + 30 + 15 + 8 = 57.
  resize(width(), scaled(4) + pitch * (model.rows() - 1) + row_height_ + scaled(8));
  kind_ = kind;
  // Mode 1 gives insert and navigation lists colours of their own. In any other mode they look
  // like notes, which are the same in both.
  const bool original = help_panel_mode == 1;
  const QColor back = kind == kHelpInsert && original ? QColor(64, 64, 64) : QColor(32, 32, 32);
  QColor text(224, 224, 224);
  if (original && kind == kHelpInsert) text = QColor(128, 255, 128);
  if (original && kind == kHelpNavigation) text = QColor(255, 128, 0);
  // Kept for fill_help_panel, which swaps the two colours on the keyboard's row.
  text_ = text;
  back_ = back;
  setStyleSheet(colours(text, back));
  const char* tip = kind == kHelpInsert ? kInsertTip : kind == kHelpNavigation ? kNavigationTip : kNoteTip;
  for (QLabel* row : hpanellab) row->setToolTip(tip);
  shown_ = true;
  // Stays set from the first showing on; until then a resize of the editor leaves the panel's top
  // where it is.
  placed_ = true;
  layout_help_panel();
  raise();
}

void HelpPanel::hide_help_panel() {
  if (!shown_) return;
  shown_ = false;
  layout_help_panel();
}

void HelpPanel::layout_help_panel() {
  // width_ keeps the wished width and only shown_width is cut to the editor, so the panel grows
  // back when the editor gets wider.
  width_ = std::max(width_, scaled(85));
  QWidget* editor = parentWidget();
  // As wide as its widest row, but never past the editor's left edge: a row that is wider than
  // the editor keeps its start, where its line number stands, and loses its end.
  const int shown_width = std::min(width_, std::max(scaled(85), editor->width() - scaled(31)));
  for (QLabel* row : hpanellab) row->resize(shown_width, row->height());
  // Insert lists stand near the top of the editor, notes and navigation lists in its lower corner.
  int top = y();
  if (placed_) top = kind_ == kHelpInsert ? scaled(75) : editor->height() - height() - scaled(20);
  const int arrow_width = std::max(scaled(6), hpaneldown->sizeHint().width());
  // Keeps 31 design pixels from the text rows to the editor's right edge, and the arrows stand in
  // that strip. In an editor 800 wide at factor 1, rows 300 wide start at 800 - 300 - 31 = 469.
  setGeometry(editor->width() - shown_width - scaled(31), top, shown_width + scaled(6) + arrow_width, height());
  const int last_row = std::max(0, model.rows() - 1);
  hpanelup->setGeometry(shown_width, hpanellab[0]->y(), arrow_width, row_height_);
  hpaneldown->setGeometry(shown_width, hpanellab[last_row]->y(), arrow_width, row_height_);
  fill_help_panel();
  setVisible(shown_);
}

void HelpPanel::fill_help_panel() {
  hpanelup->setVisible(model.up_visible());
  hpaneldown->setVisible(model.down_visible());
  for (int i = 0; i < model.rows(); ++i) {
    QLabel* row = hpanellab[i];
    // Only the label gets the shortened text; clicks and keys read the full row from the model.
    row->setText(row->fontMetrics().elidedText(model.row_text(i), Qt::ElideRight, row->width()));
  }
  // The keyboard's row in the panel's colours turned round, while the panel has the keys.
  const int key_row = hasFocus() ? model.key_row() : -1;
  for (int i = 0; i < HelpPanelModel::kMaxRows; ++i)
    hpanellab[i]->setStyleSheet(i == key_row ? colours(back_, text_) : QString());
}

void HelpPanel::take_keys(QWidget* came_from) {
  if (!shown_) return;
  came_from_ = came_from;
  model.move_key_line(0);
  setFocus(Qt::OtherFocusReason);
  // Needed besides focusInEvent, which does not come when the panel has the focus already.
  fill_help_panel();
}

void HelpPanel::move_key_row(int32_t step) {
  model.move_key_line(step);
  fill_help_panel();
}

void HelpPanel::pick_key_row() {
  const int row = model.key_row();
  if (row < 0) return;
  // A line picked from a navigation list is where the user goes on typing.
  const bool to_line = kind_ == kHelpNavigation && navigation_row_line(model.row_text(row)).has_value();
  // Chosen before row_clicked, which hides the panel and may set off other work through its
  // signals. The QPointer turns null if the widget is destroyed meanwhile, and the focus is then
  // left alone.
  QPointer<QWidget> next = to_line || !came_from_ ? parentWidget() : came_from_.data();
  row_clicked(row);
  if (next) next->setFocus(Qt::OtherFocusReason);
}

void HelpPanel::close_by_keys() {
  // Focus goes back to the widget that handed over the keys, or to the editor if that is gone. It
  // is set after hiding, since hiding a focused widget makes Qt move the focus itself.
  QPointer<QWidget> back = came_from_ ? came_from_.data() : parentWidget();
  hide_help_panel();
  if (back) back->setFocus(Qt::OtherFocusReason);
}

void HelpPanel::keyPressEvent(QKeyEvent* event) {
  // The keypad modifier is let through so that the number pad's arrows and Enter work; with Shift,
  // Ctrl or Alt the key goes to the base class.
  if (event->modifiers() & ~Qt::KeypadModifier) {
    QFrame::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Up: move_key_row(-1); return;
    case Qt::Key_Down: move_key_row(1); return;
    case Qt::Key_PageUp: move_key_row(-model.rows()); return;
    case Qt::Key_PageDown: move_key_row(model.rows()); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Repeats of a held key are swallowed without picking, so holding Enter picks one row at
      // most.
      if (!event->isAutoRepeat()) pick_key_row();
      return;
    case Qt::Key_Escape: close_by_keys(); return;
    default: QFrame::keyPressEvent(event);
  }
}

void HelpPanel::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  // The turned-round colours depend on hasFocus(), so the rows are filled again whenever focus
  // comes or goes.
  fill_help_panel();
}

void HelpPanel::focusOutEvent(QFocusEvent* event) {
  QFrame::focusOutEvent(event);
  fill_help_panel();
}

void HelpPanel::scroll(int direction) {
  model.scroll(direction);
  fill_help_panel();
}

// The row's whole text, which its label may show cut.
void HelpPanel::row_clicked(int row) {
  const QLabel* label = hpanellab[row];
  const QString text = model.row_text(row);
  if (label->toolTip() == kNavigationTip && !text.isEmpty()) {
    // A row without a readable line number emits nothing, but the panel still closes below.
    if (const std::optional<int32_t> line = navigation_row_line(text)) emit navigate(*line);
  }
  if (label->toolTip() == kInsertTip && !text.isEmpty()) emit insert(text);
  hide_help_panel();
}

bool HelpPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget()) {
    if (event->type() == QEvent::Resize) layout_help_panel();
    // The editor's own events are only watched, never used up.
    return false;
  }
  const bool press = event->type() == QEvent::MouseButtonPress;
  const bool double_click = event->type() == QEvent::MouseButtonDblClick;
  if (!press && !double_click) return false;
  if (watched == hpanelup || watched == hpaneldown) {
    // A double click arrives after the press of its first click, so it scrolls a second time.
    scroll(watched == hpaneldown ? 1 : -1);
    return true;
  }
  for (int i = 0; i < HelpPanelModel::kMaxRows; ++i) {
    // Only the press counts for a row; the double-click event that may follow falls through, so
    // one double click does not pick twice.
    if (watched == hpanellab[i] && press) {
      row_clicked(i);
      return true;
    }
  }
  return false;
}

void HelpPanel::wheelEvent(QWheelEvent* event) {
  // Moves one step per event, however far the wheel turned.
  scroll(event->angleDelta().y() < 0 ? 1 : -1);
  // An accepted event is not passed on to the editor, which would otherwise scroll as well.
  event->accept();
}

// Button 1 lists the bookmarks and button 2 the breakpoints; other buttons leave the panel as it
// is.
void show_marks_list(HelpPanel& panel, const EditorControl& editor, int button) {
  if (button != 1 && button != 2) return;
  const QString word = button == 1 ? "bookmark" : "breakpoint";
  const QString list = button == 1 ? editor.bookmark_lines() : editor.breakpoint_lines();
  panel.clear_help_lines();
  if (list.isEmpty()) {
    panel.add_help_line(no_marks_note(word));
    // Being a note, this stays hidden while the help panel is switched off, whereas the list below
    // is shown even then.
    panel.show_help_panel(2, kHelpNote);
    return;
  }
  const QStringList rows = navigation_rows(word, list, [&editor](int line) { return editor.line_text(line); });
  for (const QString& row : rows) panel.add_help_line(row);
  panel.show_help_panel(navigation_panel_rows(rows.size()), kHelpNavigation);
}

void toggle_help_panel(HelpPanel& panel, SettingsStore& store, DialogContext& dialogs, const Setting& on_setting,
                       const Setting& mode_setting, const std::function<void(const QString&)>& notice) {
  // Flips between 0 and 1 and relies on the value being one of these.
  panel.help_panel_on = 1 - panel.help_panel_on;
  // Saved before the mode question, so a refused answer there still leaves the panel switched on.
  store.save_setting_num(on_setting, panel.help_panel_on);
  panel.hide_help_panel();
  if (panel.help_panel_on == 0) return;
  const QString answer = my_input_box("Select Help Panel color mode [1-2].\r\n1 - Original colors\r\n2 - Grey mode",
                                      product_caption(), QString::number(panel.help_panel_mode), dialogs);
  if (const std::optional<int32_t> mode = help_panel_mode_from_answer(answer)) {
    // The colours are chosen in show_help_panel, so the new mode is seen at the next showing.
    panel.help_panel_mode = *mode;
    store.save_setting_num(mode_setting, *mode);
  } else {
    notice("Allowed range 1-2. Mode unchanged...");
  }
}

}  // namespace corvanta
