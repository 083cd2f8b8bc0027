// Output files are written beside a temporary name and renamed into place, so that a failed
// write never leaves a half-written listing, object or HEX file behind.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corvanta {

// Empty on success, else the message that names the file.
std::string write_file_atomically(const std::filesystem::path& path, std::string_view content);

}  // namespace corvanta
