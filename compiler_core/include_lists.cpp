/*
 * Recognises an include statement and cuts its list into file names, leaving the commas to
 * next_list_item.
 */
#include "include_lists.h"

#include "name_rules.h"

namespace corvanta {

std::optional<std::string> include_list(std::string_view statement, std::string_view keyword) {
  const size_t list = keyword.size() + 1;
  // The size test comes before both index accesses. The blank test keeps the keyword Include from
  // matching an IncludeASM line.
  if (!statement.starts_with(keyword) || statement.size() <= list || statement[keyword.size()] != ' ' ||
      statement[list] == ' ')
    return std::nullopt;
  return std::string(statement.substr(list));
}

std::vector<IncludeItem> include_items(std::string list) {
  std::vector<IncludeItem> items;
  while (!list.empty()) {
    IncludeItem item{next_list_item(list), {}};
    const std::string& written = item.written;
    // Three characters at least, so neither a lone quote nor an empty pair gives a name.
    if (written.size() >= 3 && written.front() == '"' && written.back() == '"')
      item.name = written.substr(1, written.size() - 2);
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace corvanta
