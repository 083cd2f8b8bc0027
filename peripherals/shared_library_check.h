// Whether a file is a whole shared library before the program maps it into itself. The C
// library's loader maps every loadable segment by its file offset and dies with SIGBUS on a
// segment cut short (a half-copied .so), so the ELF headers are read here first: the header of
// this machine's class and byte order, a shared object, and every program header, segment,
// section header and section inside the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace corvanta {

// Copies `length` bytes from `offset` of the file into `out`; false when the file has none there.
using FileBytesReader = std::function<bool(uint64_t offset, size_t length, void* out)>;

// Why a file of `file_size` bytes is not a whole shared library for this program ("" when it is),
// a reason as a message ends with it: "not a shared library", "not a complete shared library",
// "a shared library for another kind of machine".
std::string shared_library_fault(uint64_t file_size, const FileBytesReader& read_at);
std::string shared_library_fault(std::string_view image);
// The same of the file at `path`; a file that cannot be read gives the system's reason.
std::string shared_library_file_fault(const std::string& path);

}  // namespace corvanta
