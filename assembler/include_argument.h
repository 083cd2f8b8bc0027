// The argument of an INCLUDE line: "name" or <name>, an .asm or .inc file that exists. A
// relative path is taken from the folder of the file that holds the INCLUDE line.
#pragma once

#include <filesystem>
#include <string>

namespace corvanta {

struct IncludeTarget {
  std::string error;  // empty when the argument names an existing include file
  std::filesystem::path path;
};

IncludeTarget check_include_argument(const std::string& argument, const std::filesystem::path& including_folder);

}  // namespace corvanta
