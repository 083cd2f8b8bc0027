// The simulator's main window: menus, register panel, the NMI, INT and RESET buttons, and
// the run controller that drives the engine. Closing it first stops a run and closes 50 ms
// later.
#pragma once

#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <optional>

#include "assembler_window_link.h"
#include "autostart_options.h"
#include "basic_window_link.h"
#include "codetools_windows_link.h"
#include "debug_windows_link.h"
#include "file_chooser.h"
#include "foundation/windows/posted_call.h"
#include "foundation/windows/window_calls.h"
#include "main_menus.h"
#include "option_toggles.h"
#include "peripheral_windows_link.h"
#include "program_label.h"
#include "program_loader.h"
#include "recent_programs.h"
#include "register_editor.h"
#include "register_panel.h"
#include "run/run_controller.h"
#include "run/run_host.h"
#include "run/simulator_context.h"
#include "run/tool_windows_fanout.h"
#include "services/shortcut_panel.h"
#include "services/shortcut_panel_state.h"
#include "services_link.h"

namespace corvanta {

class MainWindow : public QMainWindow, public RunHost, public ThemedWindow, public SelfScalingMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  SimulatorContext& context() { return context_; }
  RunController& run() { return *run_; }
  RegisterPanel& panel() { return *panel_; }
  RegisterEditor& register_editor() { return *register_editor_; }
  const MainMenus& menus() const { return menus_; }
  AssemblerWindowLink& assembler_link() { return *assembler_link_; }
  PeripheralWindows& peripheral_windows() { return peripheral_link_->windows(); }
  DebugWindowsLink& debug_link() { return *debug_link_; }
  CodetoolsWindowsLink& codetools_link() { return *codetools_link_; }
  BasicWindowLink& basic_link() { return *basic_link_; }
  QPushButton* Command1 = nullptr;  // "&NMI"
  QPushButton* Command2 = nullptr;  // "&INT"
  QPushButton* Command3 = nullptr;  // "RESET"

  // The six top-level menus off and on around a long operation; "STEP" and "Next Basic St."
  // are left alone.
  void disable_main_menus();
  void enable_main_menus();
  void switch_to_step_by_step() { run_->switch_to_step_by_step(); }
  // Run To Next BASIC Statement, with its one-time hint.
  void run_to_next_basic_statement();
  // The register frames have their border lines while color_theme_border() is 1.
  void settheme() override;
  // Scales the panel's font to "Scale 1" from its size at 100 % and fits the window to the
  // layouts at once; the Resize Windows tool calls it.
  void apply_main_window_scale() override;
  // After every program load: the BASIC line map and the directives of the program at
  // program_path, from its companion files. Returns why a listing that is there could not be
  // read, "" otherwise.
  QString loadbasicstepbystep(const QString& program_path);
  // Adds a tool-window link to the ones that answer the run's calls (after those already added).
  void add_tool_windows(ToolWindows* link);
  // Replaces every link by one (nullptr: none); tests use it to watch the calls.
  void set_tool_windows(ToolWindows* tools);

  // Program files. Every command that changes memory refuses while a run is active.
  void menuclear_Click();
  void menuload_Click();
  // Click on the program label, File - Reload.
  void reload_program();
  // Click on "Program location": Clear Memory with a program loaded, else Reload.
  void fix1_Click();
  void menuload2_Click();
  void menusave_Click();
  // Loads the file of "Auto Start Hex File"; a file that is gone is forgotten quietly, any other
  // that does not load is named in a message that says why, and kept.
  void autostartload();
  // Empties memory and label and resets the machine.
  void clear_memory();
  // Loads last_path + name; a file that does not load is refused with the loader's message.
  void load_program_file(const QString& name);
  // An editor's build just written at path: its folder becomes last_path, memory is cleared
  // and the program loaded, with the menus off around it.
  void load_built_program(const QString& path);
  void msg_stop_sim();
  // The folder the program commands and the tool windows start in, kept as "Last Path".
  void set_last_path(const QString& folder);
  // The dialogs the program commands open; tests answer them.
  void set_file_chooser(FileChooser chooser) { choose_file_ = std::move(chooser); }
  // Options menu.
  void menutracking_Click();
  void menuultimaterefresh_Click();
  void menuclock_Click();
  void menuaddress_Click();
  void menuoffset_Click();
  void menuconfirmframes_Click();
  void menunextbasicsimrate_Click();
  // Shows the window, then reopens the windows and the program chosen in Auto Start Options.
  void run_autostart();
  // At exit, with "Remember Last Session" on: the open windows and the loaded program, taken
  // by autostart_session while the windows are still open (nullopt when nothing is to be kept,
  // as after an auto start that was cut short).
  std::optional<AutostartFlags> autostart_session();
  void save_autostart_hex_file(const std::optional<AutostartFlags>& session);
  // "Change Registers Arrangement": switches "Arrange Mode" between 0 and 1.
  void menuarrange_Click();
  // Runs the main window's command of a shortcuts panel caption, when it is enabled.
  void run_shortcut_command(const QString& caption);
  // The shortcuts panel on top of the window, from the stored slots; the window's height
  // follows the panel's.
  void layout_main_shortcut_frame();
  // Shortcuts Panel Configuration, modal, then the panel laid out again.
  void menushortcuts_Click();
  ShortcutPanel* shortframe = nullptr;
  ShortcutPanelState& shortcut_panel() { return shortcuts_; }
  // Help menu: the update check, the bug report and the About box.
  void menuabout_Click();
  ServicesLink& services() { return *services_; }
  // Hidden unless the program starts with --maker-panel; opens the maker's panel.
  QPushButton* cmd_quillmoor_panel = nullptr;
  MakerPanelSwitches maker_panel_switches();
  void show_tips();
  // Every second for the first five: the tips at the second start. A tick while an exit is under
  // way waits for the next. Their boxes let events run, so the tick that finds them due only
  // posts them (tips_at_start_call_).
  void tipstimer_Timer();
  void show_tips_at_start();
  int32_t tips_timer_ticks = 0;
  // 100 ms after the load, once: builds the keyword tables and hands them to the open editors.
  // While an exit is under way it ticks again later, so an exit called off still has it. It lets
  // events run, so the timer's tick only posts it (keyword_load_call_).
  void asyncloadtimer_Timer();
  QTimer& asyncloadtimer() { return asyncloadtimer_; }
  QTimer& tipstimer() { return tipstimer_; }
  // Appearance and maintenance.
  void menuautostart_Click();
  void menumainfont_Click();
  // Editor Setup, then the stored settings on every open editor.
  void menueditorsetup_Click();
  void menucolors_Click();
  void menumiscoptions_Click();
  void menuregistry2_Click();
  void menuregistry_Click();
  // Set when Clear App Registry Settings has deleted the settings: the program ends without
  // writing any back.
  bool settings_cleared = false;
  // Recent files.
  void menurecent_Click(int32_t n);
  void menurecentclear_Click();
  void menushowrecent_Click();
  const RecentPrograms& recent_files() const { return recent_; }
  const ProgramLoaderState& loader() const { return loader_; }
  ProgramLabel& program_label() { return *program_label_; }
  // 1 while a load is in progress; the editors' build commands wait for it.
  int32_t program_loading = 0;
  QString program_file;
  // The remembered program that was there at the start but did not open: the exit keeps it
  // remembered until another program is loaded, or memory is cleared, in its place.
  QString unopened_program;

  // RunHost
  void ekran() override;
  void controls_changed(const RunControls& controls) override;
  void rate_checked(int32_t rate) override;
  void show_summary(const QString& text) override;
  void show_notice(const QString& text) override;
  std::optional<QString> ask(const QString& question) override;
  bool command_dialog_open() const override;
  std::optional<std::chrono::steady_clock::time_point> command_pressed_at() const override;

  int32_t main_window_closing = 0;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  qreal design_point_size_ = 0;        // the panel's font size at 100 %
  bool autostart_unfinished_ = false;  // run_autostart began and has not opened all it was to
  void form_load();
  void load_settings();
  void place_window();
  void build_buttons();
  void connect_menus();
  void save_position();
  void endtimer_Timer();
  void stop_run_before_exit();
  // Notice by "Show Confirmations": the info popup, or the message box in the given style.
  void notify(const QString& text, int32_t style);
  // Loads last_path + name; the loader's refusal, not yet shown, when the file did not load.
  std::optional<ProgramLoad> load_program(const QString& name);
  // The label change: program_file, "Auto Start Hex File" and the recent list follow it.
  void set_program_label(const QString& path);
  void recent_files_menu();
  void connect_option_commands();
  void arrange_registers();
  static int32_t arrange_mode();
  void connect_maintenance_commands();
  // The Tools items from tool_window_table, each opening its window through its owner's link;
  // the Help menu's service items.
  void connect_tool_and_help_commands();
  ToolWindows& tool_window_owner(ToolWindowOwner owner);
  void connect_shortcut_panel();
  void connect_help_commands();
  void show_option_marks();
  void reload_options();
  void toggle_option(const OptionToggle& toggle);
  void basic_tracking_changed();
  // The typed answer; nullopt after Cancel.
  std::optional<QString> ask_value(const QString& prompt, const QString& default_text);
  // Four hex digits asked with the current value as default; nullopt after an empty answer or
  // a wrong one, which is reported.
  std::optional<int32_t> ask_address(const QString& prompt, int32_t current);
  void connect_file_commands();
  // Loads last_path + name after clear_memory, with the menus off around it.
  void load_cleared(const QString& name);
  // The memory views redrawn after a load, when "Refresh Memory Editor New" is 1.
  void refresh_views_after_load();
  bool refused_during_run();
  MemorySpan memory() { return MemorySpan(context_.machine.memory.data(), address_space_size); }

  SimulatorContext context_;
  std::unique_ptr<RunController> run_;
  ToolWindows* tools_ = nullptr;
  ToolWindowsFanout tool_links_;
  RegisterPanel* panel_ = nullptr;
  RegisterEditor* register_editor_ = nullptr;
  ProgramLabel* program_label_ = nullptr;
  ProgramLoaderState loader_;
  IntelHexImage hex_;
  RecentPrograms recent_;
  FileChooser choose_file_ = choose_program_file;
  MainMenus menus_;
  QTimer endtimer_;
  bool exit_due_ = false;  // the close under way is the exit's own, from endtimer
  std::unique_ptr<AssemblerWindowLink> assembler_link_;
  std::unique_ptr<PeripheralWindowsLink> peripheral_link_;
  std::unique_ptr<DebugWindowsLink> debug_link_;
  std::unique_ptr<ServicesLink> services_;
  ShortcutPanelState shortcuts_;
  std::unique_ptr<CodetoolsWindowsLink> codetools_link_;
  std::unique_ptr<BasicWindowLink> basic_link_;
  QTimer tipstimer_;
  QTimer asyncloadtimer_;
  PostedCall keyword_load_call_{*this, [this] { asyncloadtimer_Timer(); }};
  PostedCall tips_at_start_call_{*this, [this] { show_tips_at_start(); }};
};

}  // namespace corvanta
