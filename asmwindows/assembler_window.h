// The assembler window: a source editor above the listing viewer, split by a draggable bar,
// with the menus of the file, edit, build, option and simulation commands. One instance,
// window number 17. The caption carries the file name: "Assembler - " + name, or
// "Assembler - UNTITLED" when no file is open; the folder is the program's last_path_2.
#pragma once

#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "asm_window_context.h"
#include "engine/tracked_run.h"
#include "foundation/setting.h"
#include "foundation/windows/posted_call.h"
#include "foundation/windows/window_calls.h"
#include "foundation/windows/window_table.h"
#include "source_editor_window.h"

class QAction;
class QGroupBox;
class QLabel;
class QTimer;

namespace corvanta {

class EditorControl;
class QuickAssemblerEditor;

class AssemblerWindow : public SourceEditorWindow,
                        public WheelWindow,
                        public ThemedWindow,
                        public EditorSettingsWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = stored_name_of(ToolWindow::assembler);

  explicit AssemblerWindow(AsmWindowContext& context, QWidget* parent = nullptr);
  ~AssemblerWindow() override;

  // Reads the settings, sets up the editors, registers the window and shows it.
  void Form_Load();

  // Public operations other windows call.
  void prepare_assembler_edit_menu();
  void MouseWheel(int32_t keys, int32_t delta, int32_t x, int32_t y) override;
  void settheme() override;
  // After Editor Setup: both editors take the stored assembler settings in place.
  void apply_editor_settings() override;
  void autostartload() override;
  void disable_assembler_menus();
  void enable_assembler_menus();
  void clear_error_marks();
  void mark_error_lines();

  // Code tracking. The simulator calls the marks after every instruction while tracking is
  // active, and the breakpoint lists at Start, which also takes down the stop marks. At
  // Extremely Fast and Ultimate the marks wait for a frame timer: each editor then shows the mark
  // the last instruction of its own file left (marks_set_for_batch takes them for a batch of
  // steps); a stop, a pause or a step shows them at once. Nothing here lets events run: an
  // included file the Quick Assembler Editor has not open is opened once the event loop takes
  // over again, and its marks follow then.
  void run_started(int32_t pc);
  // The run has left its loop (a stop, a break, a step): the marks waiting for a frame now.
  void flush_pending_marks();
  void enableasstracking();
  void disableasstracking();
  void marks_clear();
  void marks_set(int32_t address);
  void marks_set_next(int32_t address);
  void marks_set_for_batch(const TrackedRun& run, uint16_t next);
  // Per address, the slot of its mark (MarkSlot) in a batch of steps: where tracking is active,
  // from the maps and included files it was enabled with.
  const std::array<uint8_t, 0x10000>& mark_slots() const { return mark_slots_; }
  void bring_mark_into_view(int32_t address);
  void assembler_breakpoints();
  // True when pc is on a breakpoint list of the run; its line is marked and brought into view.
  bool breakpoint_hit(int32_t pc);
  // Appends the addresses at which breakpoint_hit may answer true: those of the main file's
  // breakpoint lines and of the Quick Assembler Editor's.
  void stop_addresses(std::vector<uint16_t>& addresses) const;
  // True while tracking marks, breakpoints or a shown break mark want the run to call
  // assembler_marks and breakpoint_hit after every instruction.
  bool needs_every_step() const;
  // True while it wants more than marks that wait for a frame and breakpoint_hit at the
  // stop_addresses: a shown stop, which the next step takes down, or a rate that marks
  // every instruction.
  bool needs_more_than_marks() const;
  // 1 or 2, as the display mode sets it.
  int tracking_mark_style() const { return tracking_display_mode < 2 ? 1 : 2; }
  // The Quick Assembler Editor, opened when needed; nullptr when closed and not wanted.
  QuickAssemblerEditor* quick_editor(bool open);
  // Shows a line of an included file in the Quick Assembler Editor.
  void prikazifajl(const QString& path, int32_t line, int32_t mode);
  // The readers of the listing beside the source: each returns why a listing that is there
  // could not be read ("" when it was read or is not there), for say_listing_refused. The pane
  // reads its listing a block at a time while the window answers (listing_loaded tells the end);
  // code tracking reads it whole, meanwhile or after. When the two did not read the same bytes,
  // the pane reads it again, and tracking once the pane has it, so that the pane's marks fall on
  // the lines the maps name.
  QString build_tracking_from_listing();
  QString autoload_listing();
  // One message for the readers of one command, each reason once.
  void say_listing_refused(const QStringList& refusals);
  void apply_tracking_display_mode();

  // The outside assembler's program file ("" = cancelled).
  std::function<QString(const QString& title, const QString& folder)> choose_tasm_path;

  EditorControl* QuillmoorSci2;  // listing viewer
  QLabel* razdelnik;             // splitter bar
  QGroupBox* Frame1;             // "Assembling in progress..."
  QLabel* Label1;
  QLabel* Label2;
  QTimer* Timer1;  // retries Assemble and Load while a run is being stopped
  QTimer* Timer2;  // the same for Assemble With TASM && Load

  // File
  QAction *menureload, *menuprint2;
  // Edit
  QAction *menuformat, *menuformatoptions;
  // Tools
  QAction *menuassemble, *menuassembleload, *menutasm, *menutasmload;
  // Options
  QAction *menusavehex, *menuobjcopy, *menuobjfill, *menuoffset, *menutasmpath, *menutasmoptions, *menunoopprecedence;
  QAction *menuasstracking, *menuassmarknext, *menuassfocus, *menuassmode, *menuautoloadlst;
  QAction* go_to_next_error_item;  // "&Go To Next Error"

  // Window state
  bool window_loading = false;
  bool layout_busy = false;
  bool splitter_dragging = false;
  int32_t splitter_grab = 0;
  int32_t wheel_target = 1;
  // Output options
  QString generate_hex = "ON";
  int32_t obj_copy_on = 0;
  QString obj_copy_ext = "bin";
  int32_t obj_fill_value = 0;
  int32_t obj_start_address = 0;
  int32_t no_operator_precedence = 0;
  QString tasm_options = "-80 -b";
  // Code tracking
  int32_t autoload_lst = 1;
  int32_t tracking_display_mode = 1;  // display mode - 1
  int32_t listing_tracking = 1;       // the listing viewer is marked too
  bool break_line_marked = false;
  int32_t break_mark_pc_ = -1;  // the address of the stop marked while break_line_marked
  // The listing code tracking last read its maps from, and the hash of its bytes.
  struct TrackedListing {
    QString path;
    uint64_t content_hash = 0;
  };
  std::optional<TrackedListing> tracked_listing_;
  // How often in a row tracking found the pane's bytes other than its own and had the pane read
  // the listing again.
  int listing_rereads_ = 0;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Refused while the window loads; else its own save question, then the Quick Assembler
  // Editor's.
  bool ask_close_questions() override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_menus();
  void connect_editor_events();
  // The listing pane holds the listing at `path` as read once with other bytes than these.
  bool pane_shows_other_bytes(const QString& path, uint64_t content_hash) const;
  // The end of the pane's load: its refusal said, tracking read again when it read other bytes.
  void listing_loaded(const QString& refusal);
  void apply_asm_window_settings();
  void read_output_settings();
  void apply_focus_with_mouse_move() override;
  void apply_mark_options();
  void layout_window();
  void store_position();
  QString source_path() const override { return context_.folders.last_path_2 + file_name(); }
  bool test_write_folder();

  // File commands
  bool menunew_Click() override;
  void open_source_file(int mode);
  void menusave_Click() override;
  void menusaveas_Click();
  void reset_window();
  // What belonged to the source before: its tracking, error marks, listing and name.
  void forget_source();
  void take_path(const QString& path);
  // False, after a message that says why, when the file did not open: the window then holds
  // what it held.
  bool load_source(const QString& path, int mode);
  bool save_source(const QString& path);
  void menuprint_Click();
  void menuprint2_Click();

  // Build commands
  void menuassemble_Click();
  void menuassembleload_Click();
  // Assembles the open source; errors counted, -1 when it did not run. `loading`: Assemble and
  // Load, whose messages say what is not loaded.
  int32_t build_sequence(bool loading);
  void delete_outputs(const QString& base);
  void go_to_next_error();
  void menusavehex_Click();
  void menuobjcopy_Click();
  void menuobjfill_Click();
  void menuoffset_Click();
  void menunoopprecedence_Click();

  // Edit commands
  void menucomment_Click();
  void menuformat_Click();
  void menuformatoptions_Click();
  void mark_option_click(int32_t& field, const Setting& setting);
  void marks_column_click(int button, int line);

  // Simulation commands
  void menubreakstart_Click();
  void menustep_Click();

  // Code tracking
  CodeTrackingMap& tracking_map();
  int32_t tracked_line(int32_t address);  // 0 when no source line has code there
  QString auto_start_base() const;        // "Auto Start Asm File" without ".asm"; "" when not a source
  void read_tracking_settings();
  void tracking_option_click(QAction* item, int32_t& field, const Setting& setting);
  void menuasstracking_Click();
  void menuassmarknext_Click();
  void menuassfocus_Click();
  void menuautoloadlst_Click();
  void menuassmode_Click();
  // Where the mark of an address shows: nowhere (no line has code there), in the source editor,
  // in the Quick Assembler Editor (an included file of the last build), or in the listing alone.
  enum MarkSlot : uint8_t { no_line, main_file, included_file, listing_only };
  MarkSlot mark_slot(int32_t address) const;
  // The marks one call or one frame shows: the last instruction executed in each slot, the last
  // one of any (the listing's) and the next one; -1 for none.
  struct MarkAddresses {
    std::array<int32_t, TrackedRun::kSlots> executed{-1, -1, -1, -1};
    int32_t last_executed = -1;
    int32_t next = -1;
  };
  // Shown at once, or at the fast rates kept for the frame timer, the newer of each kind winning.
  void note_marks(const MarkAddresses& marks);
  void apply_marks(const MarkAddresses& marks);
  void apply_mark_next(int32_t address);
  // The current (executed) or next instruction's mark on a line of an included file, in the Quick
  // Assembler Editor's tab of the file; when the editor is closed or the file has no tab, the
  // mark waits for open_quick_editor_for_marks.
  void show_included(int32_t address, bool next);
  // From the event loop (quick_editor_opening_): opens the Quick Assembler Editor and the files
  // whose marks wait, then shows those marks.
  void open_quick_editor_for_marks();
  // The stop marks of the last step, in the source editor and the Quick Assembler Editor.
  void clear_break_marks();
  bool quick_breakpoint_hit(int32_t pc);
  // After the user sets or removes breakpoints: the run's list again, and the mark of a stop
  // whose breakpoint is gone taken away.
  void breakpoints_changed();
  QStringList include_paths_;  // of the last assembly, refreshed at Start and after a build
  std::array<uint8_t, 0x10000> mark_slots_{};
  QTimer* mark_timer_;  // shows the marks waiting for a frame
  // It runs exactly while marks wait: asking it would cost a call per instruction.
  bool mark_timer_started_ = false;
  bool flushing_marks_ = false;
  MarkAddresses waiting_marks_;  // for the frame timer
  // The Quick Assembler Editor's current and next marks while it opens their files.
  MarkAddresses included_marks_later_;
  bool quick_editor_opening_ = false;
  PostedCall quick_editor_opening_call_{*this, [this] { open_quick_editor_for_marks(); }};
  // Included files this run could not open (each said so once): their marks show nowhere.
  QSet<QString> unopened_included_files_;

  // Outside assembler
  QString tasm_path_lookup();  // "" when none was found or chosen
  // Errors counted from its listing; -1 when it did not run or left no listing.
  int32_t tasm_build(const QString& program);
  void menutasm_Click();
  void menutasmload_Click();
  void menutasmpath_Click();
  void menutasmoptions_Click();

  // Help panel
  void read_help_panel_settings();
  void menuhpanel_Click();
  void menubookinfo_Click();

  void autosavetimer_Timer() override;

  AsmWindowContext& context_;
  QPointer<QuickAssemblerEditor> quick_editor_;
};

}  // namespace corvanta
