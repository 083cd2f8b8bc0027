// Notices that do not interrupt: a small self-closing popup under (or inside) the window that
// raised them, or the message box when the user set "Show Confirmations" to "ON".
#pragma once

#include <QString>
#include <QWidget>

#include "dialog_context.h"
#include "info_popup_window.h"

namespace corvanta {

// Shows or refreshes the popup for owner (nullptr: the screen); the countdown starts again.
void showmessage(QWidget* owner, const QString& text, DialogContext& context = dialog_context(),
                 PopupFocus focus = PopupFocus::to_owner);

// The popup, or the message box with the information icon when show_confirmations is "ON".
void show_info(QWidget* owner, const QString& text, DialogContext& context = dialog_context(),
               PopupFocus focus = PopupFocus::to_owner);
// As show_info, but the message box shows the OK picture.
void show_note(QWidget* owner, const QString& text, DialogContext& context = dialog_context());

// The popup while it is shown, else nullptr.
InfoPopupWindow* info_popup();

}  // namespace corvanta
