// The BASIC Compiler window's editing aids: the find panel and the help panel over the editor,
// bookmarks with their navigation list, the editor's settings and colours, and the reference
// manual following the keyword at the caret.
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTimer>

#include "asmwindows/find_panel.h"
#include "asmwindows/help_panel.h"
#include "asmwindows/settings_catalogue.h"
#include "basic_compiler_window.h"
#include "basic_new_line.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/editor_settings.h"
#include "foundation/settings_store.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/window_manager.h"
#include "keyword_help.h"
#include "quick_basic_editor.h"
#include "services/help_viewer.h"
#include "settings_catalogue.h"
#include "source_explorer_panel.h"

namespace corvanta {

// Connects the editor's signals to the panels around it and applies the stored settings to both.
// Keys and clicks hide the help panel, toggle bookmarks or queue a keyword lookup, which reaches
// the manual only while assistant_on is 1 and its viewer is open. read_option_settings loads the
// stored switches and then runs apply methods that menu commands also use, so start-up and a menu
// click end in the same state. The menus must be built before that, because these methods set
// check marks on their items.
void BasicCompilerWindow::build_editing_aids() {
  findbox =
      new FindPanel(*QuillmoorSci1, context_.store, context_.dialogs, held_close_, " - Compiler", centralWidget());
  connect(hpanelbox, &HelpPanel::navigate, this, [this](int line) { QuillmoorSci1->center_line(line); });
}

void BasicCompilerWindow::connect_editor_aids() {
  EditorControl* source = QuillmoorSci1;
  connect(source, &EditorControl::new_line, this, [this, source] {
    hpanelbox->hide_help_panel();
    continue_basic_line(*source);
  });
  connect(source, &EditorControl::margin_clicked, this, [this, source](int button, int line) {
    // The line is noted for every button, even with bookmarks off. Only button 1 with
    // bookmarks_enabled at 1 goes on to toggle a bookmark.
    source->note_marks_column_click(line);
    if (button == 1 && bookmarks_enabled == 1) source->toggle_bookmark(line);
  });
  connect(source, &EditorControl::key_pressed, this, [this](int key, int) {
    // These four keys hide the panel in every case, other keys only when
    // help_panel_fast_disappearing() says so.
    if (key == 33 || key == 34 || key == 38 || key == 40 || help_panel_fast_disappearing())
      hpanelbox->hide_help_panel();
    // Independent of the test above: a key that hid the panel still queues a lookup. Key 8 alone
    // queues none.
    if (key != 8) keyword_help_after_caret_moved();
  });
  connect(source, &EditorControl::mouse_down, this, [this](int button, int, int, int) {
    hpanelbox->hide_help_panel();
    if (button == 1) keyword_help_after_caret_moved();
  });
  // The Edit menu is also the editor's context menu.
  connect(source, &EditorControl::mouse_up, this, [this](int button, int, int, int) {
    if (button == 2) menu2->popup(QCursor::pos());
  });
  connect(source, &EditorControl::word_completed, this, &BasicCompilerWindow::word_completed);
}

void BasicCompilerWindow::settheme() {
  paint_background(centralWidget(), 0);
  explorer->highlight_explorer_category();
  findbox->apply_theme(dpi_factor());
}

void BasicCompilerWindow::apply_editor_settings() {
  apply_basic_editor_settings(*QuillmoorSci1, context_.store, dpi_factor());
  explorer->apply_explorer_grid_colors(dpi_factor());
  findbox->apply_theme(dpi_factor());
}

void BasicCompilerWindow::read_option_settings() {
  SettingsStore& store = context_.store;
  hpanelbox->help_panel_on = store.get_setting_num(asm_window_settings::show_help_panel);
  hpanelbox->help_panel_mode = store.get_setting_num(basic_window_settings::help_panel_mode);
  // A stored value other than 0 or 1 stays in the field but leaves the check mark as it was.
  if (hpanelbox->help_panel_on == 0 || hpanelbox->help_panel_on == 1)
    menuhpanel->setChecked(hpanelbox->help_panel_on == 1);
  hpanelbox->hide_help_panel();
  read_focus_with_mouse_move();
  apply_marks_switches();
  start_autosave();
  apply_show_recent();
  show_compile_buttons();
}

void BasicCompilerWindow::apply_focus_with_mouse_move() {
  // Any value but 0 or 1 stops here, so the menu, this editor and the Quick Basic Editor keep what
  // they had.
  if (focus_with_mouse_move != 0 && focus_with_mouse_move != 1) return;
  menufocusmousemove->setChecked(focus_with_mouse_move == 1);
  QuillmoorSci1->set_focus_on_mouse_move(focus_with_mouse_move == 1);
  // The Quick Basic Editor is created on first use, so the pointer may still be null here.
  if (quick_basic_) quick_basic_->apply_focus_with_mouse_move(focus_with_mouse_move);
}

void BasicCompilerWindow::apply_marks_switches() {
  if (save_marks == 0 || save_marks == 1) menubooksave->setChecked(save_marks == 1);
  if (bookmarks_enabled == 0 || bookmarks_enabled == 1) {
    menubookenable->setChecked(bookmarks_enabled == 1);
    menubookmarks->setEnabled(bookmarks_enabled == 1);
  }
  // Switching bookmarks off discards them rather than hiding them, and switching back on does not
  // restore them. load_source also comes through here, so a file opened with bookmarks off keeps
  // none.
  if (bookmarks_enabled == 0) QuillmoorSci1->clear_bookmarks();
  show_marks_column();
}

void BasicCompilerWindow::show_marks_column() {
  // Bookmarks and breakpoints share one column: with bookmarks at 0 and breakpoints at 1 it stays
  // visible.
  const bool marks = bookmarks_enabled == 1 || breakpoints_enabled == 1;
  QuillmoorSci1->set_marker_margin(marks);
  QuillmoorSci1->set_navigation_button(marks);
}

void BasicCompilerWindow::menuhpanel_Click() {
  // Tests the state before the toggle below: 0 checks the item, any other value unchecks it.
  menuhpanel->setChecked(hpanelbox->help_panel_on == 0);
  toggle_help_panel(*hpanelbox, context_.store, context_.dialogs, asm_window_settings::show_help_panel,
                    basic_window_settings::help_panel_mode, [this](const QString& text) { notify(text); });
}

void BasicCompilerWindow::menubookinfo_Click() {
  show_marks_info(
      "", "basic",
      "The breakpoints feature requires the code to be compiled, assembled and loaded into the simulator.\r\n"
      "Breakpoints can be added or removed even after the basic code compilation.\r\n"
      "If the basic code has been modified, it needs to be compiled again for the proper operation "
      "of the breakpoints.\r\n"
      "When the basic code line marked with a breakpoint has been reached during the code simulation, "
      "the simulation rate will be switched to Step By Step.\r\n");
}

// The key or click reaches the editor after its signal: the caret has moved once it is done.
void BasicCompilerWindow::keyword_help_after_caret_moved() {
  // The zero timer fires from the event loop, and the empty word makes the lookup read the caret
  // then. With this window as context, the call is dropped if the window is destroyed first.
  QTimer::singleShot(0, this, [this] { keyword_help_at_caret({}); });
}

void BasicCompilerWindow::keyword_help_at_caret(const QString& word) {
  HelpViewer* viewer = help_viewer(false);
  if (assistant_on != 1 || !viewer || !window_registry().is_open(ToolWindow::help_viewer)) return;
  // A word given by the caller wins over the one at the caret, but the line text is that of the
  // current line in both cases.
  const QString typed = word.isEmpty() ? QuillmoorSci1->word_at_caret() : word;
  viewer->focuskeyword(keyword_help_topic(typed, QuillmoorSci1->current_line_text()));
}

}  // namespace corvanta
