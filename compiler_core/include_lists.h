// The files an Include or IncludeASM line names, read alike by the compile and by the Source
// Explorer's index.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

// The list of a statement text that is the keyword, one blank and a word: "Include \"a.bas\",
// \"b.bas\"" with the keyword Include gives "\"a.bas\", \"b.bas\""; nothing for any other line.
std::optional<std::string> include_list(std::string_view statement, std::string_view keyword);

// One item of an Include list: as written, and the file name between its double quotes, which is
// empty when the item is not a quoted name.
struct IncludeItem {
  std::string written;
  std::string name;
};

// The items of an Include list in their order, cut at the commas outside quotes and parentheses
// (next_list_item): a comma or parenthesis inside a quoted name belongs to the name.
std::vector<IncludeItem> include_items(std::string list);

}  // namespace corvanta
