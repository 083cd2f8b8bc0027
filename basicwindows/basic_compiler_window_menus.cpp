// The menu bar of the BASIC Compiler window, with the captions and shortcut keys its users
// know. The Edit menu is also the editor's context menu.
#include <QAction>
#include <QMenuBar>
#include <functional>

#include "asmwindows/menu_items.h"
#include "asmwindows/settings_catalogue.h"
#include "asmwindows/source_edit_commands.h"
#include "basic_compiler_window.h"
#include "compiler_core/compile_reports.h"
#include "compiler_core/settings_catalogue.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "settings_catalogue.h"

namespace corvanta {

// Builds the menus from left to right and keeps their items in fields that other methods later
// check, enable or pop up. Plain items call a window method. Switches made by the toggle helper
// write an int field, store it and then run an optional follow-up that reads the field. The
// initial check marks are not set in the menu code shown here, so methods such as
// apply_marks_switches must run after this one to match the items to the stored values.
void BasicCompilerWindow::build_menus() {
  menu1 = menuBar()->addMenu("&File");
  menunew = item(menu1, "&New", Qt::CTRL | Qt::Key_N, [this] { menunew_Click(); });
  // The mode travels through open_basic_file to load_source, where 2 selects the ANSI reader and 1
  // the normal one.
  menuopen = item(menu1, "&Open", Qt::CTRL | Qt::Key_O, [this] { open_basic_file(1); });
  menuopenansi = item(menu1, "Open ANSI File", {}, [this] { open_basic_file(2); });
  menusave = item(menu1, "&Save", Qt::CTRL | Qt::Key_S, [this] { menusave_Click(); });
  menusaveas = item(menu1, "Save &As", {}, [this] { menusaveas_Click(); });
  menuprint = item(menu1, "&Print", Qt::CTRL | Qt::Key_P, [this] { menuprint_Click(); });
  menu1->addSeparator();
  menuanothereditor = item(menu1, "&Quick Basic Editor", Qt::CTRL | Qt::Key_Q, [this] { menuanothereditor_Click(); });
  add_recent_items(menu1);

  // Called between File and Tools because the menu bar shows menus in the order they are added.
  build_edit_menu();

  menu3 = menuBar()->addMenu("&Tools");
  menucompile = item(menu3, "&Compile", Qt::Key_F7, [this] { menucompile_Click(); });
  // In a Qt caption a doubled ampersand shows as one, and a single one marks the access key: this
  // reads "Compile & Assemble" with A as the key.
  menucompileassemble = item(menu3, "Compile && &Assemble", Qt::Key_F8, [this] { menucompileassemble_Click(); });
  menucompileassembleload =
      item(menu3, "Compile && Assemble && &Load", Qt::Key_F9, [this] { menucompileassembleload_Click(); });
  menu3->addSeparator();
  menuassembler = item(menu3, "Open Assembler Editor", {}, [this] { menuassembler_Click(); });

  build_options_menu();
}

void BasicCompilerWindow::build_edit_menu() {
  menu2 = menuBar()->addMenu("&Edit");
  build_simulation_items();
  add_bookmarks_submenu();
  build_breakpoints_menu();
  add_common_edit_items();
  // The three commands below keep a copy of this pointer, so the editor must exist before the menu
  // is built and must not be replaced afterwards.
  EditorControl* source = QuillmoorSci1;
  menuautocase = item(menu2, "Auto Case Control", {}, [source] { source->apply_auto_case(); });
  menuautoformat = item(menu2, "Auto Format Text", Qt::Key_F12, [source] { source->auto_format_text(); });
  menucomment = item(menu2, "Co&mment/Uncomment", {}, [source] { comment_selected_lines(*source, u'\''); });
}

void BasicCompilerWindow::build_options_menu() {
  menu4 = menuBar()->addMenu("&Options");
  menurefman = item(menu4, "BASIC Compiler Reference Manual", Qt::Key_F1, [this] { menurefman_Click(); });
  menu4->addSeparator();
  // The table is built when the item is clicked, from what compile_ holds at that moment.
  menuuservar =
      item(menu4, "User Variables", {}, [this] { show_report("User Variables", user_variables_table(*compile_)); });
  menuinstusage = item(menu4, "Instructions Usage Statistics", {},
                       [this] { show_report("Instructions Usage Statistics", instruction_usage_table(*compile_)); });
  menu4->addSeparator();
  // Each switch turns its check mark over and stores what the mark now says.
  const auto toggle = [this](const QString& caption, const Setting& setting, int32_t& field,
                             std::function<void()> then = {}) {
    QAction* action = menu4->addAction(caption);
    action->setCheckable(true);
    // The handler outlives this function and keeps references to the setting and the field, so
    // callers must pass objects that live as long as the menu, never locals. Qt emits triggered
    // when the user picks the item but not on setChecked, so apply methods that set the mark do
    // not cause another store.
    connect(action, &QAction::triggered, this, [this, &setting, &field, then](bool checked) {
      field = checked ? 1 : 0;
      context_.store.save_setting_num(setting, field);
      // Runs last because follow-ups take no argument and read the field. Unchecking Enable
      // Bookmarks first sets bookmarks_enabled to 0, and only then does apply_marks_switches clear
      // the bookmarks.
      if (then) then();
    });
    return action;
  };
  // A switch whose caption is its setting's name.
  const auto named_toggle = [&toggle](const Setting& setting, int32_t& field, std::function<void()> then = {}) {
    // The setting's name is the menu text here, so renaming the setting also changes what users
    // see.
    return toggle(QString::fromUtf8(setting.name), setting, field, std::move(then));
  };
  menuwarnings = named_toggle(compiler_core_settings::show_warnings, show_warnings, [this] {
    // Switching warnings on does not bring up the button by itself: without warnings text from a
    // compile the argument is still false.
    update_warnings_button(!compile_->warnings_text.empty() && show_warnings == 1);
  });
  menudonotcomp =
      toggle("Do Not Compile Unused Code", compiler_core_settings::do_not_compile_unused, do_not_compile_unused);
  menuinitvar =
      toggle("Initialize Variables On Declaration", compiler_core_settings::initialize_variables, initialize_variables);
  menuoptimvar =
      toggle("Optimize Variables Declaration", compiler_core_settings::optimize_variables, optimize_variables);
  menudynamic = named_toggle(compiler_core_settings::dynamic_temp_vars, dynamic_temp_vars);
  // The follow-up acts at once: switching on brings up the manual, switching off closes an open
  // help viewer.
  menuassistant = toggle("Reference Manual Assistant", basic_window_settings::assistant, assistant_on,
                         [this] { menuassistant_Click(); });
  menucompatible = toggle("Generate TASM Compatible Listing", compiler_core_settings::tasm_compatible_listing,
                          tasm_compatible_listing);
  menuprogress = named_toggle(basic_window_settings::show_compile_progress, show_compile_progress);
  menuautoasm = named_toggle(basic_window_settings::auto_select_compiled_asm, auto_select_compiled_asm);
  menuadvanced = item(menu4, "Advanced Compiler Options", {}, [this] { menuadvanced_Click(); });
  menu4->addSeparator();
  add_editor_option_items(menu4);
  build_tracking_items();
  menu4->addSeparator();
  menushowexplorer = check_item(menu4, "Show Source Explorer", [this] { menushowexplorer_Click(); });
  menuchangewidth = item(menu4, "Change Source Explorer Width", {}, [this] { menuchangewidth_Click(); });
  menuchangefontsize = item(menu4, "Change Source Explorer Font Size", {}, [this] { menuchangefontsize_Click(); });
  menu4->addSeparator();
  menubuttons = toggle("Show Compile Buttons", basic_window_settings::compile_buttons_visible, compile_buttons_visible,
                       [this] { show_compile_buttons(); });
  // Uses check_item instead of toggle because menuhpanel_Click sets the mark itself and passes the
  // store and both panel settings to toggle_help_panel.
  menuhpanel =
      check_item(menu4, QString::fromUtf8(asm_window_settings::show_help_panel.name), [this] { menuhpanel_Click(); });
  menuhpaneloptions = item(menu4, "Help Panel Options", {}, [this] { menuhpaneloptions_Click(); });
  menubookenable = toggle("Enable Bookmarks", basic_window_settings::enable_bookmarks, bookmarks_enabled,
                          [this] { apply_marks_switches(); });
  build_breakpoints_switch();
  // Takes effect at the next save, when save_source passes save_marks == 1 to the editor's
  // save_file. Marks already on the text stay while bookmarks are enabled.
  menubooksave = toggle("Save Bookmarks And Breakpoints In BAS File", basic_window_settings::save_marks, save_marks,
                        [this] { apply_marks_switches(); });
  menubookinfo = item(menu4, "Info On Bookmarks And Breakpoints", {}, [this] { menubookinfo_Click(); });
}

}  // namespace corvanta
