/*
 * Prepares text for dialogs: line breaks become single LFs, and an empty title gets a fallback.
 */
#include "dialog_text.h"

#include "foundation/product_caption.h"

namespace corvanta {

QString display_text(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

QString dialog_title(const QString& title) { return title.isEmpty() ? product_caption() : title; }

}  // namespace corvanta
