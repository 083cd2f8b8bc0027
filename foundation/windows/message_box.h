// The system's own message box: every error, warning and question, and the confirmations the
// user asked for. A message raised while another message box or input box is open is dropped.
#pragma once

#include <QString>
#include <cstdint>

#include "dialog_context.h"
#include "foundation/message_callback.h"

namespace corvanta {

// A message with the OK button and no picture.
inline constexpr int32_t kPlainMessage = 1;
// Added to a question's style: No (the second button) is the one Enter presses and the focus
// starts on.
inline constexpr int32_t kSecondButtonDefault = 256;

// Styles and results follow the usual numbering: style 0 OK with the OK picture, which is no
// icon, 3 Yes/No/Cancel (6 Yes, 7 No, 2 Cancel), 4 Yes/No (6 Yes, 7 No), 16 error, 48
// exclamation, 64 information; any other style, such as kPlainMessage, shows a plain OK box. An
// empty title shows the product name. Returns 0 at once, showing nothing, while another dialog
// is open or the program is ending on a termination request (termination.h).
int32_t my_msgbox(const QString& text, int32_t style, const QString& title, DialogContext& context = dialog_context());

// Asks a Yes/No question; true only for an explicit Yes. A question that could not be shown
// because another dialog is open counts as No, so nothing is deleted or overwritten unasked.
bool ask_yes(const QString& text, const QString& title, DialogContext& context = dialog_context());
// The same with No as the answer Enter gives, for a Yes that does harm.
bool ask_yes_default_no(const QString& text, const QString& title, DialogContext& context = dialog_context());

// The message box as the callback through which foundation code without windows shows a message.
ShowMessage message_box_callback(DialogContext& context = dialog_context());

}  // namespace corvanta
