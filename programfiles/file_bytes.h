// Reading program files as raw bytes, without ever opening them for writing.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace corvanta {

inline constexpr std::string_view unreadable_file_message = "The selected file can not be read.";

// The first `limit` bytes of a regular file, or all of it when it is shorter; nothing when the
// path is not a regular file or reading fails. The limit keeps a huge file from being read
// whole only to be refused for its size.
std::optional<std::string> read_file_bytes(const std::filesystem::path& path,
                                           size_t limit = std::numeric_limits<size_t>::max());

}  // namespace corvanta
