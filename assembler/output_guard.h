// What keeps the assembler's outputs off the user's other files. The OBJ copy takes an extension
// of the user's choice; under the extension of a source the build reads, or under the name of a
// file the same run reads or writes, the copy, and the delete of a stale copy before each build,
// would replace that file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

// Why the OBJ copy may not take the extension (any case, without a point), as a sentence; empty
// when it may. Refused are the extensions of the sources a build reads, and source_extension,
// the open source's own when it has another.
std::string refused_copy_extension_reason(std::string_view extension, std::string_view source_extension = {});

// Whether the extension has the copy's form: 3 or 4 letters or digits.
bool is_copy_extension_form(std::string_view extension);

// The copy extension a stored setting stands for: the setting as stored, in lower case. A value
// the question would refuse is not changed here; the build says why it wrote no copy.
std::string copy_extension_from_setting(std::string_view stored);

// Why a run writes no copy at copy (base path + "." + extension), as its message says it; empty
// when it writes one. run_files are the files the run reads or writes besides the copy.
std::string no_obj_copy_reason(std::string_view extension, const std::filesystem::path& source,
                               const std::filesystem::path& copy, const std::vector<std::filesystem::path>& run_files);

// Whether path names one of the files: the same path, the same path with letter case ignored
// (a name the user may take for the other), or the same file on disk.
bool is_one_of_files(const std::filesystem::path& path, const std::vector<std::filesystem::path>& files);

}  // namespace corvanta
