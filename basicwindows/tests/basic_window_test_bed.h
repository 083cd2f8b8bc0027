// The test bed of the BASIC Compiler window: quick compiles (no one-time notice, no progress
// pauses, no HEX file) and windows opened on a source written to the temporary folder.
#pragma once

#include "asmwindows/tests/editor_window_test_bed.h"
#include "asmwindows/tests/test_files.h"
#include "basicwindows/basic_compiler_window.h"
#include "basicwindows/basic_window_context.h"
#include "foundation/settings_store.h"

namespace corvanta {

class BasicWindowTestBed : public EditorWindowTestBed<BasicCompilerWindow, BasicWindowContext> {
 protected:
  void reset_basic_bed() {
    reset_bed();
    settings_.store().save_setting_num("Help To Improve Message", 1);
    settings_.store().save_setting_num("Show Compile Progress", 0);
    settings_.store().save_setting("Generate HEX File Also", "OFF");
  }

  // A window holding the named source, saved in the temporary folder.
  BasicCompilerWindow* window_with(const QByteArray& source, const QString& name = "prog.bas") {
    write_file(path(name), source);
    settings_.store().save_setting("Auto Start Bas File", path(name));
    return open_window();
  }
};

}  // namespace corvanta
