// Reading a source file into lines, cut as every reader cuts them (foundation/text_lines.h); the lines come out in
// UTF-8 (source_encoding.h), decided on every line as the editors decide; then the editors'
// bookmark comment is dropped when it is the file's last line that is not empty, with the
// empty lines after it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

std::vector<std::string> split_source_lines(std::string_view content);
// The file's lines, or nothing when it cannot be read; `refusal` then says why a file that is
// there was not read (not a regular file, larger than source_file_limit or longer than
// source_line_limit).
std::optional<std::vector<std::string>> read_source_lines(const std::filesystem::path& path,
                                                          std::string* refusal = nullptr);

}  // namespace corvanta
