// The one way every save replaces a file: the content goes to a temporary file beside it, is
// flushed to the disk and renamed into place, so a failed or interrupted write never leaves a
// half-written file over a good one. A symbolic link keeps being a link: the file it names is
// replaced. The new file keeps the permissions of the old, and a file that may not be written
// (marked read-only, or not this user's to write) is refused as a plain write refuses it.
// The temporary file has a name of its own (".<name>.XXXXXXCCCC.tmp~", the Cs a check that marks
// it as ours, a name too long to fit cut short), so no file of the user's is overwritten; those
// left by a save that was killed go at the next save of that file, and a file of the user's that
// only looks like one stays. Any name and path the system takes can be saved: the work is done
// inside the file's folder, held open, never through the temporary file's full path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corvanta {

// Empty on success, else the message that names the file and the reason.
std::string write_file_atomically(const std::filesystem::path& path, std::string_view content);

}  // namespace corvanta
