/*
 * Passes each call of the run on to the registered links in the order they were added, and folds
 * their answers into one. Notifications go to every link; yes/no questions about windows and
 * breakpoints are or-ed with every link still asked, while the idle questions are and-ed and stop
 * at the first no. Requests for a state or a watch succeed only when a single busy link can give
 * one. All methods work on the same list, which add fills.
 */
#include "tool_windows_fanout.h"

namespace corvanta {
namespace {

// What the one link that is not idle between instructions answers, while every other link is.
template <typename Answer>
Answer* only_busy_link(const std::vector<ToolWindows*>& links, Answer* (ToolWindows::*ask)()) {
  // Stays nullptr when every link is idle, so the caller learns of no one to serve even if an idle
  // link could have answered.
  Answer* served = nullptr;
  for (ToolWindows* link : links) {
    // Idle links are passed over without being asked; their answer would not matter.
    if (link->idle_between_instructions()) continue;
    Answer* answer = (link->*ask)();
    // Gives up on a busy link without an answer, and on a second busy link even if it has one:
    // with links idle, busy, busy, the third ends the search, since serving one would leave the
    // other's steps unserved.
    if (!answer || served) return nullptr;
    served = answer;
  }
  return served;
}

}  // namespace

void ToolWindowsFanout::add(ToolWindows* link) {
  // Keeps the bare pointer, so the link must stay alive while the fanout is used. Leaving out null
  // here is what lets every loop below call through the pointers unchecked. A link added twice is
  // called twice.
  if (link) links_.push_back(link);
}

void ToolWindowsFanout::run_started(uint16_t pc) {
  for (ToolWindows* link : links_) link->run_started(pc);
}
void ToolWindowsFanout::run_stopped() {
  for (ToolWindows* link : links_) link->run_stopped();
}
void ToolWindowsFanout::loop_ended() {
  for (ToolWindows* link : links_) link->loop_ended();
}
void ToolWindowsFanout::modules_init() {
  for (ToolWindows* link : links_) link->modules_init();
}
void ToolWindowsFanout::modules_refresh() {
  for (ToolWindows* link : links_) link->modules_refresh();
}
void ToolWindowsFanout::modules_term() {
  for (ToolWindows* link : links_) link->modules_term();
}
void ToolWindowsFanout::refresh_views() {
  for (ToolWindows* link : links_) link->refresh_views();
}
void ToolWindowsFanout::refreshwatch() {
  for (ToolWindows* link : links_) link->refreshwatch();
}
void ToolWindowsFanout::watchvariableswriteaccess() {
  for (ToolWindows* link : links_) link->watchvariableswriteaccess();
}
void ToolWindowsFanout::reset_watch_history() {
  for (ToolWindows* link : links_) link->reset_watch_history();
}
bool ToolWindowsFanout::log_viewer_open() const {
  bool open = false;
  // The call stands left of the "or", so each link is asked even after a yes; the other or-ed
  // questions keep this order too.
  for (const ToolWindows* link : links_) open = link->log_viewer_open() || open;
  return open;
}
bool ToolWindowsFanout::log_viewer_takes_rows() const {
  bool takes = false;
  for (const ToolWindows* link : links_) takes = link->log_viewer_takes_rows() || takes;
  return takes;
}
void ToolWindowsFanout::logadd(const std::string& row) {
  for (ToolWindows* link : links_) link->logadd(row);
}
void ToolWindowsFanout::logclean() {
  for (ToolWindows* link : links_) link->logclean();
}
void ToolWindowsFanout::show_log_file(const QString& path) {
  for (ToolWindows* link : links_) link->show_log_file(path);
}
bool ToolWindowsFanout::basic_window_open() const {
  bool open = false;
  for (const ToolWindows* link : links_) open = link->basic_window_open() || open;
  return open;
}
void ToolWindowsFanout::markline(uint16_t pc) {
  for (ToolWindows* link : links_) link->markline(pc);
}
void ToolWindowsFanout::basic_tracking_changed() {
  for (ToolWindows* link : links_) link->basic_tracking_changed();
}
void ToolWindowsFanout::assembler_marks(uint16_t executed, uint16_t next) {
  for (ToolWindows* link : links_) link->assembler_marks(executed, next);
}
const uint8_t* ToolWindowsFanout::assembler_mark_slots() const {
  // The first link with a table wins and later ones are not asked, as tables of slots cannot be
  // or-ed like the yes/no answers.
  for (const ToolWindows* link : links_)
    if (const uint8_t* table = link->assembler_mark_slots()) return table;
  return nullptr;
}
void ToolWindowsFanout::assembler_batch_marks(const TrackedRun& run, uint16_t next) {
  for (ToolWindows* link : links_) link->assembler_batch_marks(run, next);
}
bool ToolWindowsFanout::editor_breakpoint_hit(uint16_t pc) {
  bool hit = false;
  // The order matters most here: the call also removes an earlier hit mark and sets a new one, so
  // a link skipped after another's yes would keep a stale mark.
  for (ToolWindows* link : links_) hit = link->editor_breakpoint_hit(pc) || hit;
  return hit;
}
void ToolWindowsFanout::editor_breakpoint_addresses(std::vector<uint16_t>& addresses) const {
  // Every link appends to the same vector; nothing is sorted and repeated addresses stay.
  for (const ToolWindows* link : links_) link->editor_breakpoint_addresses(addresses);
}
void ToolWindowsFanout::zx_services() {
  for (ToolWindows* link : links_) link->zx_services();
}
void ToolWindowsFanout::open_window(ToolWindow window) {
  for (ToolWindows* link : links_) link->open_window(window);
}
// One busy link is enough for false, and stopping there is harmless because the question is const
// and only asks. With no links the answer is true.
bool ToolWindowsFanout::idle_between_instructions() const {
  for (const ToolWindows* link : links_)
    if (!link->idle_between_instructions()) return false;
  return true;
}
// A link passes if it is wholly idle or wants nothing beyond these two services, so true also
// comes back when nobody wants them.
bool ToolWindowsFanout::zx_and_modules_only_between_instructions() const {
  for (const ToolWindows* link : links_)
    if (!link->idle_between_instructions() && !link->zx_and_modules_only_between_instructions()) return false;
  return true;
}

ToolWindows* ToolWindowsFanout::zx_and_modules_link() {
  // Returns what the link names as its server, which need not be the link itself.
  for (ToolWindows* link : links_)
    if (ToolWindows* served = link->zx_and_modules_link()) return served;
  return nullptr;
}

ZxState* ToolWindowsFanout::zx_only_between_instructions() {
  return only_busy_link(links_, &ToolWindows::zx_only_between_instructions);
}

StepWatch* ToolWindowsFanout::step_watch() { return only_busy_link(links_, &ToolWindows::step_watch); }

void ToolWindowsFanout::zx_actions(const ZxActions& actions) {
  for (ToolWindows* link : links_) link->zx_actions(actions);
}

// A link that does not override this answers with idle_between_instructions, so it must be wholly
// idle to pass.
bool ToolWindowsFanout::idle_apart_from_tracking_marks() const {
  for (const ToolWindows* link : links_)
    if (!link->idle_apart_from_tracking_marks()) return false;
  return true;
}

}  // namespace corvanta
