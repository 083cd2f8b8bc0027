/*
 * Finds an entry's rule, sorts a typed answer into ignored, out of range or accepted, and filters
 * and sorts font names.
 */
#include "print_dialog_entries.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace corvanta {

const PrintEntryRule& print_entry_rule(PrintEntry entry) {
  // Dereferenced without a check for the end, so each PrintEntry value must have its row in
  // kPrintEntryRules.
  return *std::find_if(kPrintEntryRules.begin(), kPrintEntryRules.end(),
                       [entry](const PrintEntryRule& rule) { return rule.entry == entry; });
}

EntryAnswer read_entry_answer(const QString& answer, const PrintEntryRule& rule) {
  if (answer.isEmpty()) return {EntryAnswer::ignored};
  bool ok = false;
  const double number = QLocale::c().toDouble(answer, &ok);
  // The answer must be the number's own shortest text: "07", "7 " and "+7" are not.
  if (!ok || QString::number(number, 'g', QLocale::FloatingPointShortest) != answer) return {EntryAnswer::ignored};
  // Tested before rounding, so 10.4 copies are out of range while 2.5 is accepted as 2; the
  // negated form also turns away "nan", which compares false both ways.
  if (!(number >= rule.low && number <= rule.high)) return {EntryAnswer::out_of_range};
  return {EntryAnswer::accepted, static_cast<int32_t>(std::nearbyint(number))};
}

QStringList printing_font_names(const QStringList& families) {
  QStringList names;
  for (const QString& family : families)
    if (!family.isEmpty() && !family.startsWith('@')) names << family;
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
  return names;
}

}  // namespace corvanta
