// Code tracking in the assembler window: the current and next instruction marks while a
// program built from the open source runs, the maps rebuilt from a listing after Open, the
// breakpoint lines turned into addresses for the run, and the Options commands of tracking.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "assembler/settings_catalogue.h"
#include "assembler_window.h"
#include "editor_main_window_link.h"
#include "foundation/editor/editor_control.h"
#include "foundation/file_helpers.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/message_box.h"
#include "listing_tracking.h"
#include "quick_assembler_editor.h"
#include "services/settings_catalogue.h"
#include "settings_catalogue.h"
#include "tracking_rules.h"

namespace corvanta {

namespace {

bool exists(const QString& path) { return !existing_file_name(path).isEmpty(); }

// How often code tracking reads a listing that the pane then reads again, before it says the
// listing keeps changing.
constexpr int kReadsOfAChangingListing = 3;

std::filesystem::path read_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A tracking mark in the tab of an included file that is open already, and with Keep In Focus the
// line brought into view: after the current instruction's mark, before the next one's. False when
// no tab holds the file.
bool mark_included_line(QuickEditor& quick, const QString& path, int32_t line, bool next, bool focus) {
  if (!next && !quick.mark_in_open_tab(path, line, 2)) return false;
  if (focus && !quick.mark_in_open_tab(path, line, 1)) return false;
  return !next || quick.mark_in_open_tab(path, line, 3);
}

}  // namespace

CodeTrackingMap& AssemblerWindow::tracking_map() { return context_.assembler.code_tracking_map; }

int32_t AssemblerWindow::tracked_line(int32_t address) {
  const CodeTrackingMap& map = tracking_map();
  if (address < 0 || static_cast<size_t>(address) >= map.track_line.size()) return 0;
  return map.track_line[address];
}

QString AssemblerWindow::auto_start_base() const {
  const QString asm_file = context_.store.get_setting(services_settings::auto_start_asm_file);
  if (asm_file.right(4).toLower() != ".asm") return {};
  return asm_file.chopped(4);
}

void AssemblerWindow::read_tracking_settings() {
  SettingsStore& store = context_.store;
  context_.code_tracking_on = store.get_setting_num(assembler_settings::code_tracking);
  context_.asm_mark_next = store.get_setting_num(asm_window_settings::tracking_mark_next);
  context_.asm_keep_in_focus = store.get_setting_num(asm_window_settings::tracking_keep_in_focus);
  autoload_lst = store.get_setting_num(asm_window_settings::auto_load_listing);
  tracking_display_mode = store.get_setting_num(asm_window_settings::tracking_display_mode);
  menuasstracking->setChecked(context_.code_tracking_on == 1);
  menuassmarknext->setChecked(context_.asm_mark_next == 1);
  menuassfocus->setChecked(context_.asm_keep_in_focus == 1);
  menuautoloadlst->setChecked(autoload_lst == 1);
}

void AssemblerWindow::enableasstracking() {
  disableasstracking();
  const QString program = context_.simulator ? context_.simulator->program_file() : QString();
  const QString base = tracked_source_base(program, context_.store.get_setting(services_settings::auto_start_asm_file));
  if (base.isEmpty()) return;
  if (exists(base + ".asm") && exists(base + ".lst") && tracking_map().track_valid == 1) {
    tracking_map().asm_tracking_active = 1;
    // The maps change only while tracking is off, so the slots hold until it is switched on again.
    for (int32_t address = 0; address < static_cast<int32_t>(mark_slots_.size()); ++address)
      mark_slots_[address] = mark_slot(address);
  }
}

void AssemblerWindow::disableasstracking() { tracking_map().asm_tracking_active = 0; }

void AssemblerWindow::run_started(int32_t pc) {
  prepare_assembler_edit_menu();
  include_paths_ = included_file_paths(context_);
  unopened_included_files_.clear();
  enableasstracking();
  const bool active = tracking_map().asm_tracking_active == 1;
  if (active) {
    marks_clear();
    marks_set_next(pc);
  }
  clear_break_marks();
  assembler_breakpoints();
  // The included files' breakpoints are placed by this build's maps, and only for its program.
  if (quick_editor_) {
    quick_editor_->new_run();
    quick_editor_->take_breakpoints();
  }
}

QuickAssemblerEditor* AssemblerWindow::quick_editor(bool open) {
  if (!quick_editor_ && open) {
    quick_editor_ = new QuickAssemblerEditor(context_, [this] { return tracking_mark_style(); });
    quick_editor_->Form_Load();
  }
  return quick_editor_;
}

void AssemblerWindow::prikazifajl(const QString& path, int32_t line, int32_t mode) {
  quick_editor(true)->prikazifajl(path, line, mode);
}

AssemblerWindow::MarkSlot AssemblerWindow::mark_slot(int32_t address) const {
  const CodeTrackingMap& map = context_.assembler.code_tracking_map;
  if (address < 0 || static_cast<size_t>(address) >= map.track_line.size() || map.track_line[address] == 0)
    return no_line;
  const int32_t file = map.track_file[address];
  if (file == 0) return main_file;
  return file >= 1 && file < include_paths_.size() ? included_file : listing_only;
}

void AssemblerWindow::marks_clear() {
  // A mark still waiting for its frame came before the clear; the next-instruction mark is kept.
  waiting_marks_.executed.fill(-1);
  waiting_marks_.last_executed = -1;
  included_marks_later_.executed.fill(-1);
  flush_pending_marks();
  QuillmoorSci1->clear_pc_mark();
  QuillmoorSci2->clear_pc_mark();
  if (QuickAssemblerEditor* quick = quick_editor(false)) quick->QuillmoorSci1->clear_pc_mark();
}

void AssemblerWindow::marks_set(int32_t address) {
  if (tracked_line(address) == 0) return;
  tracking_map().asm_last_mark = address;
  MarkAddresses marks;
  marks.executed[mark_slot(address)] = marks.last_executed = address;
  note_marks(marks);
}

void AssemblerWindow::marks_set_next(int32_t address) {
  if (tracked_line(address) == 0) return;
  tracking_map().asm_last_mark_next = address;
  MarkAddresses marks;
  marks.next = address;
  note_marks(marks);
}

void AssemblerWindow::marks_set_for_batch(const TrackedRun& run, uint16_t next) {
  MarkAddresses marks;
  for (int slot = main_file; slot < TrackedRun::kSlots; ++slot) marks.executed[slot] = run.last_executed[slot];
  marks.last_executed = run.last_executed_in_a_slot();
  // As one step after another leaves it: where the last step whose next instruction has a line
  // put it, which when the run's next one has none is the last one executed that has.
  marks.next = tracked_line(next) != 0 ? next : marks.last_executed;
  if (marks.last_executed >= 0) tracking_map().asm_last_mark = marks.last_executed;
  if (marks.next >= 0) tracking_map().asm_last_mark_next = marks.next;
  note_marks(marks);
}

void AssemblerWindow::note_marks(const MarkAddresses& marks) {
  const bool fast = context_.simulator && context_.simulator->sim_running() &&
                    asm_marks_wait_for_frame(context_.simulator->sim_rate());
  if (!fast) {
    if (mark_timer_started_) flush_pending_marks();  // those of a faster rate before
    apply_marks(marks);
    return;
  }
  for (int slot = 0; slot < TrackedRun::kSlots; ++slot)
    if (marks.executed[slot] >= 0) waiting_marks_.executed[slot] = marks.executed[slot];
  if (marks.last_executed >= 0) waiting_marks_.last_executed = marks.last_executed;
  if (marks.next >= 0) waiting_marks_.next = marks.next;
  if (!mark_timer_started_) {
    mark_timer_started_ = true;
    mark_timer_->start();
  }
}

void AssemblerWindow::flush_pending_marks() {
  // Nothing below lets events run; should a flush ever be reached from inside one, its marks wait
  // for the next frame instead.
  if (flushing_marks_) {
    mark_timer_started_ = true;
    mark_timer_->start();
    return;
  }
  const QScopedValueRollback<bool> flushing(flushing_marks_, true);
  mark_timer_->stop();
  mark_timer_started_ = false;
  apply_marks(std::exchange(waiting_marks_, {}));
}

// Each editor gets the marks of its own file; a build or a listing read may have emptied or
// changed the maps since the marks were noted.
void AssemblerWindow::apply_marks(const MarkAddresses& marks) {
  const CodeTrackingMap& map = tracking_map();
  const bool focus = context_.asm_keep_in_focus == 1;
  if (const int32_t address = marks.executed[main_file]; address >= 0 && mark_slot(address) == main_file) {
    QuillmoorSci1->mark_pc_line(map.track_line[address]);
    if (focus) QuillmoorSci1->show_line(map.track_line[address]);
  }
  if (const int32_t address = marks.executed[included_file]; address >= 0 && mark_slot(address) == included_file)
    show_included(address, false);
  if (const int32_t address = marks.last_executed; address >= 0 && mark_slot(address) != no_line) {
    if (listing_tracking == 1) QuillmoorSci2->mark_pc_line(map.track_listing_line[address]);
    if (listing_tracking == 1 && focus) QuillmoorSci2->show_line(map.track_listing_line[address]);
  }
  if (marks.next >= 0 && mark_slot(marks.next) != no_line) apply_mark_next(marks.next);
}

void AssemblerWindow::bring_mark_into_view(int32_t address) {
  const MarkSlot slot = mark_slot(address);
  if (slot == no_line) return;
  const CodeTrackingMap& map = tracking_map();
  if (slot == main_file) QuillmoorSci1->show_line(map.track_line[address]);
  if (slot == included_file)
    quick_editor(true)->prikazifajl(include_paths_[map.track_file[address]], map.track_line[address], 1);
  if (listing_tracking == 1) QuillmoorSci2->show_line(map.track_listing_line[address]);
}

void AssemblerWindow::apply_mark_next(int32_t address) {
  const CodeTrackingMap& map = tracking_map();
  QuillmoorSci1->clear_next_mark();
  if (QuickAssemblerEditor* quick = quick_editor(false)) quick->QuillmoorSci1->clear_next_mark();
  included_marks_later_.next = -1;  // older than this one
  if (context_.asm_mark_next == 0) return;
  const MarkSlot slot = mark_slot(address);
  if (slot == included_file) show_included(address, true);
  if (slot != main_file) return;
  if (context_.asm_keep_in_focus == 1) QuillmoorSci1->show_line(map.track_line[address]);
  QuillmoorSci1->mark_next_line(map.track_line[address]);
}

void AssemblerWindow::show_included(int32_t address, bool next) {
  const CodeTrackingMap& map = tracking_map();
  const QString path = include_paths_[map.track_file[address]];
  if (unopened_included_files_.contains(path)) return;
  const int32_t line = map.track_line[address];
  const bool focus = context_.asm_keep_in_focus == 1;
  int32_t& later = next ? included_marks_later_.next : included_marks_later_.executed[included_file];
  QuickAssemblerEditor* quick = quick_editor_opening_ ? nullptr : quick_editor(false);
  if (quick && mark_included_line(*quick, path, line, next, focus)) {
    later = -1;
    return;
  }
  later = address;
  quick_editor_opening_call_.post();
}

void AssemblerWindow::open_quick_editor_for_marks() {
  if (quick_editor_opening_) return;  // the opening under way shows them once it is done
  {
    const QScopedValueRollback<bool> opening(quick_editor_opening_, true);
    // The editor's opening, the file's folder and its place among the recent files: one write.
    const SettingsBatch batch(context_.store);
    for (const int32_t address : {included_marks_later_.executed[included_file], included_marks_later_.next}) {
      if (address < 0 || mark_slot(address) != included_file) continue;
      const QString path = include_paths_[tracking_map().track_file[address]];
      // The editor's set-up and a message about the file let events run, in which it may close.
      if (quick_editor(true)->open_file_tab(path, true) == 0) unopened_included_files_.insert(path);
    }
  }
  const MarkAddresses later = std::exchange(included_marks_later_, {});
  const int32_t executed = later.executed[included_file];
  if (executed >= 0 && mark_slot(executed) == included_file) show_included(executed, false);
  if (later.next >= 0 && mark_slot(later.next) == included_file) show_included(later.next, true);
}

void AssemblerWindow::assembler_breakpoints() {
  context_.asm_breakpoints.clear();
  if (!context_.simulator || !context_.simulator->sim_running()) return;
  if (tracking_map().asm_tracking_active == 0) return;
  context_.asm_breakpoints = breakpoint_addresses(QuillmoorSci1->breakpoint_list(), tracking_map());
}

void AssemblerWindow::clear_break_marks() {
  if (break_line_marked) QuillmoorSci1->clear_break_mark();
  break_line_marked = false;
  if (QuickAssemblerEditor* quick = quick_editor(false)) quick->clear_break_mark();
}

bool AssemblerWindow::breakpoint_hit(int32_t pc) {
  clear_break_marks();
  const bool included_hit = quick_breakpoint_hit(pc);
  const std::vector<int32_t>& list = context_.asm_breakpoints;
  if (std::find(list.begin(), list.end(), pc) == list.end()) return included_hit;
  flush_pending_marks();
  const CodeTrackingMap& map = tracking_map();
  if (tracked_line(pc) > 0 && map.track_file[pc] == 0) {
    QuillmoorSci1->mark_break_line(map.track_line[pc]);
    QuillmoorSci1->show_line(map.track_line[pc]);
    break_line_marked = true;
    break_mark_pc_ = pc;
  }
  return true;
}

// A breakpoint on a line without code stops at the next line that has some: the mark is matched
// by address, not by line.
void AssemblerWindow::breakpoints_changed() {
  assembler_breakpoints();
  if (!break_line_marked) return;
  const std::vector<int32_t> set = breakpoint_addresses(QuillmoorSci1->breakpoint_list(), tracking_map());
  if (std::find(set.begin(), set.end(), break_mark_pc_) != set.end()) return;
  QuillmoorSci1->clear_break_mark();
  break_line_marked = false;
}

void AssemblerWindow::stop_addresses(std::vector<uint16_t>& addresses) const {
  for (const int32_t address : context_.asm_breakpoints) addresses.push_back(static_cast<uint16_t>(address));
  for (const QuickAsmBreakpoint& entry : context_.qasm_breakpoints.entries())
    if (entry.address >= 0) addresses.push_back(static_cast<uint16_t>(entry.address));
}

bool AssemblerWindow::needs_every_step() const {
  return context_.assembler.code_tracking_map.asm_tracking_active == 1 || !context_.asm_breakpoints.empty() ||
         !context_.qasm_breakpoints.entries().empty() || needs_more_than_marks();
}

bool AssemblerWindow::needs_more_than_marks() const {
  const bool marks_wait = context_.simulator && asm_marks_wait_for_frame(context_.simulator->sim_rate());
  return break_line_marked || (quick_editor_ && quick_editor_->break_mark_shown()) ||
         (context_.assembler.code_tracking_map.asm_tracking_active == 1 && !marks_wait);
}

bool AssemblerWindow::quick_breakpoint_hit(int32_t pc) {
  QuickAssemblerEditor* quick = quick_editor(false);
  if (!quick) return false;
  const QuickAsmBreakpoint* entry = context_.qasm_breakpoints.at_address(pc);
  if (!entry) return false;
  // The marks of the steps before it come first, as they do one by one.
  flush_pending_marks();
  quick->mark_in_open_tab(entry->path, entry->line, 4);
  return true;
}

QString AssemblerWindow::build_tracking_from_listing() {
  tracking_map().clear_code_tracking();
  marks_clear();
  tracked_listing_.reset();
  const QString base = auto_start_base();
  if (context_.code_tracking_on == 0 || base.isEmpty()) return {};
  if (!exists(base + ".asm") || nothing_at(base + ".lst")) return {};
  const QString path = base + ".lst";
  // Line by line as it is read: the listing pane may hold a listing of 420 MB already.
  TrackingFromListing listing;
  bool last_line_end = false;
  const InputFile read = read_source_lines(
      read_path(path),
      [&listing](std::string_view line) {
        listing.add_line(line);
        return true;
      },
      &last_line_end);
  if (!read.ok()) return QString::fromLocal8Bit(read.message);
  tracked_listing_ = TrackedListing{path, read.content_hash};
  if (listing.finish(last_line_end, tracking_map())) enableasstracking();
  // The listing pane marks its lines by these maps: they are to be read from the very listing it
  // shows. One written to since the pane read it is read there again, and here once the pane has
  // it, until the two agree.
  if (!pane_shows_other_bytes(path, read.content_hash)) {
    listing_rereads_ = 0;
    return {};
  }
  if (++listing_rereads_ == kReadsOfAChangingListing) {
    listing_rereads_ = 0;
    return QString::fromLocal8Bit(changed_while_read_message(read_path(path)));
  }
  return QuillmoorSci2->load_file_in_steps(path);
}

bool AssemblerWindow::pane_shows_other_bytes(const QString& path, uint64_t content_hash) const {
  const std::optional<EditorControl::LoadedFile>& shown = QuillmoorSci2->loaded_from();
  return shown && QFileInfo(shown->path) == QFileInfo(path) && shown->content_hash != content_hash;
}

void AssemblerWindow::listing_loaded(const QString& refusal) {
  if (!refusal.isEmpty()) {
    say_listing_refused({refusal});
    return;
  }
  if (tracked_listing_ && pane_shows_other_bytes(tracked_listing_->path, tracked_listing_->content_hash))
    say_listing_refused({build_tracking_from_listing()});
}

QString AssemblerWindow::autoload_listing() {
  const QString name = file_name();
  if (name.isEmpty() || name.right(4).toLower() != ".asm" || autoload_lst != 1) return {};
  const QString path = context_.folders.last_path_2 + name.chopped(4) + ".lst";
  if (nothing_at(path)) return {};
  QuillmoorSci2->clear();
  listing_rereads_ = 0;
  return QuillmoorSci2->load_file_in_steps(path);
}

void AssemblerWindow::say_listing_refused(const QStringList& refusals) {
  QStringList said;
  for (const QString& refusal : refusals)
    if (!refusal.isEmpty() && !said.contains(refusal)) said << refusal;
  if (!said.isEmpty()) my_msgbox("The listing could not be read:\r\n" + said.join("\r\n"), 48, "", context_.dialogs);
}

void AssemblerWindow::apply_tracking_display_mode() {
  if (tracking_display_mode < 0 || tracking_display_mode > 3) return;
  const int style = tracking_mark_style();
  QuillmoorSci1->set_tracking_mark_style(style);
  QuillmoorSci2->set_tracking_mark_style(style);
  listing_tracking = tracking_display_mode % 2;
  if (listing_tracking == 0) QuillmoorSci2->clear_pc_mark();
}

void AssemblerWindow::tracking_option_click(QAction* item, int32_t& field, const Setting& setting) {
  field = 1 - field;
  context_.store.save_setting_num(setting, field);
  item->setChecked(field == 1);
}

void AssemblerWindow::menuasstracking_Click() {
  tracking_option_click(menuasstracking, context_.code_tracking_on, assembler_settings::code_tracking);
  apply_tracking_display_mode();
  say_listing_refused({build_tracking_from_listing()});
}

void AssemblerWindow::menuassmarknext_Click() {
  tracking_option_click(menuassmarknext, context_.asm_mark_next, asm_window_settings::tracking_mark_next);
  QuillmoorSci1->clear_next_mark();
  if (context_.asm_mark_next == 1 && tracking_map().asm_tracking_active == 1) {
    marks_set_next(tracking_map().asm_last_mark_next);
  }
}

void AssemblerWindow::menuassfocus_Click() {
  tracking_option_click(menuassfocus, context_.asm_keep_in_focus, asm_window_settings::tracking_keep_in_focus);
  if (context_.asm_keep_in_focus == 1 && tracking_map().asm_tracking_active == 1) {
    bring_mark_into_view(tracking_map().asm_last_mark);
    marks_set_next(tracking_map().asm_last_mark_next);
  }
}

void AssemblerWindow::menuautoloadlst_Click() {
  tracking_option_click(menuautoloadlst, autoload_lst, asm_window_settings::auto_load_listing);
  say_listing_refused({autoload_listing()});
}

void AssemblerWindow::menuassmode_Click() {
  const QString prompt =
      "Please select display mode\r\nfor assembler code tracking [1-4]:\r\n"
      "1 - Display mode 1 (source panel only)\r\n"
      "2 - Display mode 1 (listing panel included; slower)\r\n"
      "3 - Display mode 2 (source panel only)\r\n"
      "4 - Display mode 2 (listing panel included; slower)\r\n";
  const QString answer =
      my_input_box(prompt, product_caption(), QString::number(tracking_display_mode + 1), context_.dialogs);
  const int32_t mode = display_mode_from_answer(answer);
  if (mode < 0) return;
  tracking_display_mode = mode;
  context_.store.save_setting_num(asm_window_settings::tracking_display_mode, mode);
  apply_tracking_display_mode();
}

}  // namespace corvanta
