// The start of the process: one instance per user, the program and data folders, the one-time
// reset of the stored window layouts, the editor-component check, the splash picture and the
// start counter. The main window is created by the caller once start_program says to run; the
// settings the whole start writes reach the file together when the caller says it is over.
#pragma once

#include <QLockFile>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/settings_store.h"

namespace corvanta {

// Folders and counters that every part of the program reads after the start.
struct AppState {
  QString app_path;     // the program folder, ending in "/"
  QString data_folder;  // the per-user data folder (or the program folder), ending in "/"
  bool splash_enabled = true;
  int32_t app_start_count = 0;  // this start included ("App Start Counter")
};

AppState& app_state();

struct StartupOptions {
  QString program_folder;    // where the program and its example files are
  QString user_data_folder;  // the user's data folder, parent of "Quillmoor/<product>"
  QString lock_file;         // held until this instance's windows have closed; its folder is
                             // made for this user alone, and one that is not is refused
  int splash_ms = 1000;
  QString exit_lock_file;       // held until this process ends
  int ending_wait_ms = 10'000;  // how long a start waits for an instance that is ending
  QString socket_file = {};     // where a running instance answers: a lock whose owner cannot
                                // be read stops a start only while one does

  // The real locations: the program's folder, the user's data and runtime folders
  // (user_runtime_folder, where the socket goes too).
  static StartupOptions for_this_program();
};

// Says at once when the store's settings are not kept this session (before any theme is
// loaded), and from then on, once, when a write of them fails.
void tell_whether_settings_kept(SettingsStore& store);

// Deletes the stored window layouts while "Reset Windows Layout Settings Counter" is below 5,
// then sets it to 5; returns whether it deleted.
bool check_layout_reset();

// Shows the product picture for that long with the event loop running (user input held back).
void show_splash(int milliseconds);

// One instance per user: while one runs, a start ends at once. Once its windows have closed
// the instance lets a new start begin, and that start waits until the old process has ended
// (it may still be letting its windows and modules go), at most ending_wait_ms; so a start
// just after an exit runs, and never beside the old one.
class Startup {
 public:
  // lock_refused: the folder of the locks is not this user's alone (a message has said so).
  // terminated: a request to end came during the start (termination.h).
  enum class Outcome { run, already_running, editor_missing, lock_refused, terminated };

  // Runs the start-up; on run, the locks are held until windows_closed() and until this
  // object goes away, and the settings written are held back until started().
  Outcome start_program(const StartupOptions& options, AppState& state = app_state());
  // The start is over (the main window and the windows it opens at start are there): what it
  // wrote of the settings goes to the file, in one write rather than one a setting.
  void started() { start_writes_.reset(); }
  // The windows have closed and the process is ending: a new start may begin, and waits.
  void windows_closed() {
    started();
    instance_lock_.reset();
  }

 private:
  std::unique_ptr<QLockFile> instance_lock_;
  std::unique_ptr<QLockFile> exit_lock_;
  std::optional<SettingsBatch> start_writes_;
};

}  // namespace corvanta
