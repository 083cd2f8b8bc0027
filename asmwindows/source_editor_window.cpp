/*
 * Carries what source editing windows share: the editor, its help panel, the recent-files menu,
 * auto save, printing and the question before text is lost. The constructor makes the editor, the
 * panel and the timer; the menu items come from the add_ methods, which have to run before the
 * methods that apply settings to those items. The store links the parts: option commands write
 * their setting there and then apply it, and a change to the recent list is saved there before the
 * menu is rebuilt.
 */
#include "source_editor_window.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include "auto_save_settings.h"
#include "editor_window_context.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "foundation/windows/file_dialogs.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/scaling.h"
#include "help_panel.h"
#include "menu_items.h"
#include "recent_files_menu.h"
#include "services/editor_setup_command.h"
#include "source_edit_commands.h"
#include "source_print.h"

namespace corvanta {

SourceEditorWindow::SourceEditorWindow(SourceEditorNames names, EditorWindowContext& context, QWidget* parent)
    : QMainWindow(parent),
      recent_files(*names.recent_files),
      store_(context.store),
      dialogs_(context.dialogs),
      names_(std::move(names)) {
  // Qt deletes the window once a close is accepted, so pointers to it must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  set_file_name("UNTITLED");
  auto* client = new QWidget(this);
  setCentralWidget(client);
  QuillmoorSci1 = new EditorControl(client);
  hpanelbox = new HelpPanel(QuillmoorSci1, [this] { return dpi_factor(); });
  connect(QuillmoorSci1, &EditorControl::navigation_clicked, this, &SourceEditorWindow::navigation_button_click);
  autosavetimer = new QTimer(this);
  // Only connected here; the timer is handed on to be started by start_autosave or the menu
  // command.
  connect(autosavetimer, &QTimer::timeout, this, [this] { autosavetimer_Timer(); });
  choose_open_path = [this](const QString& title, const QString& folder) {
    return ask_open_file(this, title, folder, names_.file_filter);
  };
  choose_save_path = [this](const QString& title, const QString& folder) {
    // The dialog leaves the overwrite question to the save command, which has to ask it before
    // writing.
    return ask_save_file(this, title, folder, names_.file_filter, OverwriteQuestion::by_command);
  };
}

SourceEditorWindow::~SourceEditorWindow() = default;

double SourceEditorWindow::dpi_factor() const { return dpi_factor_of(this); }

void SourceEditorWindow::notify(const QString& text) { show_info(this, text, dialogs_); }

// An empty note shows nothing and gives false; true tells the caller that there was a note and its
// message was put up.
bool SourceEditorWindow::say_code_below_obj_start(const std::string& note, bool loading) {
  if (note.empty()) return false;
  my_msgbox(QString::fromStdString(note) + (loading ? "\r\nThe program was not loaded." : ""), 48, "", dialogs_);
  return true;
}

// True lets the caller go on and drop the text. Answer 7 does so without saving; after 6 the
// editor's modified flag decides, not the result of the save command.
bool SourceEditorWindow::ask_to_save() {
  if (!QuillmoorSci1->modified()) return true;
  const int32_t answer = my_msgbox(names_.modified_question, 3, "", dialogs_);
  if (answer == 7) return true;
  if (answer != 6) return false;  // Cancel, or the question could not be shown: keep the text
  menusave_Click();
  return !QuillmoorSci1->modified();  // a failed or cancelled save keeps the window as it is
}

void SourceEditorWindow::print_editor(EditorControl* editor, const QString& empty_notice, const QString& title) {
  print_editor_text(this, untitled(), *editor, empty_notice, title, QFileInfo(source_path()).absolutePath(), store_,
                    dialogs_);
}

void SourceEditorWindow::show_marks_info(const QString& column_note, const QString& language,
                                         const QString& breakpoints_note) {
  const QString text =
      "When the bookmarks and/or breakpoints are enabled, "
      "left click on the marks column will toggle bookmark for the corresponding line, "
      "and right mouse click on the marks column will toggle breakpoint for the corresponding line.\r\n" +
      column_note +
      "\r\n"
      "When bookmarks (and/or breakpoints) are enabled, "
      "the special 'Navigate to bookmarks and breakpoints' button will be displayed "
      "in the editor bottom right corner.\r\n"
      "Left click on the B-button will display the list of bookmarks in the Help Panel, "
      "for easy navigation through the code with a single click. Right mouse click on the B-button "
      "will display the list of breakpoints.\r\n"
      "Along with the line number, first 30 characters of the " +
      language +
      " code line will be quoted in the Help Panel.\r\n"
      "\r\n" +
      breakpoints_note;
  my_msgbox(text, 64, "", dialogs_);
}

void SourceEditorWindow::navigation_button_click(int button) {
  // Pressed from the keyboard, the list it shows takes the keys and gives them back to it.
  const bool by_keys = QuillmoorSci1->navigation_button_has_focus();
  show_marks_list(*hpanelbox, *QuillmoorSci1, button);
  if (by_keys) hpanelbox->take_keys(QApplication::focusWidget());
}

void SourceEditorWindow::apply_show_recent() {
  show_recent = store_.get_setting_num(*names_.show_recent_setting);
  // A stored value other than 0 or 1 leaves the check mark as it is, though the menu treats
  // anything but 0 as shown.
  if (show_recent == 1 || show_recent == 0) menushowrecent->setChecked(show_recent == 1);
  recent_files.load(store_, recent_file_exists);
  build_recent_menu();
}

void SourceEditorWindow::build_recent_menu() {
  fill_recent_menu({menurecentseparator, menurecent, menurecentclear}, recent_files, store_, show_recent != 0);
}

void SourceEditorWindow::record_recent() {
  // While the list is off nothing is recorded; the menu rebuild would empty it again anyway.
  if (show_recent == 0) return;
  recent_files.add(source_path());
  recent_files.save(store_);
  build_recent_menu();
}

void SourceEditorWindow::menurecent_Click(int n) {
  // A copy, because the steps below may change the list the entry comes from.
  const QString path = recent_files.entry(n);
  if (recent_file_found(path, dialogs_)) {
    if (!menunew_Click()) return;
    // autostartload takes no argument and gets the path through this setting, so the save comes
    // first. When menunew_Click gives false, the setting stays as it was.
    store_.save_setting(*names_.auto_start_setting, path);
    autostartload();
    return;
  }
  // The file is gone: loading afresh with the existence test drops it, and any others that have
  // vanished, before the menu is rebuilt.
  recent_files.load(store_, recent_file_exists);
  build_recent_menu();
}

void SourceEditorWindow::start_autosave() {
  autosave_on = start_autosave_timer(autosave, store_, names_.auto_save_settings, menuautosave, autosavetimer);
}

void SourceEditorWindow::write_autosave(const QString& folder, const QString& base, const QString& extension) {
  const QString path = autosave_copy_path(folder, base, autosave.next_copy(base), extension);
  write_autosave_copy(path, QuillmoorSci1->saved_text());
  const QString past = QuillmoorSci1->saved_source_past_bounds();
  // The notice is given once for each unbroken run of copies past the bounds, not at every save.
  // Copies that are past, past, within and past bring it at the first and the fourth, because the
  // one within resets the flag.
  if (past.isEmpty() || autosave_past_bounds_said) {
    autosave_past_bounds_said = !past.isEmpty();
    return;
  }
  autosave_past_bounds_said = true;
  notify("The auto save copy " + path + " " + past +
         ", more than the program opens: it could not be opened here again.");
}

void SourceEditorWindow::menuautosave_Click() {
  autosave_on = toggle_autosave(autosave_on, autosave, store_, dialogs_, names_.auto_save_settings, menuautosave,
                                autosavetimer, [this](const QString& text) { notify(text); });
}

void SourceEditorWindow::read_focus_with_mouse_move() {
  focus_with_mouse_move = store_.get_setting_num(*names_.focus_setting);
  apply_focus_with_mouse_move();
}

void SourceEditorWindow::add_recent_items(QMenu* file) {
  menurecentseparator = file->addSeparator();
  for (int n = 1; n <= kRecentFileCount; ++n) {
    // n is captured by value, so each action keeps its own number; entry n sits at index n - 1.
    // The text stays empty until build_recent_menu fills it.
    menurecent[n - 1] = item(file, QString(), {}, [this, n] { menurecent_Click(n); });
  }
  menurecentclear = item(file, "Clear Recent Files List", {}, [this] {
    recent_files.clear();
    recent_files.save(store_);
    build_recent_menu();
  });
}

void SourceEditorWindow::add_bookmarks_submenu() {
  const BookmarkItems bookmarks = add_bookmark_items(menu2, *QuillmoorSci1);
  menubookmarks = bookmarks.submenu, menubooktoggle = bookmarks.toggle, menubookclear = bookmarks.clear;
  menubookprev = bookmarks.previous, menubooknext = bookmarks.next;
}

void SourceEditorWindow::add_common_edit_items() {
  // Dereferences findbox, which the constructor does not make: it has to exist by now.
  const SourceEditItems edit = add_source_edit_items(menu2, *QuillmoorSci1, *findbox);
  menuundo = edit.undo, menuredo = edit.redo, menucopy = edit.copy, menucut = edit.cut, menupaste = edit.paste;
  menufind = edit.find, menufindnext = edit.find_next, menureplace = edit.replace;
}

void SourceEditorWindow::add_editor_option_items(QMenu* options) {
  menueditorsetup = item(options, "Editor Setup", {}, [this] { run_editor_setup(this, store_); });
  menushowrecent = check_item(options, "Show Recent Files", [this] {
    // Swaps 0 and 1 in the store; apply_show_recent then reads the value back, so the check mark,
    // the list and the menu follow what is stored.
    store_.save_setting_num(*names_.show_recent_setting, 1 - show_recent);
    apply_show_recent();
  });
  menuautosave = check_item(options, "Auto Save", [this] { menuautosave_Click(); });
  menufocusmousemove = check_item(options, "Focus With MouseMove", [this] {
    focus_with_mouse_move = 1 - focus_with_mouse_move;
    store_.save_setting_num(*names_.focus_setting, focus_with_mouse_move);
    apply_focus_with_mouse_move();
  });
}

}  // namespace corvanta
