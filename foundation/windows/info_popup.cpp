#include "info_popup.h"

#include <QPointer>

#include "form03_info_popup.h"
#include "foundation/product_caption.h"
#include "message_box.h"

namespace corvanta {

namespace {

QPointer<Form03>& popup() {
  static QPointer<Form03> instance;
  return instance;
}

void notify(QWidget* owner, const QString& text, int32_t style, DialogContext& context) {
  if (context.show_confirmations == QStringLiteral("ON")) my_msgbox(text, style, product_caption(), context);
  else showmessage(owner, text, context);
}

}  // namespace

void showmessage(QWidget* owner, const QString& text, DialogContext& context) {
  if (!popup()) popup() = new Form03(context);
  popup()->showmessage(owner, text);
}

void show_info(QWidget* owner, const QString& text, DialogContext& context) { notify(owner, text, 64, context); }

void show_note(QWidget* owner, const QString& text, DialogContext& context) { notify(owner, text, 0, context); }

Form03* info_popup() { return popup(); }

}  // namespace corvanta
