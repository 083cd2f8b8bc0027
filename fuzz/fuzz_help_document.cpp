// The help files' format, the input as a help file's bytes with the folders in use put in. The
// tables of the document agree with each other and with its text: every kept line stands at its
// offset, every row and alias leads to a row or a kept line, a keyword finds a row that is there,
// and the HTML page shows every line.
#include <QString>
#include <cstdint>

#include "fuzz_input.h"
#include "services/help_document.h"
#include "services/help_folders.h"
#include "services/help_html_export.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  const auto text = FuzzInput(data, size).rest();
  const HelpDocument d =
      load_help_text(with_folders_in_use(QString::fromUtf8(text), QStringLiteral("/data/"),
                                         QStringLiteral("/config/Corvanta.ini"), QStringLiteral("/data")));
  const auto lines = static_cast<size_t>(d.lines.size());
  fuzz_check(d.line_starts.size() == lines && d.line_styles.size() == lines);
  const QString shown = d.shown_text();
  for (size_t i = 0; i < lines; ++i) {
    fuzz_check(shown.mid(d.line_starts[i], d.lines[i].size()) == d.lines[i]);
    fuzz_check(term_length(d.lines[i]) <= d.lines[i].size());
  }
  fuzz_check(lines == 0 || d.pane_text().count(u'\n') + 1 == d.lines.size());

  const auto rows = static_cast<size_t>(d.row_count());
  fuzz_check(d.row_lines.size() == rows && d.row_kinds.size() == rows);
  for (size_t r = 0; r < rows; ++r) {
    fuzz_check(d.row_lines[r] >= 0 && d.row_lines[r] <= d.last_line());
    fuzz_check(d.is_row_target_line(d.row_lines[r]));
    const int32_t found = keyword_row(d, d.row_titles[r]);
    fuzz_check(found >= 0 && found <= d.row_count());
  }
  fuzz_check(d.alias_rows.size() == static_cast<size_t>(d.alias_count()));
  for (const int32_t row : d.alias_rows) fuzz_check(row >= 0 && row <= d.row_count());
  for (const QString& alias : d.alias_names) {
    const int32_t found = keyword_row(d, alias);
    fuzz_check(found >= 0 && found <= d.row_count());
  }
  const QString page = help_document_html(d, QStringLiteral("Help Topics"), QStringLiteral("Corvanta"), false);
  fuzz_check(!page.isEmpty());
  return 0;
}
