// One setting as the program reads it: the name the settings file shows, its default and how a
// stored number reaches its reader. Each folder keeps the settings its code reads in a catalogue
// of its own (`*_settings.h`), and every reader and writer names the entry, never the string.
//
// The settings file is the user's to edit, so a number is read as stored wherever its reader
// gives it a meaning: an auto save interval of 0 that never comes, a popup duration that ends at
// the first tick, a delay of 0 that waits not at all. A bound stays only where a value would
// overflow, hang or put a window off every screen: far beyond every meaning, or at the range its
// commands keep where a layout takes no more. The store reads within it, keeping what was written.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace corvanta {

enum class SettingReading : uint8_t {
  text,       // a text, read as stored
  as_stored,  // a number its reader gives every value a meaning, or checks itself
  on_off,     // a switch: 1 on, 0 off (or any non-zero on); other values leave a menu mark alone
  bounded,    // a number beyond either end reads as that end
  fallback,   // a number outside reads as the default: its reader has no use for it
};

struct Setting {
  // The value name as the file shows it. A family of settings ends in "*" (every name it begins:
  // "EC Color*") or begins with "_" (a design geometry ending in a window's subkey: "_height").
  std::string_view name;
  SettingReading reading;
  std::string_view text_default;
  int32_t number_default = 0;
  int32_t low = std::numeric_limits<int32_t>::min();
  int32_t high = std::numeric_limits<int32_t>::max();

  constexpr bool is_number() const { return reading != SettingReading::text; }
  constexpr bool is_family() const { return name.ends_with('*') || name.starts_with('_'); }
  // Whether a family holds `value_name` ("subkey\name" for a name in a subkey).
  bool holds(std::string_view value_name) const;
  // The number the reader sees of a stored one; `default_value` is what the entry's fallback gives.
  int32_t reading_of(int64_t stored, int32_t default_value) const;
};

constexpr Setting text_setting(std::string_view name, std::string_view default_text) {
  return {name, SettingReading::text, default_text};
}
constexpr Setting number_as_stored(std::string_view name, int32_t default_value) {
  return {name, SettingReading::as_stored, {}, default_value};
}
constexpr Setting on_off_setting(std::string_view name, int32_t default_value) {
  return {name, SettingReading::on_off, {}, default_value};
}
constexpr Setting bounded_number(std::string_view name, int32_t default_value, int32_t low, int32_t high) {
  return {name, SettingReading::bounded, {}, default_value, low, high};
}
constexpr Setting fallback_number(std::string_view name, int32_t default_value, int32_t low, int32_t high) {
  return {name, SettingReading::fallback, {}, default_value, low, high};
}

// What a reader or writer passes to the store: an entry under its own name, or one name of a
// family ("EC Color" + "Keyword", "Form2\\Form2" + "_height").
class SettingKey {
 public:
  SettingKey(const Setting& entry) : entry_(&entry), name_(entry.name) {}  // NOLINT: an entry is its own key
  // One member of `family`: `name` is the whole value name. A name the family does not hold is a
  // fault of the caller (std::invalid_argument).
  static SettingKey member(const Setting& family, std::string name);
  // One member of a family whose name ends in "*": its beginning, then `rest` ("EC Color*" and
  // "Back" give "EC ColorBack").
  static SettingKey after_beginning(const Setting& family, std::string_view rest);

  const Setting& entry() const { return *entry_; }
  const std::string& name() const { return name_; }

 private:
  SettingKey(const Setting& entry, std::string name) : entry_(&entry), name_(std::move(name)) {}
  const Setting* entry_;
  std::string name_;
};

// Within [low, high]: a value beyond either end becomes that end.
int32_t clamped(int64_t value, int32_t low, int32_t high);

}  // namespace corvanta
