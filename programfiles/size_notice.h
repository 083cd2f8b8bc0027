// The size figures of load notices: "Total 1536 (1.5K) bytes loaded."
#pragma once

#include <cstdint>
#include <string>

namespace corvanta {

// bytes / 1024 in decimal, cut to its first four characters, with no "0" before the point:
// 2048 -> "2", 1536 -> "1.5", 12345 -> "12.0", 100 -> ".097".
std::string kilobytes_text(int32_t bytes);

// "Operation completed." CR LF "Total <bytes> (<kilobytes_text>K) bytes loaded."
std::string bytes_loaded_notice(int32_t bytes);

// The same notice after Save Memory: "... bytes saved."
std::string bytes_saved_notice(int32_t bytes);

}  // namespace corvanta
