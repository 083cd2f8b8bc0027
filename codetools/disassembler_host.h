// What the Disassembler window asks of the simulator's main window: the program it has loaded
// (for auto load), the program folder its file dialogs share and the two switches every
// disassembly follows. The main window implements it; tests give a stand-in.
#pragma once

#include <QString>

namespace corvanta {

class DisassemblerHost {
 public:
  virtual ~DisassemblerHost() = default;
  // Full path of the program loaded in the simulator; "" when none.
  virtual QString program_file() const = 0;
  // The folder of the file dialogs, ending in "/"; setting it saves "Last Path".
  virtual QString last_path() const = 0;
  virtual void set_last_path(const QString& folder) = 0;
  // The folder of the next file dialog, "Last Path" left as it was: a save refused for its name
  // still starts the next dialog where the user went.
  virtual void set_last_path_unsaved(const QString& folder) = 0;
  // "Enable Unofficial Instructions" and "Display Relative Branch Hex Argument".
  virtual bool unofficial_instructions() const = 0;
  virtual bool relative_branch_hex() const = 0;
};

}  // namespace corvanta
