// What the foundation dialogs share with their callers: the inputs a caller sets before a dialog
// is shown, the results it reads afterwards, and the busy flag that keeps a second dialog from
// opening while one is up. One process-wide context serves the program; tests build their own.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace corvanta {

struct DialogContext {
  int32_t dialog_busy = 0;    // 1 while a message box or an input box is shown
  QString dialog_text;        // the message or the prompt
  QString dialog_value;       // input box: the default text in, the typed text out
  int32_t msgbox_style = 0;   // 0 OK, 3 Yes/No/Cancel, 4 Yes/No, 16 error, 48 exclamation, 64 information
  int32_t msgbox_result = 0;  // 1 OK, 2 Cancel, 6 Yes, 7 No; 0 when the box was not shown
  bool input_cancelled = false;

  // While the BASIC compiler runs, messages carry placeholders of its string literals; the
  // compiler installs the function that puts the literals back.
  bool compiling_flag = false;
  std::function<QString(const QString&)> restore_literals;

  // "ON" sends notices to the message box instead of the info popup (exact comparison).
  QString show_confirmations;
  int32_t info_popup_open = 0;  // 1 while the info popup is shown
};

DialogContext& dialog_context();

}  // namespace corvanta
