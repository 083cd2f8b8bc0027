// The BASIC Compiler window: the BASIC source editor with the compile buttons beside it and the
// menus of the file, edit, build and option commands. One instance, window number 16. The
// caption carries the file name: "BASIC Compiler - " + name, or "BASIC Compiler - UNTITLED";
// the window keeps the source's full path, and "Last Path 2" is where its dialogs start.
#pragma once

#include <QPointer>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "asmwindows/source_editor_window.h"
#include "basic_names.h"
#include "basic_run_rules.h"
#include "basic_window_context.h"
#include "codegen/compile_context.h"
#include "foundation/windows/posted_call.h"
#include "foundation/windows/window_calls.h"
#include "foundation/windows/window_table.h"
#include "window_compiler_host.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;

namespace corvanta {

class QuickBasicEditor;
class TextViewer;
class SourceExplorerPanel;
struct Setting;

class BasicCompilerWindow : public SourceEditorWindow, public ThemedWindow, public EditorSettingsWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = stored_name_of(ToolWindow::basic_compiler);

  explicit BasicCompilerWindow(BasicWindowContext& context, QWidget* parent = nullptr);
  ~BasicCompilerWindow() override;

  // Reads the settings, hands the keywords to the editor, registers the window and shows it.
  void Form_Load();
  void autostartload() override;
  void disable_compiler_menus();
  void enable_compiler_menus();
  // The keyword table into the editor as one list: the text is recoloured once.
  void load_basic_keywords();
  void settheme() override;
  // After Editor Setup: the editor takes the stored BASIC settings in place.
  void apply_editor_settings() override;

  // The run side (basic_compiler_window_run_commands.cpp), called by the main window's link: the Edit menu's
  // run entries, the breakpoint addresses of the run, and the program-position marks.
  void prepare_compiler_edit_menu();
  void basic_compiler_breakpoints();
  void markline(uint16_t pc);
  void unmarklines();
  void run_started();
  // The menus, and the mark of the last statement reached at once.
  void run_stopped();
  // The run has left its loop (a pause, a break, a step): the mark of the last statement
  // reached at once.
  void loop_ended() { flush_pending_mark(); }
  // The main window's tracking switch changed.
  void tracking_changed();
  // After a step: removes an earlier stop mark; true, with the line marked, at a breakpoint.
  bool breakpoint_hit(uint16_t pc);
  // True while tracking or breakpoints need the run to report every step.
  bool needs_every_step() const;
  // True while the stop mark of a breakpoint is shown: the next step removes it.
  bool break_mark_shown() const;
  // True while a step wants more than the run's own BASIC service (the statement mark, and
  // the main file's breakpoint list at its addresses): a stop mark to remove, or breakpoints
  // of the Quick Basic Editor, whose addresses only this window knows.
  bool needs_more_than_basic_lines() const;
  // The stop addresses the run tests; empty outside a run.
  std::vector<int32_t> bas_breakpoint_list() const;

  QString source_path() const override { return source_path_; }

  QPushButton *Text1, *Text2, *Text3, *Text4;  // the compile buttons
  QLabel* text_warnings;                       // "Warnings!"
  QGroupBox* compilestatus;                    // progress panel
  QLabel* compilestatustxt;
  QProgressBar* compilestatusbar;
  QTimer* Timer1;  // re-runs Compile, Assemble and Load once a run has been stopped

  QMenu *menu1, *menu3, *menu4;  // File, Tools, Options; Edit is menu2
  // Edit
  QAction *run_to_next_basic_statement_item, *menubreak4;
  QAction *menuautocase, *menuautoformat;
  // Tools
  QAction *menucompile, *menucompileassemble, *menucompileassembleload, *menuassembler;
  // Options
  QAction *menuwarnings, *menuprogress, *menuautoasm;
  QAction *menutracking, *menutrackingmode;
  QAction *menurefman, *menuuservar, *menuinstusage, *menudonotcomp, *menuinitvar, *menuoptimvar, *menudynamic,
      *menuassistant, *menucompatible, *menuadvanced, *menubuttons;

  int32_t show_compile_progress = 1;
  int32_t auto_select_compiled_asm = 1;
  int32_t basic_tracking_mode = 1;  // 0 brings the marked line into view, 1 centres it
  int32_t show_warnings = 1;
  int32_t do_not_compile_unused = 0;
  int32_t initialize_variables = 0;
  int32_t optimize_variables = 1;
  int32_t dynamic_temp_vars = 0;
  int32_t tasm_compatible_listing = 0;
  int32_t assistant_on = 1;
  int32_t compile_buttons_visible = 1;
  // The compiler's warnings of the last compile in the Viewer; nullptr while it is closed.
  TextViewer* warnings_viewer() const;
  // The Quick Basic Editor, opened first when open is true; nullptr while it is closed.
  QuickBasicEditor* quick_basic_editor(bool open);

  // Source Explorer (basic_compiler_window_source_explorer.cpp)
  SourceExplorerPanel* explorer;
  QAction *menushowexplorer, *menuchangewidth, *menuchangefontsize, *menuhpaneloptions;
  int32_t explorer_visible = 1;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Refused while a command runs or the keywords load; else this window's own save question,
  // then the Quick Basic Editor's.
  bool ask_close_questions() override;

 private:
  void build_menus();
  void build_edit_menu();
  void build_options_menu();
  void layout_window();
  void read_settings();
  QString folder() const;  // the source's folder ending in "/"

  // File commands
  bool menunew_Click() override;
  void open_basic_file(int mode);
  void load_source(const QString& path, int mode);
  bool save_source(const QString& path);
  void menusave_Click() override;
  void menusaveas_Click();
  void take_path(const QString& path);

  // Compile commands
  void menucompile_Click();
  void menucompileassemble_Click();
  void menucompileassembleload_Click();
  void menuassembler_Click();
  // Common steps: saves and compiles; false when the command ended before compiling.
  bool compile_common();
  // Compiles and assembles; 0 on success, else the command has ended (menus enabled again).
  int32_t compile_and_assemble();
  // Assembles the compiled output; the assembler's error count.
  int32_t assemble_compiler_output(const QString& base);
  void mark_compile_error_line();
  void compilestatus_show();
  void compilestatus_msg(const QString& text);
  void compilestatus_hide();
  void update_warnings_button(bool shown);

  // Editing aids
  void hide_aids();  // the warnings indicator and the help panel
  void build_editing_aids();
  void connect_editor_aids();
  void read_option_settings();
  void apply_marks_switches();
  // The marks column and its "B" button show while bookmarks or breakpoints can be set.
  void show_marks_column();
  void apply_focus_with_mouse_move() override;
  void menuhpanel_Click();
  void menubookinfo_Click();
  void autosavetimer_Timer() override;
  void show_compile_buttons();
  void text_warnings_Click();
  void menurefman_Click();
  void menuassistant_Click();
  void keyword_help_at_caret(const QString& word);
  void keyword_help_after_caret_moved();
  void show_report(const QString& caption, const std::string& table);
  void menuadvanced_Click();
  void menuprint_Click();
  QPointer<TextViewer> warnings_viewer_;
  // Source Explorer
  void build_source_explorer_panel();
  void setup_source_explorer();
  void layout_source_explorer();
  // The index rebuilt from the editor's text, and shown when the panel is.
  void refresh_source_explorer();
  void menushowexplorer_Click();
  void menuchangewidth_Click();
  void menuchangefontsize_Click();
  void ask_explorer_number(const QString& prompt, int32_t current, const Setting& setting);
  void menuhpaneloptions_Click();
  // A word was completed in the editor: the manual follows it and the help panel offers what may come next.
  void word_completed(const QString& word);
  bool help_panel_fast_disappearing() const;
  // Quick Basic Editor (basic_compiler_window_quick_editor.cpp)
  void connect_quick_basic_editor();
  void menuanothereditor_Click();
  // The program-position mark on a statement of an included file, in the Quick Basic Editor's
  // tab of the file; when the editor is closed or the file has no tab, the mark waits for
  // open_quick_basic_editor_for_mark. Nothing here lets events run.
  void show_included_mark(const LineMark& mark);
  // From the event loop (quick_basic_opening_call_): opens the Quick Basic Editor and the file
  // whose mark waits, then shows the mark.
  void open_quick_basic_editor_for_mark();
  bool quick_breakpoint_hit(uint16_t pc);
  void clear_quick_marks();
  // The run starts: the editor's stop mark goes and its breakpoints are made again against
  // the loaded program.
  void quick_basic_run_started();
  QPointer<QuickBasicEditor> quick_basic_;
  std::optional<LineMark> included_mark_later_;  // while the Quick Basic Editor opens its file
  bool quick_basic_opening_ = false;
  PostedCall quick_basic_opening_call_{*this, [this] { open_quick_basic_editor_for_mark(); }};
  // Included files this run could not open (each said so once): their marks show nowhere.
  QSet<QString> unopened_included_files_;
  // Run side
  void connect_run_side();
  void build_simulation_items();
  void build_breakpoints_menu();
  void build_tracking_items();
  void build_breakpoints_switch();
  void read_run_settings();
  void apply_breakpoints_switch();
  void marks_column_click(int button, int line);
  void refresh_map_ready();
  void menustep_Click();
  void run_to_next_basic_statement();
  void menutrackingmode_Click();
  void flush_pending_mark();
  void apply_mark(uint16_t pc);
  void scroll_to_line(int32_t line, MarkScroll scroll);

  BasicWindowContext& context_;
  WindowCompilerHost compiler_host_;
  std::unique_ptr<CompileContext> compile_;
  QString compile_result_;          // the compiler's success text
  bool compile_succeeded_ = false;  // a failure may name no line (a failed write)
  AssemblerOutputs outputs_;        // what the last assembly wrote
  QString source_path_;             // "" while untitled
  // Run side: whether the loaded program's map belongs to the open source, and the marks.
  bool bas_breakpoint_marked = false;
  bool map_ready_ = false;
  uint16_t marked_pc_ = 0;
  int32_t pending_mark_pc_ = -1;  // waiting for the frame timer; -1 = none
  QTimer* mark_timer_ = nullptr;
  bool flushing_mark_ = false;
};

}  // namespace corvanta
