#include "leading_number.h"

#include <cmath>
#include <limits>

#include "checked_number.h"

namespace corvanta {

double leading_number(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
  const qsizetype start = i;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) ++i;
  bool digits = false;
  while (i < n && text[i].isDigit() && text[i].unicode() < 128) { ++i; digits = true; }
  if (i < n && text[i] == u'.') {
    ++i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) { ++i; digits = true; }
  }
  if (!digits) return 0.0;
  qsizetype end = i;
  // An exponent counts only when digits follow it ("2e" reads as 2).
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    qsizetype j = i + 1;
    if (j < n && (text[j] == u'-' || text[j] == u'+')) ++j;
    if (j < n && text[j].isDigit() && text[j].unicode() < 128) {
      while (j < n && text[j].isDigit() && text[j].unicode() < 128) ++j;
      end = j;
    }
  }
  bool ok = false;
  const double value = text.mid(start, end - start).toDouble(&ok);
  return ok ? value : 0.0;
}

int32_t round_half_even(double value) {
  if (std::isnan(value)) return 0;
  if (const std::optional<int32_t> rounded = nearest_int32(value)) return *rounded;
  return value < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

}  // namespace corvanta
