// Log files (.log) of the Simulation Log Viewer: one 105-character row per line, lines ended by
// CR LF (LF alone is read too), no header, at most 450,000 rows. A save writes the text through
// the one file writer (output_file.h), so a failed save keeps the old file.
#pragma once

#include <filesystem>
#include <string>

#include "log_rows.h"

namespace corvanta {

// simulation_log: the simulation's own log.txt, which is no log file of the viewer's: it opens
// with lines of its own around the rows, and a run may make it a gigabyte.
enum class LogFileRead { loaded, corrupted, too_large, unreadable, simulation_log };

// Appends the file's rows to the store (coloured as given); on any failure the store is
// emptied, and `refusal` says why a file that is there was not read: not a regular file, or, for
// a corrupted one, its first line that is no row.
LogFileRead read_log_file(const std::filesystem::path& path, LogRowStore& store, bool coloured,
                          std::string* refusal = nullptr);
// The rows as the file holds them.
std::string log_file_text(const LogRowStore& store);

// The save name: a final ".log" in any letter case is dropped, then ".log" appended.
std::string log_file_name(const std::string& chosen);

}  // namespace corvanta
