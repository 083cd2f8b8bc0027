// The Print dialog's rules without the window: its six typed entries with their prompts,
// ranges and messages, how a typed answer is read, and which font names it offers.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "settings_catalogue.h"

namespace corvanta {

enum class PrintEntry { copies, font_size, first_page, last_page, margin_h, margin_v };

struct PrintEntryRule {
  PrintEntry entry;
  const char* prompt;
  int32_t low;
  int32_t high;
  const Setting* setting;  // saved at once; nullptr: not saved at entry
  const char* range_message;
};

inline constexpr std::array<PrintEntryRule, 6> kPrintEntryRules = {{
    {PrintEntry::copies, "Enter number of copies to be printed [1-10]:", 1, 10, nullptr,
     "Value out of expected range [1-10]."},
    {PrintEntry::font_size, "Enter font size to be used for printing [6-20]:", 6, 20, nullptr,
     "Value out of expected range [6-20]."},
    {PrintEntry::first_page, "Enter the first page to be printed [1-100]:", 1, 100, &services_settings::first_page,
     "Value out of expected range [1-100]."},
    {PrintEntry::last_page, "Enter the last page to be printed [0-100; 0-All]:", 0, 100, &services_settings::last_page,
     "Value out of expected range [0-100]."},
    {PrintEntry::margin_h, "Enter the horizontal margin (mm) to be used for printing [0-40]:", 0, 40,
     &services_settings::margin_horizontal, "Value out of expected range [0-40]."},
    {PrintEntry::margin_v, "Enter the vertical margin (mm) to be used for printing [0-40]:", 0, 40,
     &services_settings::margin_vertical, "Value out of expected range [0-40]."},
}};

const PrintEntryRule& print_entry_rule(PrintEntry entry);

// What a typed answer does to an entry.
struct EntryAnswer {
  enum Kind { ignored, out_of_range, accepted } kind;
  int32_t value = 0;  // accepted: the number rounded, halves to even
};

// Only a plain decimal number is read: no blanks, sign "+", leading zeros, exponent or
// trailing characters; such answers, and an empty one, are ignored without a message.
EntryAnswer read_entry_answer(const QString& answer, const PrintEntryRule& rule);

// Screen font families for printing: empty names and vertical ("@") fonts left out, sorted
// by character code (capitals before small letters).
QStringList printing_font_names(const QStringList& families);

// The largest size a print run uses of a stored one: far beyond a page's use.
inline constexpr int32_t kLargestPrintFontSize = 500;

}  // namespace corvanta
