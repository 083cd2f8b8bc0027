// What both source editing windows (the assembler window, the BASIC Compiler window) share with
// the rest of the program: the settings store, the program folders, the dialogs' context, an
// assembler with its host, and the link to the simulator. Each window's context adds its own.
#pragma once

#include "assembler/assembler.h"
#include "foundation/windows/dialog_context.h"
#include "foundation/write_permission.h"
#include "store_assembler_host.h"

namespace corvanta {

class SettingsStore;
class EditorMainWindowLink;

struct EditorWindowContext {
  EditorWindowContext(SettingsStore& store, ProgramFolders& folders, DialogContext& dialogs = dialog_context())
      : store(store), folders(folders), dialogs(dialogs), assembler_host(store, dialogs) {}

  SettingsStore& store;
  ProgramFolders& folders;
  DialogContext& dialogs;
  StoreAssemblerHost assembler_host;
  Assembler assembler{assembler_host};
  EditorMainWindowLink* simulator = nullptr;
};

}  // namespace corvanta
