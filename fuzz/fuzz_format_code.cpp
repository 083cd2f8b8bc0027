// Format Code on the input's text (lines cut at CR LF, formatted one at a time as the editor does),
// its twelve options from the first bytes, each within the 0..1000 its stored setting allows.
// The text keeps its lines, every line keeps
// its characters apart from blanks and tabs, a colon added to a label and the blank after a comma,
// and formatting the formatted text again changes nothing.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string_view>

#include "asmwindows/format_code.h"
#include "fuzz_input.h"

namespace {

using namespace corvanta;

// The line without its blanks, tabs and colons.
QString kept_characters(QString line) {
  line.remove(u' ').remove(u'\t').remove(u':');
  return line;
}

// Each line formatted on its own, joined again.
QString formatted_lines(const QString& text, const FormatOptions& options) {
  QStringList lines = text.split(QStringLiteral("\r\n"));
  for (QString& line : lines) line = format_asm_line(line, options);
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  FormatOptions options{};
  for (int32_t& option : options) option = input.word() % 1001;
  const std::string_view bytes = input.rest();
  const QString text = QString::fromUtf8(bytes);
  const QString formatted = formatted_lines(text, options);
  const QStringList before = text.split(QStringLiteral("\r\n"));
  const QStringList after = formatted.split(QStringLiteral("\r\n"));
  if (text.isEmpty()) {
    fuzz_check(formatted.isEmpty());
    return 0;
  }
  fuzz_check(after.size() == before.size());
  for (qsizetype i = 0; i < before.size(); ++i) fuzz_check(kept_characters(after[i]) == kept_characters(before[i]));
  fuzz_check(formatted_lines(formatted, options) == formatted);
  return 0;
}
