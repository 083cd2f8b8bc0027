// The files beside a loaded program that it was built from (its BASIC source, the compiled .asm
// and the listing), named by the program's path without its extension and the companion's
// extension, and found as a folder of the system the sources come from finds them: with letter
// case ignored (Prog.BAS is the source of Prog.obj). Where two files differ only in letter case
// they stay two files: the one named exactly is the companion.
#pragma once

#include <filesystem>

namespace corvanta {

// The companion named `wanted`: the file of that name; where there is none, `preferred` (the
// file the BASIC window has open) when its name is wanted's with letter case ignored, in the same
// folder; else the one file of the folder whose name that is. Empty when there is none, or
// two or more and none of them preferred.
std::filesystem::path program_companion(const std::filesystem::path& wanted,
                                        const std::filesystem::path& preferred = {});

// Some file of the folder has the name `wanted` with letter case ignored: one that is there
// when only its presence counts, also when two or more do.
bool program_companion_present(const std::filesystem::path& wanted);

}  // namespace corvanta
