/*
 * Chooses how a notice reaches the user and keeps the one popup window that showmessage makes or
 * refreshes. show_info and show_note differ in the style they hand to notify, which picks the
 * message box or the popup.
 */
#include "info_popup.h"

#include <QPointer>

#include "foundation/product_caption.h"
#include "info_popup_window.h"
#include "message_box.h"

namespace corvanta {

namespace {

// The window deletes itself on closing; the QPointer then turns null and the next notice makes a
// new one.
QPointer<InfoPopupWindow>& popup() {
  static QPointer<InfoPopupWindow> instance;
  return instance;
}

void notify(QWidget* owner, const QString& text, int32_t style, DialogContext& context, PopupFocus focus) {
  if (context.show_confirmations == QStringLiteral("ON")) my_msgbox(text, style, product_caption(), context);
  else showmessage(owner, text, context, focus);
}

}  // namespace

void showmessage(QWidget* owner, const QString& text, DialogContext& context, PopupFocus focus) {
  // A popup that already exists keeps the context it was made with.
  if (!popup()) popup() = new InfoPopupWindow(context);
  popup()->showmessage(owner, text, focus);
}

void show_info(QWidget* owner, const QString& text, DialogContext& context, PopupFocus focus) {
  notify(owner, text, 64, context, focus);
}

void show_note(QWidget* owner, const QString& text, DialogContext& context) {
  notify(owner, text, 0, context, PopupFocus::to_owner);
}

InfoPopupWindow* info_popup() { return popup(); }

}  // namespace corvanta
