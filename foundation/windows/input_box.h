// The system's only way to ask for a typed value.
#pragma once

#include <QString>

#include "dialog_context.h"

namespace corvanta {

// Shows the prompt and returns the typed text; "" with input_cancelled set after Cancel. An
// empty title shows the product name. While another dialog is open it shows a notice in the
// info popup and returns "" at once, leaving input_cancelled as it was. While the program is
// ending on a termination request (termination.h) it shows nothing and returns "" as cancelled.
QString my_input_box(const QString& prompt, const QString& title, const QString& default_text,
                     DialogContext& context = dialog_context());

}  // namespace corvanta
