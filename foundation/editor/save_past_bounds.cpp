/*
 * Turns the editor's own report of a passed bound into a Yes/No question whose answer decides the
 * save.
 */
#include "save_past_bounds.h"

#include "editor_control.h"
#include "foundation/windows/message_box.h"

namespace corvanta {

bool agree_to_save(const EditorControl& editor, DialogContext& dialogs) {
  const QString past = editor.saved_source_past_bounds();
  // An empty report short-circuits to true, so no dialog is shown.
  return past.isEmpty() ||
         ask_yes_default_no("The source " + past +
                                ", more than the program opens: saved so, it could not be opened here again." +
                                "\r\n\r\nSave it anyway?",
                            "", dialogs);
}

}  // namespace corvanta
