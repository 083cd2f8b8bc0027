#include "include_argument.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "line_text.h"

namespace corvanta {
namespace {

bool is_file(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The files of the path's folder whose names equal its name with letter case ignored, sorted.
std::vector<std::filesystem::path> files_matching_without_case(const std::filesystem::path& path) {
  std::vector<std::filesystem::path> found;
  const std::string wanted = to_lower(path.filename().string());
  std::error_code error;
  for (std::filesystem::directory_iterator entry(path.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    if (to_lower(entry->path().filename().string()) == wanted && is_file(entry->path())) found.push_back(entry->path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Looks for the file in one folder; false when the folder has none.
bool look_up(const std::filesystem::path& path, IncludeTarget& target) {
  if (is_file(path)) {
    target.path = path;
    return true;
  }
  const std::vector<std::filesystem::path> found = files_matching_without_case(path);
  if (found.empty()) return false;
  if (found.size() == 1) {
    target.path = found.front();
    target.case_differs = true;
    return true;
  }
  target.path = path;
  target.error = "File \"" + path.string() + "\" matches more than one file when letter case is ignored:";
  for (size_t i = 0; i < found.size(); ++i) {
    target.error += (i == 0 ? " \"" : i + 1 == found.size() ? " and \"" : ", \"") + found[i].filename().string() + "\"";
  }
  target.error += ".";
  return true;
}

}  // namespace

IncludeTarget check_include_argument(const std::string& argument, const std::filesystem::path& main_folder,
                                     const std::filesystem::path& including_folder) {
  IncludeTarget target;
  const bool quoted = argument.size() >= 3 && ((argument.front() == '"' && argument.back() == '"') ||
                                               (argument.front() == '<' && argument.back() == '>'));
  if (!quoted) {
    target.error = "Invalid argument of the INCLUDE directive.";
    return target;
  }
  std::string name = argument.substr(1, argument.size() - 2);
  std::replace(name.begin(), name.end(), '\\', '/');
  const std::filesystem::path written(name);
  target.path = written.is_relative() ? main_folder / written : written;
  if (!ends_with_no_case(name, ".asm") && !ends_with_no_case(name, ".inc")) {
    target.error = ".ASM (or .INC) file extension expected.";
    return target;
  }
  const std::filesystem::path first = target.path;
  if (look_up(first, target)) return target;
  if (written.is_relative() && including_folder != main_folder && look_up(including_folder / written, target)) {
    return target;
  }
  target.path = first;
  target.error = "File \"" + first.string() + "\" does not exist.";
  return target;
}

}  // namespace corvanta
