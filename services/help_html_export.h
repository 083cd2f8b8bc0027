// The HTML page of a help document, as the help viewer puts it on the clipboard: a contents
// list linking to anchors at the rows' target lines, then every line in its style's colour.
// Titles and lines have &, < and > escaped; the page declares UTF-8.
#pragma once

#include <QString>

#include "help_document.h"

namespace corvanta {

// caption: the viewer's caption; body_only leaves out the page frame (html, head, table).
QString help_document_html(const HelpDocument& document, const QString& caption, const QString& product_name,
                           bool body_only);

}  // namespace corvanta
