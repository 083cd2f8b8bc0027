// The two text forms of a watch list: watch.dat (the user's own entries for one program, one
// line) and the watch-list file (path line, then one entry per line).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/input_file.h"
#include "watch_entry.h"

namespace corvanta {

// "file1|<program path, lower case>|name,type,address,extra,..." and CR LF.
std::string watch_dat_text(const std::string& program_file, const WatchList& user);

// An entry at an address the 64K memory does not have, or a String entry that reserves more
// bytes than the memory holds or fewer than none: a damaged entry, which no list takes (an
// editor would allocate and fill a String's whole size).
bool watch_entry_damaged(const WatchEntry& entry);

// The entries of watch.dat's first line when it belongs to the program (path compared without
// letter case), its fields come in whole groups of four and at least one entry is whole;
// otherwise nothing, and the caller deletes the file. Damaged entries are left out, so a line
// of damaged entries only is refused like the line of an empty list, which is what the
// program writes for it.
std::optional<WatchList> parse_watch_dat(std::string_view first_line, const std::string& program_file);

// The program path, then "name,type,address,extra" per entry, each line ended by CR LF.
std::string watch_list_file_text(const std::string& program_file, const WatchList& entries);

// The entries after the first line, up to the first empty line or line without four fields;
// damaged entries are left out and counted in `damaged`.
WatchList parse_watch_list_file(std::string_view text, int32_t* damaged = nullptr);

// The first line of a text, without its line end.
std::string_view first_text_line(std::string_view text);

// A name the two files can hold: one without ",".
bool watch_name_storable(std::string_view name);

// watch.dat or a saved list: at most as large as a source (source_file_limit).
InputFile read_whole_file(const std::string& path);

}  // namespace corvanta
