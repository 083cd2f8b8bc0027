/*
 * Builds the find and replace box and drives one editor control from it. show_find_panel reads the
 * place, the options and the focus behaviour from the store; apply_find_options hands the two
 * check boxes to the editor as search flags, so these must be set before a search. The searches
 * take their text from the fields at the moment of the click. Dragging moves only the widget, and
 * close_panel is what stores its new place. eventFilter serves both the dragging and the record of
 * the field last used.
 */
#include "find_panel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

#include "find_panel_colors.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/editor_settings.h"
#include "foundation/editor/text_search.h"
#include "foundation/input_file.h"
#include "foundation/settings_store.h"
#include "foundation/windows/dialog_keys.h"
#include "foundation/windows/entry_bound.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/leading_number.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/theme_colors.h"
#include "settings_catalogue.h"

namespace corvanta {

FindPanel::FindPanel(EditorControl& editor, SettingsStore& store, DialogContext& dialogs, HeldClose& held_close,
                     const QString& suffix, QWidget* parent)
    : QFrame(parent), editor_(editor), store_(store), dialogs_(dialogs), held_close_(held_close), suffix_(suffix) {
  setObjectName("findbox");
  setFrameShape(QFrame::Box);
  findtitle = new QLabel("Find/Replace", this);
  findtitle->setCursor(Qt::SizeAllCursor);
  findlab1 = new QLabel("Find What:", this);
  findlab2 = new QLabel("Replace With:", this);
  findtext1 = new QLineEdit(this);
  findtext2 = new QLineEdit(this);
  findchk1 = new QCheckBox("Match Case", this);
  findchk2 = new QCheckBox("Whole Words Only", this);
  findcmd1 = new QPushButton("Find &Next", this);
  findcmd2 = new QPushButton("&Replace", this);
  findcmd3 = new QPushButton("Replace &All", this);
  findcmd4 = new QPushButton("Close", this);
  for (auto [control, name] : {std::pair<QWidget*, const char*>{findtext1, "findtext1"},
                               {findtext2, "findtext2"},
                               {findcmd1, "findcmd1"},
                               {findcmd2, "findcmd2"},
                               {findcmd3, "findcmd3"},
                               {findcmd4, "findcmd4"}})
    control->setObjectName(name);
  auto* grid = new QGridLayout(this);
  grid->addWidget(findtitle, 0, 0, 1, 4);
  grid->addWidget(findlab1, 1, 0);
  grid->addWidget(findtext1, 1, 1, 1, 3);
  grid->addWidget(findlab2, 2, 0);
  grid->addWidget(findtext2, 2, 1, 1, 3);
  grid->addWidget(findchk1, 3, 0, 1, 2);
  grid->addWidget(findchk2, 3, 2, 1, 2);
  grid->addWidget(findcmd1, 4, 0);
  grid->addWidget(findcmd2, 4, 1);
  grid->addWidget(findcmd3, 4, 2);
  grid->addWidget(findcmd4, 4, 3);
  // The layout's size is settled before the first showing, since show_find_panel works out the
  // free space from width() and height() while the panel is still hidden.
  adjustSize();
  hide();

  // Qt's own bound cut a long search text without a word, and Find then looked for a part of it.
  for (QLineEdit* text : {findtext1, findtext2})
    bound_entry(text, [this] { showmessage(window(), QString::fromLatin1(entry_bound_notice), dialogs_); });
  // The filter on the title makes the panel draggable; those on the two fields keep
  // last_find_field current.
  findtitle->installEventFilter(this);
  findtext1->installEventFilter(this);
  findtext2->installEventFilter(this);
  // Qt sends clicked for the user's clicks but not for setChecked. show_find_panel can therefore
  // set both boxes one after the other without the first one storing the second's outdated state.
  connect(findchk1, &QCheckBox::clicked, this, &FindPanel::apply_find_options);
  connect(findchk2, &QCheckBox::clicked, this, &FindPanel::apply_find_options);
  connect(findcmd1, &QPushButton::clicked, this, &FindPanel::find_next);
  // Enter in the search field finds, as in any find box.
  connect(findtext1, &QLineEdit::returnPressed, this, &FindPanel::find_next);
  connect(findcmd2, &QPushButton::clicked, this, &FindPanel::replace);
  connect(findcmd3, &QPushButton::clicked, this, &FindPanel::replace_all);
  connect(findcmd4, &QPushButton::clicked, this, &FindPanel::close_panel);
  // No default button: Enter in the search field finds once, through the field.
  give_dialog_keys(this, {.cancel_button = findcmd4});
}

SettingKey FindPanel::setting(const Setting& family) const {
  return SettingKey::after_beginning(family, suffix_.toStdString());
}

QLineEdit* FindPanel::field(int32_t n) const { return n == 1 ? findtext1 : n == 2 ? findtext2 : nullptr; }

void FindPanel::show_find_panel() {
  // An open panel is closed first, which stores the place it was dragged to; the code below then
  // reads that place back instead of an older one.
  if (isVisible()) {
    close_panel();
    QCoreApplication::processEvents();
  }
  const QWidget* client = parentWidget();
  const double free_x = client->width() - width();
  const double free_y = client->height() - height();
  // Without a stored place the panel is centred: a client 1000 wide and a panel 400 wide leave 600
  // free, so x becomes 300.
  find_x = store_.get_setting_num(setting(asm_window_settings::find_x), round_half_even(free_x / 2));
  find_y = store_.get_setting_num(setting(asm_window_settings::find_y), round_half_even(free_y / 2));
  // A place stored while the window was larger is pulled back to the right or bottom edge: with
  // 600 free, a stored 800 becomes 600. The corrected place is then stored.
  if (find_x > free_x) find_x = round_half_even(free_x);
  if (find_y > free_y) find_y = round_half_even(free_y);
  store_.save_setting_num(setting(asm_window_settings::find_x), find_x);
  store_.save_setting_num(setting(asm_window_settings::find_y), find_y);
  move(find_x, find_y);
  findchk1->setChecked(store_.get_setting_num(setting(asm_window_settings::find_match_case)) == 1);
  findchk2->setChecked(store_.get_setting_num(setting(asm_window_settings::find_whole_words)) == 1);
  // Setting the boxes from code sends no clicked signal, so the editor gets its search flags
  // through this explicit call.
  apply_find_options();
  find_focus_mode = store_.get_setting_num(setting(asm_window_settings::find_focus_mode));
  find_focus_on_find = store_.get_setting_num(setting(asm_window_settings::find_focus_on_find));
  show();
  raise();
  findtext1->setText(editor_.word_at_caret());
  findtext1->setFocus();
  // Set here as well as in eventFilter, because no FocusIn arrives when the field already has the
  // focus or the window is not active.
  last_find_field = 1;
  // Gaining the focus makes eventFilter select the whole field. The selection is dropped again and
  // the caret put after the word, so typing extends the word instead of replacing it.
  findtext1->deselect();
  findtext1->end(false);
}

void FindPanel::apply_find_options() {
  store_.save_setting_num(setting(asm_window_settings::find_match_case), findchk1->isChecked() ? 1 : 0);
  store_.save_setting_num(setting(asm_window_settings::find_whole_words), findchk2->isChecked() ? 1 : 0);
  // Both flags go over in one value, so clearing a box also clears its flag in the editor.
  editor_.set_search_flags((findchk1->isChecked() ? kSearchMatchCase : 0) |
                           (findchk2->isChecked() ? kSearchWholeWord : 0));
}

void FindPanel::find_next() {
  const QString text = findtext1->text();
  if (text.isEmpty()) return;
  // Mode 1 calls the plain search and mode 2 the wrapping one. With any other stored number no
  // search runs, but the focus setting below still applies.
  if (find_focus_mode == 1) {
    editor_.find_next(text);
  } else if (find_focus_mode == 2) {
    editor_.find_next_wrap(text);
  }
  if (find_focus_on_find == 1) editor_.setFocus();
}

// Text that is already selected and matches is replaced at once. Otherwise find_next runs first,
// and the second test allows the replacement only if the selection then matches. No search follows
// a replacement, so moving on to the next occurrence takes another click.
void FindPanel::replace() {
  const auto matches = [this] { return findtext1->text().compare(editor_.selected_text(), Qt::CaseInsensitive) == 0; };
  if (!matches()) find_next();
  if (matches()) editor_.replace_selection(findtext2->text());
}

void FindPanel::replace_all() {
  if (findtext1->text().isEmpty()) return;
  using SourceBound = EditorControl::SourceBound;
  // A large source is replaced in many seconds, with no events run meanwhile.
  const HeldClose::Command replacing(held_close_);
  const EditorControl::ReplaceAllResult result = editor_.replace_all(findtext1->text(), findtext2->text());
  // A passed bound is handled before the count is reported: the byte bound gets the size wording,
  // any other the line wording, and the return keeps the success message from following.
  if (result.passed != SourceBound::none) {
    const QString past = result.passed == SourceBound::bytes
                             ? "larger than " + QString::fromStdString(size_limit_text(source_file_limit))
                             : "longer than " + QString::fromStdString(line_limit_text(source_line_limit));
    my_msgbox("Replace All would make the source " + past + ", the most a source file may hold. Nothing was replaced.",
              48, "", dialogs_);
    return;
  }
  my_msgbox(QString::number(result.count) + " words replaced.", 64, "", dialogs_);
}

void FindPanel::close_panel() {
  // find_x and find_y still hold the place from the last showing, as a drag does not touch them,
  // so they are refreshed from the widget before being stored.
  find_x = x();
  find_y = y();
  store_.save_setting_num(setting(asm_window_settings::find_x), find_x);
  store_.save_setting_num(setting(asm_window_settings::find_y), find_y);
  hide();
  last_find_field = 0;
  editor_.setFocus();
}

void FindPanel::apply_colors(QRgb editor_back) {
  const FindPanelColors colors = find_panel_colors(theme_colors(), editor_back);
  // Only the panel and its title take the colours worked out against the editor's background; the
  // other parts painted here go by theme colour numbers.
  for (QWidget* part : {static_cast<QWidget*>(this), static_cast<QWidget*>(findtitle)})
    paint_fixed_colors(part, QColor(colors.back), QColor(colors.fore));
  for (QWidget* label : {static_cast<QWidget*>(findlab1), static_cast<QWidget*>(findlab2),
                         static_cast<QWidget*>(findchk1), static_cast<QWidget*>(findchk2)}) {
    paint_with_theme(label, 5, 6);
  }
  paint_with_theme(findtext1, 7, 8);
  paint_with_theme(findtext2, 7, 8);
}

void FindPanel::apply_theme(double dpi_factor) {
  const int32_t bgr = load_editor_settings(store_, dpi_factor).ec_settings.color_back;
  // The stored number has red in its lowest byte and blue in its third, the reverse of QRgb:
  // 0xFF8000 becomes red 0, green 128, blue 255.
  apply_colors(qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
}

void FindPanel::mousePressEvent(QMouseEvent* event) {
  // A click on the panel's background puts the caret at the end of the search text.
  findtext1->setFocus();
  findtext1->deselect();
  findtext1->end(false);
  event->accept();
}

bool FindPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && (watched == findtext1 || watched == findtext2)) {
    last_find_field = watched == findtext1 ? 1 : 2;
    static_cast<QLineEdit*>(watched)->selectAll();
    // The event is not consumed, so the field still does its own focus handling.
    return false;
  }
  if (watched != findtitle) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      dragging_ = true;
      // The pointer is in screen coordinates and pos() in the parent's, but their difference
      // serves as a fixed offset while the parent stays in place. A press at (500, 400) on a panel
      // at (100, 50) gives (400, 350); moving the pointer to (520, 400) then puts the panel at
      // (120, 50).
      drag_offset_ = mouse->globalPosition().toPoint() - pos();
      return true;
    }
    case QEvent::MouseMove:
      if (dragging_) move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - drag_offset_);
      // Moves are consumed only during a drag; otherwise the label receives them as usual.
      return dragging_;
    case QEvent::MouseButtonRelease: dragging_ = false; return false;
    default: return false;
  }
}

}  // namespace corvanta
