#include "input_box.h"

#include "busy_guard.h"
#include "dialog_text.h"
#include "info_popup.h"
#include "input_box_window.h"
#include "termination.h"
#include "window_manager.h"

namespace corvanta {

QString my_input_box(const QString& prompt, const QString& title, const QString& default_text, DialogContext& context) {
  if (context.dialog_busy == 1) {
    showmessage(window_registry().main_window, QStringLiteral("Please inform Quillmoor about this situation..."),
                context);
    return QString();
  }
  if (dialogs_held_for_termination()) {
    context.input_cancelled = true;
    return QString();
  }
  BusyGuard busy(context);
  InputBoxWindow window(context);
  context.dialog_text = prompt;
  context.dialog_value = default_text;
  window.setWindowTitle(dialog_title(title));
  window.prepare_display();
  window.exec();
  return context.dialog_value;
}

}  // namespace corvanta
