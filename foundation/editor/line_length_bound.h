// The bound on one line of a file the editors open, beside the bounds on a source's bytes and
// lines (input_file.h). The editor lays a line out whole whenever it draws it, the caret's blink
// too: one line of 4 MB kept an idle window at 12 % of a core, and one of 64 MB held a source
// window for minutes. A line of 64 KB is drawn in a few milliseconds.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/listing_columns.h"

namespace corvanta {

// The most bytes of one line of a source, its line end not counted.
inline constexpr size_t line_length_limit = size_t{64} << 10;
// Room past it for a line of a compiled BASIC program: the compiler copies each source line into
// a comment behind its number ("; 500000: ", with "'NOT COMPILED: " before a line it leaves out)
// and into the lead of its debug comments. It cuts a comment that would come to more.
inline constexpr size_t compiled_line_room = 40;
inline constexpr size_t compiled_line_limit = line_length_limit + compiled_line_room;
// Room past it for a line of a listing, which the assembler window shows: the columns before a
// line's text, which may be a compiled line. A source at the bound makes a listing that opens.
inline constexpr size_t listing_line_room = 64;
static_assert(listing_line_room >= kListingSourceColumn + compiled_line_room);

// The longest line the editors open of the text that begins with `head`: a compiled program's
// up to compiled_line_limit, a listing's up to line_length_limit + listing_line_room, any other
// text's up to line_length_limit.
size_t longest_line_of(std::string_view head);

// The first line of a file's bytes longer than `limit`, counted from 1; 0 when there is none. A
// byte order mark and the editors' marks line, which the editor does not show as text, are not
// measured.
size_t first_too_long_line(std::string_view bytes, size_t limit);
// The same for lines alone, a block of a file read in blocks (input_file.h): no byte order mark
// and no marks line is taken off.
size_t first_too_long_line_in(std::string_view lines, size_t limit);

// "The file "..." has a line longer than 64 KB (line 3)."
std::string too_long_line_message(const std::filesystem::path& path, size_t line, size_t limit);

}  // namespace corvanta
