// The checks of the Add New Variable and Change Variable Value dialogs and what they produce:
// the entry to add, or the bytes to write into memory. A refused command names its message
// and the field that takes the focus; nothing is changed then.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "watch_entry.h"

namespace corvanta {

enum class WatchField { none, name, type, address, value_hex, value_dec };

struct WatchAddResult {
  std::string message;  // "" when accepted
  WatchField focus = WatchField::none;
  std::optional<WatchEntry> entry;
};

// name as typed, type as one of the compiler's type names, address in hexadecimal (the last
// four characters count).
WatchAddResult check_watch_add(const WatchList& all, const std::string& name, const std::string& type_text,
                               const std::string& address_text);

struct WatchChangeResult {
  std::string message;  // "" when there is no message
  WatchField focus = WatchField::none;
  bool clear_values = false;                        // both value fields were filled
  bool accepted = false;                            // the dialog closes; writes may still be empty (String, StrPtr)
  std::vector<std::pair<int32_t, uint8_t>> writes;  // address, byte, lowest byte first
};

// The new value of the entry, typed in exactly one of the two fields.
WatchChangeResult check_watch_change(const WatchEntry& entry, const std::string& hex_text, const std::string& dec_text);

// Index of the last entry of exactly that name, or -1.
int32_t find_last_watch_entry(const WatchList& list, const std::string& name);

}  // namespace corvanta
