/*
 * Asks the user for a text in a modal window and returns it; prompt, default and answer travel
 * through the context.
 */
#include "input_box.h"

#include "busy_guard.h"
#include "dialog_text.h"
#include "info_popup.h"
#include "input_box_window.h"
#include "requests_before_box.h"
#include "termination.h"
#include "window_manager.h"

namespace corvanta {

QString my_input_box(const QString& prompt, const QString& title, const QString& default_text, DialogContext& context) {
  // A request made while dialog_busy is 1 gets a notice and an empty string, and leaves
  // input_cancelled as it was.
  if (context.dialog_busy == 1) {
    showmessage(window_registry().main_window, QStringLiteral("Please inform Quillmoor about this situation..."),
                context);
    return QString();
  }
  const auto cancelled_for_termination = [&context] {
    if (dialogs_held_for_termination()) context.input_cancelled = true;
    return dialogs_held_for_termination();
  };
  if (cancelled_for_termination()) return QString();
  // Made first, so that the closes it keeps are carried out once the box is done with.
  RequestsBeforeBox requests;
  BusyGuard busy(context);
  requests.let_in();
  // Asked again, since the hold may have begun while requests were let in.
  if (cancelled_for_termination()) return QString();
  InputBoxWindow window(context);
  context.dialog_text = prompt;
  context.dialog_value = default_text;
  window.setWindowTitle(dialog_title(title));
  // Comes after the prompt and default are in the context. The default stays the result unless
  // dialog_value is changed before exec returns.
  window.prepare_display();
  window.exec();
  return context.dialog_value;
}

}  // namespace corvanta
