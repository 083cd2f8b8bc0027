// The entry of the BASIC compiler: two runs over the same text, then <name>.asm in the source
// folder. The first run learns names, sizes and uses and places nothing; the second places the
// variables, may leave unused items out and writes the file. The first error ends the compile.
#pragma once

#include <filesystem>
#include <string>

#include "compile_context.h"

namespace corvanta {

// file_name as the window caption shows it (".bas" in any case is dropped); source is the
// editor's text as bytes. Returns the success text, or "" when the compile failed
// (context.error_line tells where).
std::string compile_basic(CompileContext& context, const std::filesystem::path& source_folder,
                          const std::string& file_name, const std::string& source);
// One run; "" after a failure or after a first run.
std::string compile_run(CompileContext& context, const std::string& name, const std::string& source);
// Enables the warnings box when there are warnings to show.
void update_warnings_button(CompileContext& context);

}  // namespace corvanta
