/*
 * Runs a window that shows many files through one editor control: each tab keeps its text,
 * selection, scroll position and marks, and switch_tab stores the old tab's state and loads the
 * new one's. The tab that is shown has its live state in the editor, so its record is out of date
 * until store_tab or fold_modified_flag runs. Files come in through open_in_tab, whether from a
 * recent entry or from a run that wants a line shown. Tabs are numbered from 1, and current_tab is
 * 0 while none is current. Form_Load must run before the window is used, since it builds the menus
 * and the first tab.
 */
#include "quick_editor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <cmath>

#include "find_panel.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/marks_text.h"
#include "foundation/file_helpers.h"
#include "foundation/settings_store.h"
#include "foundation/windows/file_dialogs.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/mouse_wheel_hook.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/settings_catalogue.h"
#include "foundation/windows/show_raised.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/window_manager.h"
#include "foundation/windows/window_place.h"
#include "menu_items.h"
#include "source_edit_commands.h"

namespace corvanta {

namespace {

// Sizes before scaling; the code multiplies them by dpi_factor() where it uses them.
constexpr int kTabHeight = 17;
constexpr int kStripHeight = 24;

}  // namespace

// Members are initialised in the order of their declaration, so recent_files reads names before
// names_, declared after it, moves from it. The body must use names_, as names has been emptied by
// then.
QuickEditor::QuickEditor(QuickEditorNames names, SettingsStore& store, DialogContext& dialogs,
                         const QString& default_folder, QWidget* parent)
    : QMainWindow(parent),
      last_dir(default_folder),
      recent_files(*names.recent_files),
      store_(store),
      dialogs_(dialogs),
      names_(std::move(names)) {
  setAttribute(Qt::WA_DeleteOnClose);
  auto* client = new QWidget(this);
  setCentralWidget(client);
  QuillmoorSci1 = new EditorControl(client);
  tablab_plus = new QLabel("+", client);
  tablab_plus->setAlignment(Qt::AlignCenter);
  tablab_plus->installEventFilter(this);
  findbox = new FindPanel(*QuillmoorSci1, store, dialogs, held_close_, names_.find_suffix, client);
  Check1 = new QCheckBox("Always On Top", client);
  Check1->setObjectName("Check1");
  connect(Check1, &QCheckBox::clicked, this, &QuickEditor::Check1_Click);
  choose_open_path = [this](const QString& title, const QString& folder) {
    return ask_open_file(this, title, folder, names_.file_filter);
  };
  choose_save_path = [this](const QString& title, const QString& folder) {
    return ask_save_file(this, title, folder, names_.file_filter, OverwriteQuestion::by_command);
  };
  connect(QuillmoorSci1, &EditorControl::mouse_down, this, [this](int button, int, int, int) {
    if (button == 2) menu2->popup(QCursor::pos());
  });
  connect(QuillmoorSci1, &EditorControl::margin_clicked, this, &QuickEditor::marks_column_click);
  setMinimumSize(333, 400);
  resize(640, 480);
}

// The registry is cleared only if it still holds this window: after a close the object is deleted
// later, and a window opened in the meantime may already have taken the entry.
QuickEditor::~QuickEditor() {
  if (window_registry().window(names_.window) == this) window_registry().closed(names_.window);
}

void QuickEditor::Form_Load() {
  // Events run further down, and a close let through there could delete the window while it is
  // still loading.
  const HeldClose::Command loading(held_close_);
  const SettingsBatch batch(store_);  // the opening's reads and writes: one write of the file
  // Built here, not in the constructor: the window's own Edit items are virtual.
  if (!menu2) build_menus();
  if (store_.get_setting(window_settings::save_positions) != "OFF") {
    restore_window_place(this, names_.window, true);
  } else if (screen()) {
    QRect centred = geometry();
    centred.moveCenter(screen()->availableGeometry().center());
    setGeometry(centred);
  }
  window_registry().opened(names_.window, this);
  prepare_editor();
  show();
  QCoreApplication::processEvents();
  apply_editor_settings();
  QuillmoorSci1->clear();
  QuillmoorSci1->clear_keywords();
  QuillmoorSci1->setFocus();
  apply_focus_with_mouse_move(store_.get_setting_num(*names_.focus_setting));
  apply_show_recent();
  // current_tab goes to 0 along with the tabs, so that the switch to the first new tab neither
  // stores into a tab that is gone nor returns early as already current. draw_tabs finds no tab
  // and opens an untitled one.
  tabs.clear();
  current_tab = 0;
  draw_tabs();
  settheme();
  // The entries may be held outside the window, as the assembler's are in its context, so ones
  // from an earlier window are dropped here.
  breakpoints().clear();
  load_keywords();
  QuillmoorSci1->clear();
  // setChecked does not emit clicked, so the handler is called by hand to apply and show the
  // stored state. It needs the menus built, because it also sets the check of the menu item.
  Check1->setChecked(stored_on_top(names_.window, store_));
  Check1_Click();
  last_dir = store_.get_setting(*names_.last_path_setting, last_dir);
}

void QuickEditor::apply_focus_with_mouse_move(int32_t value) {
  if (value == 0 || value == 1) QuillmoorSci1->set_focus_on_mouse_move(value == 1);
}

void QuickEditor::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) mouse_wheel_hook().hook_mouse_wheel(this);
  else mouse_wheel_hook().unhook_mouse_wheel_of(this);
}

void QuickEditor::MouseWheel(int32_t, int32_t delta, int32_t, int32_t) {
  if (delta < 0) QuillmoorSci1->scroll_down();
  else QuillmoorSci1->scroll_up();
}

void QuickEditor::apply_show_recent() {
  recent_files.load(store_, recent_file_exists);
  fill_recent_menu(recent_menu, recent_files, store_, store_.get_setting_num(*names_.show_recent_setting) != 0);
}

void QuickEditor::add_recent_file(const QString& folder, const QString& name) {
  if (store_.get_setting_num(*names_.show_recent_setting) == 0) return;
  recent_files.add(folder + name);
  // Saved before the refresh, because apply_show_recent loads the list from the settings again.
  recent_files.save(store_);
  apply_show_recent();
}

void QuickEditor::menurecent_Click(int n) {
  const QString path = recent_files.entry(n);
  if (recent_file_found(path, dialogs_)) {
    prikazifajl(path, 0, 0);
    return;
  }
  apply_show_recent();
}

void QuickEditor::Check1_Click() {
  if (Check1->isChecked()) {
    set_topmost(this);
  } else {
    clear_topmost(this);
  }
  store_on_top(names_.window, Check1->isChecked(), store_);
  menualwaysontop->setChecked(Check1->isChecked());
}

void QuickEditor::build_menus() {
  QMenu* file = menuBar()->addMenu("&File");
  menunew = item(file, "&New", Qt::CTRL | Qt::Key_N, [this] { new_tab(); });
  menuopen = item(file, "&Open", Qt::CTRL | Qt::Key_O, [this] { open_source_file(1); });
  menuopenansi = item(file, "Open ANSI File", {}, [this] { open_source_file(2); });
  menusave = item(file, "&Save", Qt::CTRL | Qt::Key_S, [this] { menusave_Click(); });
  menusaveas = item(file, "Save &As", {}, [this] { menusaveas_Click(); });
  menuprint = item(file, "&Print", Qt::CTRL | Qt::Key_P, [this] { menuprint_Click(); });
  recent_menu.separator = file->addSeparator();
  // Entries count from 1 and the array from 0; n is captured by value so that each item keeps its
  // own number.
  for (int n = 1; n <= kRecentFileCount; ++n) {
    recent_menu.entries[n - 1] = item(file, "", {}, [this, n] { menurecent_Click(n); });
  }
  recent_menu.clear = item(file, "Clear Recent Files List", {}, [this] {
    recent_files.clear();
    recent_files.save(store_);
    apply_show_recent();
  });
  menu2 = menuBar()->addMenu("&Edit");
  QMenu* breakpoints = menu2->addMenu("Breakpoints");
  menubreaktoggle = item(breakpoints, "Toggle Breakpoint", Qt::CTRL | Qt::Key_K, [this] {
    if (breakpoint_action_allowed()) toggle_breakpoint_here(QuillmoorSci1->current_line());
  });
  breakpoints->addSeparator();
  menubreakclear = item(breakpoints, "Clear All Breakpoints", {}, [this] { menubreakclear_Click(); });
  breakpoints->addSeparator();
  menubreakprev = item(breakpoints, "Previous Breakpoint", Qt::CTRL | Qt::Key_F5, [this] {
    if (breakpoint_action_allowed()) QuillmoorSci1->previous_breakpoint();
  });
  menubreaknext = item(breakpoints, "Next Breakpoint", Qt::CTRL | Qt::Key_F6, [this] {
    if (breakpoint_action_allowed()) QuillmoorSci1->next_breakpoint();
  });
  const SourceEditItems edit = add_source_edit_items(menu2, *QuillmoorSci1, *findbox);
  menuundo = edit.undo, menuredo = edit.redo, menucopy = edit.copy, menucut = edit.cut, menupaste = edit.paste;
  menufind = edit.find, menufindnext = edit.find_next, menureplace = edit.replace;
  add_edit_items(menu2);
  menualwaysontop = item(menu2, "Always On Top", {}, [this] {
    Check1->setChecked(!Check1->isChecked());
    Check1_Click();
  });
  menualwaysontop->setCheckable(true);
  add_tab_keys();
}

// These actions sit in no menu, so they are added to the window itself for their shortcuts to
// work.
void QuickEditor::add_tab_keys() {
  const auto keys = [this](const QList<QKeySequence>& sequences, const std::function<void()>& command) {
    auto* action = new QAction(this);
    action->setShortcuts(sequences);
    connect(action, &QAction::triggered, this, command);
    addAction(action);
  };
  // The remainder takes the last tab round to the first: of 3 tabs, 3 % 3 + 1 gives 1. It needs at
  // least one tab, which close_tab keeps by opening an untitled one after the last.
  keys({QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, [this] { switch_tab(current_tab % tabs.count() + 1); });
  keys({QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
       [this] { switch_tab((current_tab + tabs.count() - 2) % tabs.count() + 1); });
  keys({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)}, [this] { close_tab(current_tab); });
}

void QuickEditor::notify(const QString& text) { show_info(this, text, dialogs_); }

void QuickEditor::prikazifajl(const QString& path, int32_t line, int32_t mode) {
  // Held for the whole call, as the window could otherwise be closed and deleted by an event
  // between opening the tab and marking the line.
  const HeldClose::Command showing(held_close_);
  if (line > 0) {
    show();
    QCoreApplication::processEvents();
  }
  // Tracking reaches here after every statement: with every tab taken it tells so once.
  if (open_file_tab(path, line > 0 && mode >= 1 && mode <= 3) == 0 || line <= 0) return;
  QCoreApplication::processEvents();
  mark_shown_line(line, mode);
}

int32_t QuickEditor::open_file_tab(const QString& path, bool tracking) {
  const HeldClose::Command opening(held_close_);  // a message about the file lets events run
  if (path.isEmpty()) return 0;
  QString folder, name;
  split_clean_path(path, folder, name);
  const int32_t open_tab = tabs.find_tab(folder, name);
  // A file already in a tab needs no look at the disk; one that is neither open nor on the disk
  // ends here, before the stored folder is changed.
  if (open_tab == 0 && existing_file_name(folder + name).isEmpty()) return 0;
  take_folder(folder + name, name);
  if (open_tab > 0) {
    switch_tab(open_tab);
    return open_tab;
  }
  // Only tracking, modes 1 to 3, is silenced after its first notice. An error mark or a breakpoint
  // stop still gets the message each time, until new_run allows tracking its notice again.
  if (tracking && full_notice_given_ && tabs.full()) return 0;
  const int32_t taken = open_in_tab(last_dir, name, 1);
  if (taken == kNoTabFree) full_notice_given_ = full_notice_given_ || tracking;
  if (taken < 0) return 0;
  add_recent_file(last_dir, name);
  // open_in_tab gives 0 for a file it has just read, so the tab number is taken from current_tab,
  // which is right in both cases.
  return current_tab;
}

// Called by the run's marks and stops: a file that already has its tab costs no file access, and
// nothing here lets events run.
bool QuickEditor::mark_in_open_tab(const QString& path, int32_t line, int32_t mode) {
  QString folder, name;
  split_clean_path(path, folder, name);
  const int32_t tab = tabs.find_tab(folder, name);
  if (tab == 0) return false;
  switch_tab(tab);
  // Without a line the tab is only brought forward, and the request still counts as done.
  if (line <= 0) return true;
  show();
  mark_shown_line(line, mode);
  return true;
}

// find_tab compares a folder and a name, so each path is brought to one form first:
// "C:/src/inc/../lib.asm" becomes "C:/src/" and "lib.asm". Joining the two gives the full path
// again.
void QuickEditor::split_clean_path(const QString& path, QString& folder, QString& name) {
  const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  const qsizetype slash = clean.lastIndexOf(u'/');
  folder = clean.left(slash + 1);
  name = clean.mid(slash + 1);
}

void QuickEditor::mark_shown_line(int32_t line, int32_t mode) {
  if (mode == 4) {
    QuillmoorSci1->mark_break_line(line);
    QuillmoorSci1->show_line(line);
    break_marked_ = true;
    // A stop is seen at once, as one in the main file is in the window the run came from,
    // which would otherwise hide this one; the keys stay there for the next step.
    show_in_front(this);
    return;
  }
  mark_line(line, mode);
}

// The flag makes this cheap to call when no stop is shown, as the editor is then not touched.
void QuickEditor::clear_break_mark() {
  if (!break_marked_) return;
  break_marked_ = false;
  QuillmoorSci1->clear_break_mark();
}

// Tabs

void QuickEditor::new_tab() {
  if (tabs.full()) {
    notify("Max number of tabs reached (" + QString::number(QuickEditorTabs::kMaxTabs) + ").");
    return;
  }
  const int32_t i = tabs.add_untitled();
  auto* label = new QLabel(centralWidget());
  label->setAlignment(Qt::AlignCenter);
  label->installEventFilter(this);
  // The label must be in the list before switch_tab, because draw_tabs takes one label for each
  // tab by its number.
  tablab_name.push_back(label);
  switch_tab(i);
}

// The target tab is ready before the file is read: an empty untitled one, or a new one that
// becomes current. If the read fails, a new tab is removed and the former one is loaded back from
// the state that switch_tab stored.
int32_t QuickEditor::open_in_tab(const QString& folder, const QString& name, int mode) {
  const int32_t found = tabs.find_tab(folder, name);
  if (found >= 1) {
    switch_tab(found);
    return found;
  }
  // Only an untitled tab that holds nothing is taken over; typed text keeps its tab.
  fold_modified_flag();
  const int32_t before = current_tab;
  const bool reusable = current_tab > 0 && tabs.tab(current_tab).untitled() && QuillmoorSci1->empty();
  if (!reusable) {
    if (tabs.full()) {
      notify("Max number of tabs reached (" + QString::number(QuickEditorTabs::kMaxTabs) + ").");
      return kNoTabFree;
    }
    new_tab();
  }
  QString error;
  if (!load_into_editor(folder + name, mode, error)) {
    // A refused load changes no text; a new tab goes again before the message shows.
    if (!reusable) {
      remove_tab(current_tab);
      switch_tab(before);
    }
    notify("The file could not be opened:\r\n" + folder + name + "\r\n" + error);
    return kNotRead;
  }
  // Looked up only now, since new_tab may have made another tab current.
  QuickEditorTab& tab = tabs.tab(current_tab);
  tab.folder = folder;
  tab.name = name;
  draw_tabs();
  take_breakpoints();  // the file's own breakpoint marks
  return 0;
}

// The name is set even when the folder is unchanged; the setting is written only for a new folder,
// so repeated calls for the same one cost no write.
void QuickEditor::take_folder(const QString& path, QString& name) {
  const qsizetype slash = path.lastIndexOf(u'/');
  name = path.mid(slash + 1);
  if (last_dir == path.left(slash + 1)) return;
  last_dir = path.left(slash + 1);
  store_.save_setting(*names_.last_path_setting, last_dir);
}

bool QuickEditor::load_into_editor(const QString& path, int mode, QString& error) {
  return mode == 2 ? QuillmoorSci1->load_file_ansi(path, &error) : QuillmoorSci1->load_file(path, &error);
}

// With no tab it opens one, and the switch to that tab comes back here to draw it, so the call
// ends after a single round.
void QuickEditor::draw_tabs() {
  if (tabs.count() == 0) {
    new_tab();
    return;
  }
  const double d = dpi_factor();
  const int top = static_cast<int>(std::nearbyint(4 * d));
  const double max_width = std::nearbyint(151 * d);
  const int inner = centralWidget()->width();
  // The "Always On Top" box keeps its whole caption at the right; the tabs share what is left.
  Check1->adjustSize();
  const int box_room = Check1->isHidden() ? 0 : Check1->width() + 4;
  // The 50 leaves room for the left margin and the "+". At scale 1 with 640 inside and 110 for the
  // box, two tabs could have 237 each and are capped at 151, while four get (640 - 110 - 50 - 12)
  // / 4 = 117. They then start at 4, 124, 244 and 364, with the "+" at 484.
  const double w = std::min(max_width, (inner - box_room - 50 * d - 3 * tabs.count() * d) / tabs.count());
  double x = 4 * d;
  const QFontMetrics metrics(font());
  const auto text_width = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
  for (int32_t i = 1; i <= tabs.count(); ++i) {
    QLabel* label = tablab_name[i - 1];
    const QuickEditorTab& tab = tabs.tab(i);
    label->setText(fit_tab_caption(tab.name, static_cast<int>(std::nearbyint(w)), text_width));
    label->setGeometry(static_cast<int>(x), top, static_cast<int>(w), static_cast<int>(kTabHeight * d));
    label->setToolTip(tab.folder + tab.name);
    label->show();
    label->raise();
    x += w + 3 * d;
  }
  tablab_plus->setGeometry(static_cast<int>(x), top, static_cast<int>(kTabHeight * d),
                           static_cast<int>(kTabHeight * d));
  Check1->move(inner - box_room, top);
  color_tabs();
  if (current_tab > 0) setWindowTitle(names_.caption + " - " + tabs.tab(current_tab).name);
}

// With current_tab 0 no label gets the current tab's colours.
void QuickEditor::color_tabs() {
  paint_with_theme(tablab_plus, 7, 8);
  for (int32_t i = 1; i <= static_cast<int32_t>(tablab_name.size()); ++i) {
    const bool current = i == current_tab;
    paint_with_theme(tablab_name[i - 1], current ? 15 : 7, current ? 16 : 8);
  }
}

void QuickEditor::settheme() {
  paint_background(centralWidget(), 0);
  color_tabs();
  findbox->apply_theme(dpi_factor());
}

double QuickEditor::dpi_factor() const { return dpi_factor_of(this); }

void QuickEditor::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const double d = dpi_factor();
  const QWidget* client = centralWidget();
  const int strip = static_cast<int>(kStripHeight * d);
  QuillmoorSci1->setGeometry(0, strip, client->width(), std::max(0, client->height() - strip));
  // Before the first tab there is no label, and draw_tabs would open a tab in the middle of a
  // resize.
  if (!tablab_name.empty()) draw_tabs();
}

// The flag is only ever added to here. After a switch away and back the editor holds freshly
// loaded text, and the tab's own flag is what still knows of the earlier edits.
void QuickEditor::fold_modified_flag() {
  if (current_tab != 0) tabs.tab(current_tab).modified |= QuillmoorSci1->modified();
}

// Everything is read from the editor, so i must be the tab shown there. 0 means there is nothing
// to keep, as after remove_tab.
void QuickEditor::store_tab(int32_t i) {
  if (i == 0) return;
  QuickEditorTab& tab = tabs.tab(i);
  tab.selection_anchor = QuillmoorSci1->selection_anchor();
  tab.selection_caret = QuillmoorSci1->caret_position();
  tab.top_line = QuillmoorSci1->first_visible_line();
  tab.marks = QuillmoorSci1->marks_state();
  tab.modified |= QuillmoorSci1->modified();
  tab.text = QuillmoorSci1->text();
  tab.format = QuillmoorSci1->file_format();
}

void QuickEditor::switch_tab(int32_t i) {
  // Done even when the tab does not change: ask_save_tab relies on it to see text just typed into
  // the current tab.
  fold_modified_flag();
  if (i == current_tab) return;
  // The old state must be stored before current_tab changes and the editor takes the other text.
  store_tab(current_tab);
  current_tab = i;
  draw_tabs();
  // As a file load puts it: an Undo cannot take the text away, and a visit changes nothing.
  const QuickEditorTab& tab = tabs.tab(i);
  // The text goes in first, because the selection, the top line and the marks that follow are
  // positions within it.
  QuillmoorSci1->load_text(tab.text, tab.format);
  QuillmoorSci1->set_selection_positions(tab.selection_anchor, tab.selection_caret);
  QuillmoorSci1->set_first_visible_line(tab.top_line);
  QuillmoorSci1->restore_marks_state(tab.marks);
}

void QuickEditor::take_breakpoints() {
  breakpoints().take_from_marks(tab_breakpoint_lines(), include_files(),
                                [this](int32_t file, int32_t line) { return address_of_line(file, line); });
}

std::vector<FileBreakpointLines> QuickEditor::tab_breakpoint_lines() {
  std::vector<FileBreakpointLines> files;
  for (int32_t i = 1; i <= tabs.count(); ++i) {
    const QuickEditorTab& tab = tabs.tab(i);
    if (tab.untitled()) continue;
    // The shown tab's marks come from the editor, since its stored ones date from the last time it
    // was left. Untitled tabs are passed over, having no path to match.
    files.push_back(
        {tab.path(), i == current_tab ? QuillmoorSci1->breakpoint_list() : parse_marks_state(tab.marks).breakpoints});
  }
  return files;
}

bool QuickEditor::close_tab(int32_t i) {
  if (!ask_save_tab(i)) return false;
  // remove_tab leaves current_tab at 0. The tab that moves up can have the number of the closed
  // one, and switch_tab would otherwise return early and leave the closed file's text in the
  // editor.
  const int32_t next = remove_tab(i);
  if (next != 0) {
    switch_tab(next);
  } else {
    QuillmoorSci1->clear();
    new_tab();
  }
  take_breakpoints();
  return true;
}

int32_t QuickEditor::remove_tab(int32_t i) {
  // The press that closes the tab is still being delivered to its label.
  tablab_name[i - 1]->hide();
  tablab_name[i - 1]->deleteLater();
  // The entry goes at once, though the label itself lives until events run, so that labels and
  // tabs stay in step for the next draw_tabs.
  tablab_name.erase(tablab_name.begin() + (i - 1));
  current_tab = 0;  // the removed tab's state is not stored
  return tabs.remove(i);
}

bool QuickEditor::ask_save_tab(int32_t i) {
  // Shows the file the question is about and brings its modified flag up to date before it is
  // read.
  switch_tab(i);
  const QuickEditorTab& tab = tabs.tab(i);
  if (tab.modified) {
    // Cancel, a question that could not be shown and a save that did not happen keep the tab.
    const int32_t answer =
        my_msgbox("File: " + tab.name + "\r\nhas been modified.\r\nDo you want to save it?", 3, "", dialogs_);
    // 6 saves first, 7 goes on without saving, and any other answer keeps the tab.
    if (answer != 6 && answer != 7) return false;
    if (answer == 6 && !menusave_Click()) return false;
  }
  return true;
}

// Stops at the first tab whose question is refused and leaves that tab shown. No tab is removed on
// the way, so the numbers stay valid through the loop.
bool QuickEditor::ask_close_questions() {
  fold_modified_flag();
  for (int32_t i = 1; i <= tabs.count(); ++i) {
    if (tabs.tab(i).modified && !ask_save_tab(i)) return false;
  }
  return true;
}

// A press of any button on "+" opens a tab; on a tab label the left button shows it and the right
// one closes it, and other buttons are swallowed.
bool QuickEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QMainWindow::eventFilter(watched, event);
  const auto button = static_cast<QMouseEvent*>(event)->button();
  if (watched == tablab_plus) {
    new_tab();
    return true;
  }
  for (size_t k = 0; k < tablab_name.size(); ++k) {
    if (watched != tablab_name[k]) continue;
    const auto i = static_cast<int32_t>(k) + 1;
    if (button == Qt::LeftButton) switch_tab(i);
    if (button == Qt::RightButton) close_tab(i);
    // Returning at once is needed, as close_tab has changed the list this loop walks through.
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// Nothing is given up until the close is agreed, so a refused one leaves breakpoints and registry
// as they were. Clearing the breakpoints then keeps a run from stopping at marks whose editor is
// gone.
void QuickEditor::closeEvent(QCloseEvent* event) {
  if (held_close_.hold(event)) return;
  if (!close_agreed()) {
    event->ignore();
    return;
  }
  breakpoints().clear();
  window_registry().closed(names_.window);
  save_place_at_close(this, names_.window, true);
  event->accept();
}

}  // namespace corvanta
