/*
 * Completes a PDF file name and holds the single PrintContext, created on first use and handed out
 * by reference.
 */
#include "print_context.h"

namespace corvanta {

QString pdf_file_name(const QString& chosen) {
  if (chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) return chosen;
  return chosen + QStringLiteral(".pdf");
}

PrintContext& print_context() {
  static PrintContext context;
  return context;
}

}  // namespace corvanta
