// The main window's File commands: Clear Memory, Load Program, Reload, Load Another Program
// File, Save Memory, the recent files and the auto-start load.
#include <QCoreApplication>
#include <QFileInfo>

#include "assembler/settings_catalogue.h"
#include "codetools/settings_catalogue.h"
#include "debug_windows_link.h"
#include "debugging/settings_catalogue.h"
#include "foundation/file_helpers.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/dialog_context.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/window_manager.h"
#include "foundation/write_permission.h"
#include "main_window.h"
#include "memory_file_writer.h"
#include "option_entries.h"
#include "programfiles/file_bytes.h"
#include "programfiles/size_notice.h"
#include "run/settings_catalogue.h"
#include "services/settings_catalogue.h"
#include "settings_catalogue.h"

namespace corvanta {
namespace {

// Moves program files into the simulator's memory and writes the memory back out. Load, reload and
// a built program set the last folder and go through load_cleared, which clears the memory before
// loading; the auto start and the recent files use autostartload, which shares load_program but
// reports a refusal in its own way. load_program joins the last folder with a bare name, so the
// folder has to be set first. A program load or save that succeeds names its file through
// set_program_label, which also records it for the next start. menuload2_Click instead lays a
// second file over the memory at an offset.
QString folder_of(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/')) + 1); }
// Without a slash lastIndexOf gives -1, so the folder is empty and the name is the whole text. The
// slash stays with the folder: "C:/p/a.hex" splits into "C:/p/" and "a.hex", and joining the two
// gives the path again.
QString name_of(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }
SettingsStore& store() { return SettingsStore::instance(); }

// Notice styles of the loader's refusals when notices go to the message box.
int32_t failure_style(LoadFailure failure) {
  return failure == LoadFailure::too_large || failure == LoadFailure::empty ? 64 : 16;
}

// program_loading stays 1 exactly as long as a load runs, whichever way it ends.
class LoadingFlag {
 public:
  explicit LoadingFlag(int32_t& flag) : flag_(flag) { flag_ = 1; }
  ~LoadingFlag() { flag_ = 0; }
  // The destructor of a copy would clear the flag while the load still runs.
  LoadingFlag(const LoadingFlag&) = delete;
  LoadingFlag& operator=(const LoadingFlag&) = delete;

 private:
  int32_t& flag_;
};

}  // namespace

void MainWindow::connect_file_commands() {
  connect(menus_.menuclear, &QAction::triggered, this, &MainWindow::menuclear_Click);
  connect(menus_.menuload, &QAction::triggered, this, &MainWindow::menuload_Click);
  connect(menus_.menureload, &QAction::triggered, this, &MainWindow::reload_program);
  connect(menus_.menusave, &QAction::triggered, this, &MainWindow::menusave_Click);
  connect(menus_.menuload2, &QAction::triggered, this, &MainWindow::menuload2_Click);
  connect(program_label_, &ProgramLabel::reload_clicked, this, &MainWindow::reload_program);
  connect(program_label_, &ProgramLabel::location_clicked, this, &MainWindow::fix1_Click);
  // n is captured by value, as the loop variable is gone by the time of a click.
  for (int32_t n = 1; n <= RecentPrograms::count; ++n)
    connect(menus_.menurecent[n], &QAction::triggered, this, [this, n] { menurecent_Click(n); });
  connect(menus_.menurecentclear, &QAction::triggered, this, &MainWindow::menurecentclear_Click);
}

// Only the exact text "ON" selects the message box; the popup used otherwise does not show the
// style.
void MainWindow::notify(const QString& text, int32_t style) {
  if (dialog_context().show_confirmations == QStringLiteral("ON")) my_msgbox(text, style, product_caption());
  else showmessage(this, text);
}

void MainWindow::msg_stop_sim() { notify(QStringLiteral("Please stop the simulation first."), 64); }

// Keeps the folder in the context and the stored one equal. The folder has to end with its slash,
// because load_program puts the file name straight after it.
void MainWindow::set_last_path(const QString& folder) {
  context_.last_path = folder;
  store().save_setting(debugging_settings::last_path, folder);
}

void MainWindow::refresh_views_after_load() {
  if (tools_ && store().get_setting_num(run_settings::refresh_memory_editor) == 1) tools_->refresh_views();
}

// True tells the caller to return at once; the user has already been told why.
bool MainWindow::refused_during_run() {
  if (!context_.run.sim_running) return false;
  msg_stop_sim();
  return true;
}

// Besides the label this moves program_file, forgets an unopened program and stores the path as
// the auto-start file. An empty path, as clear_memory passes, empties all of these but leaves the
// recent list alone. A caller that wants to keep a name has to store it again afterwards.
void MainWindow::set_program_label(const QString& path) {
  program_label_->set_path(path);
  program_file = path;
  unopened_program.clear();
  store().save_setting(services_settings::auto_start_hex_file, path);
  if (!path.isEmpty()) {
    recent_.add(folder_of(path), name_of(path));
    recent_files_menu();
  }
}

void MainWindow::clear_memory() {
  if (QWidget* manager = window_registry().window(ToolWindow::breakpoints_manager)) manager->close();
  // The qualifier is needed to reach the free function, since the plain name would find this
  // member.
  corvanta::clear_memory(memory(), loader_);
  context_.machine_code_breakpoints.reset_breakpoint_list();
  set_program_label(QString());
  run_->clean();
  debug_link_->watch_lists().reset_watch_lists();
}

// Reports a refusal to the user. A rejected HEX file goes to the message box whatever the
// confirmation option says; other refusals follow notify.
void MainWindow::load_program_file(const QString& name) {
  LoadingFlag loading(program_loading);
  const std::optional<ProgramLoad> refused = load_program(name);
  if (!refused) return;
  const QString message = QString::fromStdString(refused->message);
  if (refused->failure == LoadFailure::hex_rejected) my_msgbox(message, 16, product_caption());
  else notify(message, failure_style(refused->failure));
}

// An empty result means success: a returned ProgramLoad is a refused one, handed back before the
// label or the views change, so that each caller can word its own message.
std::optional<ProgramLoad> MainWindow::load_program(const QString& name) {
  const QString path = context_.last_path + name;
  const ProgramLoad load = corvanta::load_program_file(path.toStdString(), memory(), loader_, hex_);
  if (load.failure != LoadFailure::none) return load;
  set_program_label(path);
  // Lets the window catch up with user input held back, so no click can start another command in
  // the middle of the load.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  refresh_views_after_load();
  run_->show_machine();
  notify(QString::fromStdString(load.message), 0);
  QString refusal = loadbasicstepbystep(path);
  WatchLists& watch = debug_link_->watch_lists();
  watch.discover_watch_variables(0);
  if (refusal.isEmpty()) refusal = QString::fromLocal8Bit(watch.listing_refusal);
  // Both read the one listing: its reason is said once.
  if (!refusal.isEmpty())
    my_msgbox(
        "The listing could not be read, so BASIC tracking and the watch variables found in it are off:\r\n" + refusal,
        48, product_caption());
  // An unreadable listing is not a refusal: the program is loaded, and only what depends on the
  // listing is off.
  return std::nullopt;
}

void MainWindow::load_built_program(const QString& path) {
  set_last_path(folder_of(path));
  load_cleared(name_of(path));
}

// The menus stay off through the clearing and the load, during which load_program processes
// events. A refusal is reported inside load_program_file and does not leave this method early, so
// the menus come back either way. The earlier program is already gone by then.
void MainWindow::load_cleared(const QString& name) {
  disable_main_menus();
  clear_memory();
  load_program_file(name);
  enable_main_menus();
}

void MainWindow::menuclear_Click() {
  if (refused_during_run()) return;
  disable_main_menus();
  clear_memory();
  enable_main_menus();
}

void MainWindow::menuload_Click() {
  if (refused_during_run()) return;
  const FileChoice choice =
      choose_file_(this, {QStringLiteral("Select Program File"), context_.last_path,
                          store().get_setting_num(codetools_settings::file_load_filter_index), false});
  // A cancelled dialog gives an empty path and leaves the folder and the filter as they were.
  if (choice.path.isEmpty()) return;
  set_last_path(folder_of(choice.path));
  const QString name = name_of(choice.path);
  store().save_setting_num(codetools_settings::file_load_filter_index,
                           filter_index_of_name(name.toStdString(), choice.filter_index));
  load_cleared(name);
}

void MainWindow::reload_program() {
  // Done before the run check, so the register editor is hidden even when the reload is refused.
  register_editor_->hide_register_editor();
  if (refused_during_run()) return;
  const QString path = program_label_->path();
  if (path.isEmpty()) {
    menuload_Click();
    return;
  }
  // Checked before load_cleared, which empties the memory first: a vanished file would otherwise
  // cost the user the program still loaded.
  if (existing_file_name(path).isEmpty()) {
    notify(QStringLiteral("The file does not exist any more."), 64);
    return;
  }
  set_last_path(folder_of(path));
  load_cleared(name_of(path));
}

// One click place serves two actions: with no program loaded, reload_program falls through to the
// file dialog; with one loaded, the memory is cleared.
void MainWindow::fix1_Click() {
  if (program_label_->path().isEmpty()) reload_program();
  else menuclear_Click();
}

void MainWindow::autostartload() {
  // Read before clear_memory, which empties this very setting through set_program_label; the local
  // copy is what allows the name to be restored below.
  const QString path = store().get_setting(services_settings::auto_start_hex_file);
  if (path.isEmpty()) return;
  // A path with nothing behind it is forgotten, so the next start does not try it again. The
  // memory is untouched, because this returns before it is cleared.
  if (nothing_at(path)) {
    store().save_setting(services_settings::auto_start_hex_file, QString());
    return;
  }
  set_last_path(folder_of(path));
  clear_memory();
  // Raised here because this path calls load_program directly and so bypasses load_program_file,
  // which raises it for the other loads.
  LoadingFlag loading(program_loading);
  const std::optional<ProgramLoad> refused = load_program(name_of(path));
  if (!refused) return;
  // A file that is there but did not load (a folder, a pipe, a file too large) stays named, as
  // the auto-start sources do, and the message names it: nobody chose it just now.
  store().save_setting(services_settings::auto_start_hex_file, path);
  // save_autostart_hex_file prefers this name to program_file, so the exit keeps the failed file
  // as the auto-start file too. The next set_program_label clears it.
  unopened_program = path;
  my_msgbox(QStringLiteral("The program file could not be loaded:\r\n") + path + QStringLiteral("\r\n") +
                QString::fromStdString(refused->message),
            16, product_caption());
}

// Adds a file to the memory without clearing it, so the label, breakpoints and watch lists stay
// with the main program. The memory is written only after the file, the offset and the fit have
// all been accepted.
void MainWindow::menuload2_Click() {
  if (program_label_->path().isEmpty()) {
    notify(QStringLiteral("The main program file must be loaded first."), 64);
    return;
  }
  // A run that already goes step by step needs no switch and keeps its state.
  if (context_.run.sim_running && context_.run.sim_rate != rate_step_by_step) {
    notify(QStringLiteral("The simulation will be now switched to the Step By Step mode."), 64);
    ekran();
    switch_to_step_by_step();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  const FileChoice choice =
      choose_file_(this, {QStringLiteral("Select Another Program File To Load"), context_.last_path,
                          store().get_setting_num(main_window_settings::another_filter_index), false});
  if (choice.path.isEmpty()) return;
  store().save_setting_num(main_window_settings::another_filter_index, choice.filter_index);
  const bool hex = is_intel_hex_name(choice.path.toStdString());
  std::string bytes;
  int32_t size = 0;
  int32_t first = 0;
  if (hex) {
    const IntelHexRead read = load_intel_hex(choice.path.toStdString(), hex_);
    // An end of 0 marks a refused file, with the reason in message.
    if (read.end == 0) {
      my_msgbox(QString::fromStdString(read.message), 16, product_caption());
      return;
    }
    // For HEX, size is the address just past the image, not a byte count. An image from 0x0100 to
    // 0x01FF has first 0x100 and size 0x200, so 0x100 bytes are copied. For OBJ, first stays 0 and
    // size is the length.
    size = read.end;
    first = hex_.hex_low_address;
  } else {
    InputFile file = read_input_file_head(choice.path.toStdString(), program_file_head_limit);
    if (!file.ok()) {
      notify(QString::fromStdString(program_file_failure(file)), 16);
      return;
    }
    if (file.bytes.empty()) {
      notify(QStringLiteral("The size of the selected file is zero."), 64);
      return;
    }
    bytes = std::move(file.bytes);
    size = static_cast<int32_t>(bytes.size());
  }
  const QString kind = hex ? QStringLiteral("HEX") : QStringLiteral("OBJ");
  const QString answer =
      my_input_box(QStringLiteral("Enter the offset address this %1 file loading [0000-FFFF]:").arg(kind),
                   product_caption(), QStringLiteral("0"));
  if (answer.isEmpty()) return;
  const int32_t offset = entered_address(answer);
  if (offset < 0) {
    notify(QStringLiteral("Operation aborted...\r\nWrong entry."), 16);
    return;
  }
  // Tests the last address written: offset 0xFF00 with size 0x100 ends at 0xFFFF and fits, while
  // size 0x101 ends at 0x10000 and is refused. Without this the copies below would run past the
  // 64K range.
  if (offset + size - 1 > 0xFFFF) {
    notify(QStringLiteral("Operation aborted...\r\nThe %1 file to be loaded could not fit 64K memory range.").arg(kind),
           16);
    return;
  }
  auto& cells = context_.machine.memory;
  // HEX bytes keep their own address plus the offset: with offset 0x1000, the byte for 0x0100
  // lands at 0x1100. The range from first up to size is copied whole, gaps in the file included.
  // OBJ bytes start at the offset itself.
  if (hex) std::copy(hex_.hex_image.begin() + first, hex_.hex_image.begin() + size, cells.begin() + offset + first);
  else std::copy(bytes.begin(), bytes.end(), cells.begin() + offset);
  refresh_views_after_load();
  notify(QString::fromStdString(bytes_loaded_notice(size)), 0);
}

void MainWindow::menusave_Click() {
  if (refused_during_run()) return;
  const int32_t top = memory_top(memory());
  if (top < 0) {
    notify(QStringLiteral("The memory is empty."), 64);
    return;
  }
  const FileChoice choice =
      choose_file_(this, {QStringLiteral("Save Memory As"), context_.last_path,
                          store().get_setting_num(codetools_settings::file_load_filter_index), true});
  if (choice.path.isEmpty()) return;
  // Only the folder in the context changes here, for the write test; the stored one follows once
  // that test and the name check have passed.
  context_.last_path = folder_of(choice.path);
  const ProgramFolders folders{context_.last_path,
                               store().get_setting(assembler_settings::last_path_2, context_.last_path)};
  if (!test_write_last_path(
          folders, [](const QString& text, int32_t style, const QString& title) { my_msgbox(text, style, title); }))
    return;
  const QString chosen = name_of(choice.path);
  // Catches a bare extension such as ".hex".
  if (chosen.startsWith(QLatin1Char('.'))) {
    notify(QStringLiteral("Bad filename."), 64);
    return;
  }
  store().save_setting(debugging_settings::last_path, context_.last_path);
  const int32_t filter_index = filter_index_of_name(chosen.toStdString(), choice.filter_index);
  store().save_setting_num(codetools_settings::file_load_filter_index, filter_index);
  // The target settles both the final name and the format, so the overwrite question below asks
  // about the path that is really written.
  const SaveTarget target = save_memory_target(chosen.toStdString(), filter_index);
  const QString path = context_.last_path + QString::fromStdString(target.name);
  if (!existing_file_name(path).isEmpty() &&
      !ask_yes(QStringLiteral("Do you want to overwrite existing file %1?").arg(path), product_caption()))
    return;
  disable_main_menus();
  const std::string bytes = target.hex ? intel_hex_file_text(memory(), top) : object_file_bytes(memory(), top);
  // An empty text means success. The saved file then becomes the current program for reload, the
  // recent list and the next start; after a failure the label and program_size stay as they were.
  if (const QString failure = write_file_atomically(path, QByteArray::fromStdString(bytes)); failure.isEmpty()) {
    set_program_label(path);
    // top is the last address saved and counting starts at 0, so a top of 0x01FF makes 512 bytes.
    loader_.program_size = top + 1;
    notify(QString::fromStdString(bytes_saved_notice(loader_.program_size)), 0);
  } else {
    my_msgbox(failure, 16, product_caption());
  }
  enable_main_menus();
}

void MainWindow::recent_files_menu() {
  const bool shown = recent_.show_recent() == 1;
  menus_.menurecentseparator->setVisible(shown);
  menus_.menurecentclear->setVisible(shown);
  for (int32_t n = 1; n <= RecentPrograms::count; ++n) {
    QAction* item = menus_.menurecent[n];
    const bool used = shown && !recent_.entry(n).isEmpty();
    // Undoes the disabled state that the "<empty>" placeholder below may have left on the first
    // item.
    item->setEnabled(true);
    item->setVisible(used);
    if (used) item->setText(recent_.menu_caption(n));
  }
  // Nothing was shown in the first place, because the list is empty or switched off, so that item
  // becomes the placeholder.
  if (!menus_.menurecent[1]->isVisible()) {
    menus_.menurecent[1]->setText(QStringLiteral("<empty>"));
    menus_.menurecent[1]->setEnabled(false);
    menus_.menurecent[1]->setVisible(true);
  }
}

void MainWindow::menurecent_Click(int32_t n) {
  if (refused_during_run()) return;
  const QString path = recent_.entry(n);
  if (!existing_file_name(path).isEmpty()) {
    // autostartload takes its path from this setting, so choosing a recent file also makes it the
    // program for the next start.
    store().save_setting(services_settings::auto_start_hex_file, path);
    autostartload();
    return;
  }
  my_msgbox(QStringLiteral("The file with the path:\r\n%1\r\ncould not be found...").arg(path), 64, product_caption());
  recent_.load();
  recent_files_menu();
}

void MainWindow::menurecentclear_Click() {
  recent_.clear();
  recent_files_menu();
}

void MainWindow::menushowrecent_Click() {
  recent_.toggle_shown();
  // The mark is taken from the list's own state after the change, so it agrees with what
  // recent_files_menu shows.
  menus_.options.show_recent->setChecked(recent_.show_recent() == 1);
  recent_files_menu();
}

}  // namespace corvanta
