/*
 * Turns typed text into byte and address values, reporting bad input through -1 or nullopt. The
 * single entries pad the text to a fixed width and pass it to the hex parsers. The three list
 * forms share one splitter and one loop, and differ only in how they convert an item.
 */
#include "byte_entries.h"

#include <vector>

#include "foundation/checked_number.h"
#include "foundation/leading_decimal.h"
#include "foundation/number_texts.h"

namespace corvanta {

namespace {

// Only pads, never cuts: "a" at width 2 becomes "0A", but a longer text keeps its length, so
// callers check the size first.
std::string padded_upper(std::string_view text, size_t width) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (out.size() < width) out.insert(0, width - out.size(), '0');
  return out;
}

// Only one comma goes from each end, so "1, 2,," becomes "1,2," and yields "1", "2" and an empty
// item, which byte_list then refuses.
std::optional<std::vector<std::string>> list_items(std::string_view text) {
  std::string bare;
  for (char c : text)
    if (c != ' ') bare += c;
  if (!bare.empty() && bare.front() == ',') bare.erase(0, 1);
  if (!bare.empty() && bare.back() == ',') bare.pop_back();
  if (bare.empty()) return std::nullopt;
  std::vector<std::string> items;
  size_t start = 0;
  for (;;) {
    const size_t comma = bare.find(',', start);
    // At the last item comma is npos, and the huge count that results makes substr take the rest
    // of the text.
    items.push_back(bare.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items;
}

// All or nothing: one bad item discards the bytes already gathered. The result may hold zero
// bytes, so its length must come from size().
template <typename Convert>
std::optional<std::string> byte_list(std::string_view text, Convert convert) {
  const std::optional<std::vector<std::string>> items = list_items(text);
  if (!items) return std::nullopt;
  std::string bytes;
  for (const std::string& item : *items) {
    if (item.empty()) return std::nullopt;
    const int32_t value = convert(item);
    if (value < 0 || value > 255) return std::nullopt;
    bytes += static_cast<char>(value);
  }
  return bytes;
}

}  // namespace

int32_t hex_byte_entry(std::string_view text) {
  if (text.empty() || text.size() > 2) return -1;
  return parse_hex2(padded_upper(text, 2));
}

int32_t cell_entry(std::string_view text) { return text.empty() ? 0 : hex_byte_entry(text); }

std::optional<std::string> hex_byte_list(std::string_view text) {
  return byte_list(text, [](const std::string& item) { return hex_byte_entry(item); });
}

std::optional<std::string> suffixed_hex_byte_list(std::string_view text) {
  return byte_list(text, [](std::string item) {
    // An item of "h" alone becomes empty here, and hex_byte_entry then refuses it.
    if (!item.empty() && (item.back() == 'h' || item.back() == 'H')) item.pop_back();
    return hex_byte_entry(item);
  });
}

std::optional<std::string> decimal_byte_list(std::string_view text) {
  // Half to even makes 2.5 a 2 and 3.5 a 4; 255.5 rounds to 256 and is refused.
  return byte_list(text, [](const std::string& item) { return round_half_even(leading_decimal(item)); });
}

AddressEntry address_entry(std::string_view text) { return register_entry(text, 4); }

// The suffix goes before the length is checked, so "12ABh" still fits four digits. With digits 4,
// "1fh" is padded to "001F" and gives 31. Any width other than 2 goes to the four-digit parser.
AddressEntry register_entry(std::string_view text, size_t digits) {
  if (!text.empty() && (text.back() == 'h' || text.back() == 'H')) text.remove_suffix(1);
  if (text.empty()) return {};
  if (text.size() > digits) return {true, -1};
  const std::string padded = padded_upper(text, digits);
  return {true, digits == 2 ? parse_hex2(padded) : parse_hex4(padded)};
}

}  // namespace corvanta
