#include "message_box.h"

#include "busy_guard.h"
#include "dialog_text.h"
#include "foundation/settings_store.h"
#include "message_box_window.h"
#include "requests_before_box.h"
#include "termination.h"

namespace corvanta {

int32_t my_msgbox(const QString& text, int32_t style, const QString& title, DialogContext& context) {
  if (context.dialog_busy == 1 || dialogs_held_for_termination()) return 0;
  // Made first, so that the closes it keeps are carried out once the box is done with.
  RequestsBeforeBox requests;
  BusyGuard busy(context);
  requests.let_in();
  if (dialogs_held_for_termination()) return 0;
  MessageBoxWindow window(context);
  QString message = text;
  if (context.compiling_flag && context.restore_literals) message = context.restore_literals(text);
  context.dialog_text = message;
  context.msgbox_style = style & ~kSecondButtonDefault;
  window.setWindowTitle(dialog_title(title));
  window.prepare_display();
  if (style & kSecondButtonDefault) window.make_second_button_default();
  // The user may change the settings file by hand while the message waits.
  const SettingsBatchPause settings_written;
  window.exec();
  return context.msgbox_result;
}

bool ask_yes(const QString& text, const QString& title, DialogContext& context) {
  return my_msgbox(text, 4, title, context) == 6;
}

bool ask_yes_default_no(const QString& text, const QString& title, DialogContext& context) {
  return my_msgbox(text, 4 + kSecondButtonDefault, title, context) == 6;
}

ShowMessage message_box_callback(DialogContext& context) {
  return
      [&context](const QString& text, int32_t style, const QString& title) { my_msgbox(text, style, title, context); };
}

}  // namespace corvanta
