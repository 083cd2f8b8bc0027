#include "data_items.h"

#include <string_view>
#include <vector>

#include "foundation/windows_1252_table.h"
#include "line_text.h"

namespace corvanta {
namespace {

std::vector<std::string> split_items(const std::string& list) {
  const std::string masked = mask_quoted(list);
  std::vector<std::string> items;
  size_t start = 0;
  for (size_t i = 0; i <= masked.size(); ++i) {
    if (i == masked.size() || masked[i] == ',') {
      items.push_back(trim(std::string_view(list).substr(start, i - start)));
      start = i + 1;
    }
  }
  return items;
}

// The characters between the quotes of a quoted item; a character is one UTF-8 sequence (a
// broken one counts byte by byte).
std::vector<std::string_view> quoted_characters(std::string_view item) {
  std::vector<std::string_view> characters;
  const std::string_view inner = item.substr(1, item.size() - 2);
  for (size_t i = 0; i < inner.size();) {
    const size_t length = utf8_char_at(inner, i).length;
    characters.push_back(inner.substr(i, length));
    i += length;
  }
  return characters;
}

// Two or more characters between double quotes or between apostrophes.
bool is_string_item(const std::string& item) {
  if (item.size() < 4) return false;
  const bool quoted = (item.front() == '"' && item.back() == '"') || (item.front() == '\'' && item.back() == '\'');
  return quoted && quoted_characters(item).size() >= 2;
}

}  // namespace

std::string rewrite_data_list(const std::string& arg1, const std::string& arg2, const std::string& arg3) {
  std::string list = arg1;
  if (!arg2.empty()) list += "," + arg2;
  if (!arg3.empty()) list += "," + arg3;
  std::string out;
  bool first = true;
  auto append = [&out, &first](const std::string& item) {
    if (!first) out += ',';
    first = false;
    out += item;
  };
  for (const auto& item : split_items(list)) {
    if (!is_string_item(item)) {
      append(item);  // empty items keep their place: "1,2,,3" still has an empty third item
      continue;
    }
    for (const std::string_view character : quoted_characters(item)) {
      append(character == "'" ? std::string("\"'\"") : "'" + std::string(character) + "'");
    }
  }
  return out;
}

// A comma outside quotes ends an item; the quote state is clear after it, so masking the whole
// list once reads each item as masking the rest of the list from there would.
DataItems::DataItems(std::string list) : list_(std::move(list)), masked_(mask_quoted(list_)) {}

std::string DataItems::next() {
  while (position_ < list_.size()) {
    const size_t comma = masked_.find(',', position_);
    if (comma == std::string::npos) {
      std::string item = trim(std::string_view(list_).substr(position_));
      position_ = list_.size();
      return item == "\"\"" ? std::string() : item;
    }
    std::string item = trim(std::string_view(list_).substr(position_, comma - position_));
    position_ = comma + 1;
    // What is left after the comma: nothing but blanks ends the list.
    if (list_.find_first_not_of(' ', position_) == std::string::npos) position_ = list_.size();
    if (item == "\"\"") continue;
    return item.empty() ? std::string("0") : item;
  }
  return {};
}

int32_t count_data_items(const std::string& list) {
  DataItems items(list);
  int32_t count = 0;
  while (!items.next().empty()) ++count;
  return count;
}

}  // namespace corvanta
