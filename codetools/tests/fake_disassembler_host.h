// A stand-in for the simulator's main window behind the disassembler's windows: a program path
// for auto load, the shared program folder and the disassembly switches.
#pragma once

#include "codetools/disassembler_host.h"

namespace corvanta {

class FakeDisassemblerHost : public DisassemblerHost {
 public:
  QString program;
  QString folder;
  QString saved_folder;  // what "Last Path" would hold
  bool unofficial = false;
  bool branch_hex = false;
  QString program_file() const override { return program; }
  QString last_path() const override { return folder; }
  void set_last_path(const QString& path) override { folder = saved_folder = path; }
  void set_last_path_unsaved(const QString& path) override { folder = path; }
  bool unofficial_instructions() const override { return unofficial; }
  bool relative_branch_hex() const override { return branch_hex; }
};

}  // namespace corvanta
