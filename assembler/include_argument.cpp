#include "include_argument.h"

#include <algorithm>
#include <system_error>

#include "line_text.h"

namespace corvanta {

IncludeTarget check_include_argument(const std::string& argument, const std::filesystem::path& including_folder) {
  IncludeTarget target;
  const bool quoted = argument.size() >= 3 && ((argument.front() == '"' && argument.back() == '"') ||
                                               (argument.front() == '<' && argument.back() == '>'));
  if (!quoted) {
    target.error = "Invalid argument of the INCLUDE directive.";
    return target;
  }
  std::string name = argument.substr(1, argument.size() - 2);
  std::replace(name.begin(), name.end(), '\\', '/');
  target.path = std::filesystem::path(name);
  if (target.path.is_relative()) target.path = including_folder / target.path;
  if (!ends_with_no_case(name, ".asm") && !ends_with_no_case(name, ".inc")) {
    target.error = ".ASM (or .INC) file extension expected.";
    return target;
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(target.path, error)) {
    target.error = "File \"" + target.path.string() + "\" does not exist.";
  }
  return target;
}

}  // namespace corvanta
