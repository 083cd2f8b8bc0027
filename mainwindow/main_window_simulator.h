// What the editing windows ask of the simulator, answered by the main window: run state and
// rate, run commands, loading a built program and the size and clock of what is loaded.
#pragma once

#include "asmwindows/editor_main_window_link.h"
#include "foundation/write_permission.h"

namespace corvanta {

class MainWindow;

class MainWindowSimulator : public EditorMainWindowLink {
 public:
  // folders: the program folders the editing windows share; a load moves its last_path.
  MainWindowSimulator(MainWindow& main_window, ProgramFolders& folders)
      : main_window_(main_window), folders_(folders) {}

  bool sim_running() const override;
  int32_t sim_rate() const override;
  void menustart_Click() override;
  void menustop_Click() override;
  void menustep_Click() override;
  void select_rate(int32_t rate) override;
  void msg_stop_sim() override;
  void load_assembled_program(const QString& obj_path) override;
  bool program_loading() const override;
  QString program_file() const override;
  bool main_window_closing() const override;
  int32_t program_size() const override;
  float clock_mhz() const override;

 protected:
  MainWindow& main_window_;
  ProgramFolders& folders_;
};

}  // namespace corvanta
