// The start of the process: one instance per user, the program and data folders, the one-time
// reset of the stored window layouts, the editor-component check, the splash picture and the
// start counter. The main window is created by the caller once start_program says to run.
#pragma once

#include <QLockFile>
#include <QString>
#include <cstdint>
#include <memory>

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
  QString lock_file;         // held while this instance runs
  int splash_ms = 1000;

  // The real locations: the program's folder, the user's data and runtime folders.
  static StartupOptions for_this_program();
};

// Deletes the stored window layouts while "Reset Windows Layout Settings Counter" is below 5,
// then sets it to 5; returns whether it deleted.
bool check_layout_reset();

// Shows the product picture for that long with the event loop running (user input held back).
void show_splash(int milliseconds);

class Startup {
 public:
  enum class Outcome { run, already_running, editor_missing };

  // Runs the start-up; on run, the instance lock is held until this object goes away.
  Outcome start_program(const StartupOptions& options, AppState& state = app_state());

 private:
  std::unique_ptr<QLockFile> instance_lock_;
};

}  // namespace corvanta
