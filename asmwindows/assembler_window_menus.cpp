// The menu bar of the assembler window, with the captions and shortcut keys its users know.
// The source editor's context menu is the Edit menu.
#include <QAction>
#include <QMenuBar>

#include "assembler/settings_catalogue.h"
#include "assembler_window.h"
#include "editor_main_window_link.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "menu_items.h"
#include "quick_assembler_editor.h"
#include "settings_catalogue.h"

namespace corvanta {

// Creates the actions and binds each to a handler of the window, the source editor or the
// simulator. The actions are kept in members because other methods later check, enable, hide or
// show them: apply_mark_options for the mark switches, prepare_assembler_edit_menu for the
// simulation items, tasm_build for the error item. The order of the calls, including the helpers
// that add shared items, sets the order in which users see the entries.
void AssemblerWindow::build_menus() {
  // A reference to the pointer in context_, not a copy. The lambdas that capture it read the
  // pointer at the moment of the click, so a simulator attached or removed after the menus were
  // built is noticed, and each tests it for null first.
  EditorMainWindowLink*& simulator = context_.simulator;
  QMenu* file = menuBar()->addMenu("&File");
  menunew = item(file, "&New", Qt::CTRL | Qt::Key_N, [this] { menunew_Click(); });
  // The number is the mode handed on to load_source: 2 reads the file with load_file_ansi, any
  // other value with load_file.
  menuopen = item(file, "&Open", Qt::CTRL | Qt::Key_O, [this] { open_source_file(1); });
  menuopenansi = item(file, "Open ANSI File", {}, [this] { open_source_file(2); });
  // Reload shares the start-up path: it opens the source remembered in the settings, does nothing
  // when none is remembered, and resets the window when nothing is left at that path.
  menureload = item(file, "Reload", Qt::Key_F5, [this] { autostartload(); });
  menusave = item(file, "&Save", Qt::CTRL | Qt::Key_S, [this] { menusave_Click(); });
  menusaveas = item(file, "Save &As", {}, [this] { menusaveas_Click(); });
  menuprint = item(file, "&Print Source", Qt::CTRL | Qt::Key_P, [this] { menuprint_Click(); });
  menuprint2 = item(file, "Print Listing", {}, [this] { menuprint2_Click(); });
  file->addSeparator();
  menuanothereditor = item(file, "&Quick Assembler Editor", Qt::CTRL | Qt::Key_Q, [this] {
    QuickAssemblerEditor* quick = quick_editor(true);
    quick->show();
    quick->raise();
  });
  add_recent_items(file);

  menu2 = menuBar()->addMenu("&Edit");
  menubreakstart = item(menu2, "Start Simulation", Qt::CTRL | Qt::Key_F1, [this] { menubreakstart_Click(); });
  menubreakstop = item(menu2, "Stop Simulation", Qt::CTRL | Qt::Key_F2, [&simulator] {
    if (simulator) simulator->menustop_Click();
  });
  menustep = item(menu2, "Simulation - Step", Qt::Key_F2, [this] { menustep_Click(); });
  // The three Resume items differ only in the rate they select: 4, 5 and 6. They do not test for a
  // running simulation themselves, because prepare_assembler_edit_menu hides them when there is
  // none.
  menubreakfast = item(menu2, "Resume With Fast", {}, [&simulator] {
    if (simulator) simulator->select_rate(4);
  });
  menubreakefast = item(menu2, "Resume With Extremely Fast", Qt::CTRL | Qt::Key_F3, [&simulator] {
    if (simulator) simulator->select_rate(5);
  });
  menubreakultimate = item(menu2, "Resume With Ultimate", Qt::CTRL | Qt::Key_F4, [&simulator] {
    if (simulator) simulator->select_rate(6);
  });
  menu2->addSeparator();
  add_bookmarks_submenu();
  EditorControl* source = QuillmoorSci1;
  menubreakpoints = menu2->addMenu("Breakpoints");
  // The line is asked for at the click, so the toggle follows the cursor. The switch
  // breakpoints_enabled is not tested here, as it is in marks_column_click, because
  // apply_mark_options disables the whole submenu while it is 0.
  menubreaktoggle = item(menubreakpoints, "Toggle Breakpoint", Qt::CTRL | Qt::Key_K, [this, source] {
    source->toggle_breakpoint(source->current_line());
    breakpoints_changed();
  });
  menubreakpoints->addSeparator();
  menubreakclear = item(menubreakpoints, "Clear All Breakpoints", {}, [this, source] {
    source->clear_breakpoints();
    // Clearing or toggling in the editor alone is not enough: each change made from this submenu
    // is followed by breakpoints_changed, as in marks_column_click. The two navigation items
    // change no breakpoints and skip it.
    breakpoints_changed();
  });
  menubreakpoints->addSeparator();
  menubreakprev =
      item(menubreakpoints, "Previous Breakpoint", Qt::CTRL | Qt::Key_F5, [source] { source->previous_breakpoint(); });
  menubreaknext =
      item(menubreakpoints, "Next Breakpoint", Qt::CTRL | Qt::Key_F6, [source] { source->next_breakpoint(); });
  add_common_edit_items();
  menucomment = item(menu2, "Co&mment/Uncomment", {}, [this] { menucomment_Click(); });
  menu2->addSeparator();
  menuformat = item(menu2, "Format Code", Qt::Key_F12, [this] { menuformat_Click(); });
  menuformatoptions = item(menu2, "Format Code Options", {}, [this] { menuformatoptions_Click(); });

  QMenu* tools = menuBar()->addMenu("&Tools");
  menuassemble = item(tools, "&Assemble", Qt::Key_F7, [this] { menuassemble_Click(); });
  // In a Qt caption a doubled ampersand shows as one ampersand, and a single one marks the
  // mnemonic letter, so this reads "Assemble & Load" with L as the mnemonic.
  menuassembleload = item(tools, "Assemble && &Load", Qt::Key_F8, [this] { menuassembleload_Click(); });
  menutasm = item(tools, "Assemble With TASM", Qt::Key_F9, [this] { menutasm_Click(); });
  menutasmload = item(tools, "Assemble With TASM && Load", Qt::CTRL | Qt::Key_F9, [this] { menutasmload_Click(); });

  QMenu* options = menuBar()->addMenu("&Options");
  // The caption is the setting's own name from the catalogue, so renaming the setting there also
  // changes this menu text.
  menusavehex =
      check_item(options, QString::fromUtf8(assembler_settings::generate_hex.name), [this] { menusavehex_Click(); });
  menuobjcopy = check_item(options, "Generate OBJ File Copy (Set Extension)", [this] { menuobjcopy_Click(); });
  menuobjfill =
      item(options, QString::fromUtf8(assembler_settings::obj_fill_value.name), {}, [this] { menuobjfill_Click(); });
  menuoffset = item(options, "Change Starting Address For OBJ Files Creation", {}, [this] { menuoffset_Click(); });
  menutasmpath = item(options, "Change TASM Path", {}, [this] { menutasmpath_Click(); });
  menutasmoptions = item(options, "Change TASM Command Line Options", {}, [this] { menutasmoptions_Click(); });
  menunoopprecedence =
      check_item(options, "No Operator Precedence (TASM Compatibility)", [this] { menunoopprecedence_Click(); });
  options->addSeparator();
  add_editor_option_items(options);
  menuautoloadlst = check_item(options, "Auto Load LST File", [this] { menuautoloadlst_Click(); });
  options->addSeparator();
  menuasstracking = check_item(options, QString::fromUtf8(assembler_settings::code_tracking.name),
                               [this] { menuasstracking_Click(); });
  // Set separately because check_item is given no shortcut, unlike item.
  menuasstracking->setShortcut(Qt::CTRL | Qt::Key_T);
  menuassmarknext = check_item(options, "Mark Next Instruction", [this] { menuassmarknext_Click(); });
  menuassfocus = check_item(options, "Keep In Focus", [this] { menuassfocus_Click(); });
  menuassmode = item(options, "Display Mode", {}, [this] { menuassmode_Click(); });
  options->addSeparator();
  menuhpanel =
      check_item(options, QString::fromUtf8(asm_window_settings::show_help_panel.name), [this] { menuhpanel_Click(); });
  // mark_option_click takes the field by reference and ends in apply_mark_options, which sets the
  // check marks from the fields. The field, not the click, therefore decides what the menu shows.
  menubookenable = check_item(options, "Enable Bookmarks",
                              [this] { mark_option_click(bookmarks_enabled, asm_window_settings::enable_bookmarks); });
  menubreakenable = check_item(options, "Enable Breakpoints", [this] {
    mark_option_click(breakpoints_enabled, asm_window_settings::enable_breakpoints);
  });
  // This switch clears no marks. It takes effect at the next save, where save_source passes it to
  // save_file.
  menubooksave = check_item(options, "Save Bookmarks And Breakpoints In ASM File",
                            [this] { mark_option_click(save_marks, asm_window_settings::save_bookmarks); });
  menubookinfo = item(options, "Info On Bookmarks And Breakpoints", {}, [this] { menubookinfo_Click(); });

  // An action placed directly on the menu bar, so one click runs it without opening a menu.
  go_to_next_error_item = menuBar()->addAction("&Go To Next Error");
  connect(go_to_next_error_item, &QAction::triggered, this, [this] { go_to_next_error(); });
  // Hidden until there are errors to visit: tasm_build shows it after marking the error lines.
  go_to_next_error_item->setVisible(false);
}

}  // namespace corvanta
