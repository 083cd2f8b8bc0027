// What keeps the assembler's outputs off the user's other files. The OBJ copy takes an extension
// of the user's choice; under the extension of a source or of another file the program writes,
// the copy, and the delete of a stale copy before each build, would replace that file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

// Why the OBJ copy may not take the extension (any case, without a point), as a sentence; empty
// when it may.
std::string refused_copy_extension_reason(std::string_view extension);

// The copy extension a stored setting stands for: the setting in lower case when it is 3 or 4
// letters or digits and not refused, else the default "bin".
std::string copy_extension_from_setting(std::string_view stored);

// Whether path names one of the files: the same path, the same path with letter case ignored
// (a name the user may take for the other), or the same file on disk.
bool is_one_of_files(const std::filesystem::path& path, const std::vector<std::filesystem::path>& files);

}  // namespace corvanta
