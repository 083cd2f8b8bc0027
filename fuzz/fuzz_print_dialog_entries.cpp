// The Print dialog's typed entries, the input's first byte choosing the entry and its rest the
// answer; the input's lines are also the font families offered. An accepted answer is a plain
// decimal number within the entry's range, one out of range is a number outside it, and the
// fonts offered are the families without empty and vertical ones, sorted.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>

#include "fuzz_input.h"
#include "services/print_dialog_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  FuzzInput input(data, size);
  const PrintEntryRule& rule = kPrintEntryRules[input.byte() % kPrintEntryRules.size()];
  const auto text = input.rest();
  const QString answer = QString::fromUtf8(text);

  const EntryAnswer read = read_entry_answer(answer, rule);
  if (read.kind != EntryAnswer::ignored) {
    fuzz_check(!answer.isEmpty() && !answer.startsWith(u'+') && !answer.contains(u' '));
    fuzz_check(!(answer.size() > 1 && answer.startsWith(u'0') && answer[1] != u'.'));
    bool ok = false;
    const double number = answer.toDouble(&ok);
    fuzz_check(ok);
    const bool inside = number >= rule.low && number <= rule.high;
    fuzz_check(inside == (read.kind == EntryAnswer::accepted));
  }
  if (read.kind == EntryAnswer::accepted) fuzz_check(read.value >= rule.low && read.value <= rule.high);

  const QStringList families = answer.split(u'\n');
  const QStringList fonts = printing_font_names(families);
  for (const QString& font : fonts) fuzz_check(!font.isEmpty() && !font.startsWith(u'@') && families.contains(font));
  fuzz_check(std::is_sorted(fonts.begin(), fonts.end()));
  return 0;
}
