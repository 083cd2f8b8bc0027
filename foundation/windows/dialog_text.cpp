#include "dialog_text.h"

#include "foundation/identity.h"

namespace corvanta {

QString display_text(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

QString dialog_title(const QString& title) { return title.isEmpty() ? QString::fromStdString(product_name) : title; }

}  // namespace corvanta
