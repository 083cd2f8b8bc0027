// File name endings in any letter case: the listing beside a program, the .log and watch-list
// names a save chooses. Extensions are given in lower case, with their dot.
#pragma once

#include <string>
#include <string_view>

namespace corvanta {

// Whether the name ends in the extension, in any letter case.
bool ends_in_extension(std::string_view name, std::string_view extension);

// The name with a final extension of any letter case dropped, then the extension appended.
std::string with_extension(std::string_view name, std::string_view extension);

}  // namespace corvanta
