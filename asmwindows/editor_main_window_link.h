// What the assembler and BASIC windows ask of the main window: its run state and rate, its
// run commands, and loading an assembled program. The main window implements it; tests give
// a stand-in.
#pragma once

#include <QString>
#include <cstdint>

namespace corvanta {

class EditorMainWindowLink {
 public:
  virtual ~EditorMainWindowLink() = default;
  virtual bool sim_running() const = 0;
  virtual int32_t sim_rate() const = 0;  // 1 = Step By Step
  virtual void menustart_Click() = 0;
  virtual void menustop_Click() = 0;
  virtual void menustep_Click() = 0;
  // Rates 4 Fast, 5 Extremely Fast, 6 Ultimate.
  virtual void select_rate(int32_t rate) = 0;
  // "Please stop the simulation first."
  virtual void msg_stop_sim() = 0;
  // With the main window's menus locked: clears the memory and loads the object file, which
  // makes its folder the program folder.
  virtual void load_assembled_program(const QString& obj_path) = 0;
  virtual bool program_loading() const = 0;
  // Full path of the loaded program; "" when none.
  virtual QString program_file() const = 0;
  virtual bool main_window_closing() const = 0;
  // End address + 1 of the loaded program image; 0 = none.
  virtual int32_t program_size() const = 0;
  // The simulated clock in MHz, which compiled listings name.
  virtual float clock_mhz() const = 0;
};

}  // namespace corvanta
