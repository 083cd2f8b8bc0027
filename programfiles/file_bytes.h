// What the program windows say about a program file (OBJ, binary image, HEX) that the one file
// reader (foundation/input_file.h) did not read.
#pragma once

#include <string>
#include <string_view>

#include "foundation/input_file.h"

namespace corvanta {

inline constexpr std::string_view unreadable_file_message = "The selected file can not be read.";

// A binary program file is read as its first 64K and one byte more, which tells a file that is
// too large; a HEX file of a full 64K with one byte a record and comments to spare stays far
// below the HEX limit.
inline constexpr size_t program_file_head_limit = 65537;
inline constexpr size_t hex_file_limit = size_t{16} << 20;

// unreadable_file_message for a file that cannot be opened, else the reader's own message (not
// a regular file, too large).
std::string program_file_failure(const InputFile& file);

}  // namespace corvanta
