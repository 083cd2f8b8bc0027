#include "data_items.h"

#include <vector>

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

bool is_string_item(const std::string& item) {
  if (item.size() < 4) return false;
  return (item.front() == '"' && item.back() == '"') || (item.front() == '\'' && item.back() == '\'');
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
    for (size_t i = 1; i + 1 < item.size(); ++i) {
      append(item[i] == '\'' ? std::string("\"'\"") : std::string{'\'', item[i], '\''});
    }
  }
  return out;
}

std::string next_data_item(std::string& list) {
  for (;;) {
    const std::string masked = mask_quoted(list);
    const size_t comma = masked.find(',');
    if (comma == std::string::npos) {
      std::string item = trim(list);
      list.clear();
      return item == "\"\"" ? std::string() : item;
    }
    std::string item = trim(std::string_view(list).substr(0, comma));
    list = trim(std::string_view(list).substr(comma + 1));
    if (item == "\"\"") continue;
    return item.empty() ? std::string("0") : item;
  }
}

int32_t count_data_items(std::string list) {
  int32_t count = 0;
  while (!next_data_item(list).empty()) ++count;
  return count;
}

}  // namespace corvanta
