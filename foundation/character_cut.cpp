// Whole characters of a QString, by the boundaries every text of the program is cut at
// (whole_characters.h).
#include "character_cut.h"

#include "whole_characters.h"

namespace corvanta {

namespace {

// The view borrows the QString's own units, so it must not outlive the text or a change to it.
std::u16string_view units_of(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

}  // namespace

std::vector<qsizetype> character_starts(const QString& text) {
  std::vector<qsizetype> starts;
  CharacterStarts<char16_t> walk(units_of(text));
  // The walk starts at 0 without a call to next, and an empty text gives an empty list.
  for (size_t at = 0; at < static_cast<size_t>(text.size()); at = walk.next())
    starts.push_back(static_cast<qsizetype>(at));
  return starts;
}

qsizetype character_count(const QString& text) {
  // The explicit char16_t selects the template, not this function again.
  return static_cast<qsizetype>(character_count<char16_t>(units_of(text)));
}

QString first_characters(const QString& text, qsizetype count) {
  // A negative count cast to size_t would become huge and yield the whole text.
  if (count <= 0) return {};
  return text.left(static_cast<qsizetype>(character_start<char16_t>(units_of(text), static_cast<size_t>(count))));
}

QString last_characters(const QString& text, qsizetype count) {
  if (count <= 0) return {};
  return text.mid(
      static_cast<qsizetype>(start_of_last_characters<char16_t>(units_of(text), static_cast<size_t>(count))));
}

QString expand_tabs(const QString& text) {
  const std::u16string expanded = expand_tabs<char16_t>(units_of(text));
  return QString::fromUtf16(expanded.data(), static_cast<qsizetype>(expanded.size()));
}

}  // namespace corvanta
