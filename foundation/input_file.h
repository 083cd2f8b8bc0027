// The one way a user's file is read: sources, includes, listings, program files, watch lists,
// logs and help texts. Only a regular file is read (a link is followed to one): a named pipe
// would hang the program until something wrote to it, and a device such as /dev/zero never
// ends. The file is opened without blocking and its type is checked on the opened descriptor,
// so nothing can be swapped in between. Each use names the most it reads; a file that grows
// while it is read is cut there, never read on without end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "content_hash.h"
#include "file_descriptor.h"
#include "listing_columns.h"

namespace corvanta {

// The most read of an assembler or BASIC source and of each file it includes, and of the
// listings the editors show.
inline constexpr size_t source_file_limit = size_t{64} << 20;
// Beside the bytes, the most lines of such a file. Every line costs the editors, the assembler
// and the compiler a record of its own, whatever its length: 64 MB of empty lines would be tens
// of millions of them, gigabytes and minutes of work.
inline constexpr size_t source_line_limit = 250'000;
// What the program makes from sources within those bounds is read back by the same readers, to
// bounds that cover it; the files are known by their first lines (kCompiledProgramHeading, a
// listing's heading with kListingTitle). The compiled program (<name>.asm) holds each line of a
// BASIC program and of the text it includes (as much again as the program) as a comment, an
// inline assembly line (every line of an IncludeASM file is one) once more as itself, and room
// for the program's frame and run-time routines. A compile whose program would come to more
// fails with a message.
inline constexpr size_t compiled_program_frame_lines = 50'000;
inline constexpr size_t compiled_program_line_limit = 2 * (2 * source_line_limit) + compiled_program_frame_lines;
inline constexpr size_t compiled_program_file_limit = 2 * (2 * source_file_limit) + (size_t{16} << 20);
// A listing holds every line of the assembled file and of its includes (as many as a source
// holds), each with a row for its error, the further rows of up to 64K of code, four heading
// rows and the count of errors; its bytes are the lines' texts and kListingRowHead for each row.
// An assembly whose listing would come to more (code that ORG places over itself again and
// again, errors that quote long lines) fails with a message.
inline constexpr size_t listing_line_limit =
    2 * (compiled_program_line_limit + source_line_limit) + 0x10000 / kListingBytesPerRow + 5;
inline constexpr size_t listing_file_limit = size_t{420} << 20;
static_assert(listing_file_limit >=
              compiled_program_file_limit + source_file_limit + listing_line_limit * kListingRowHead);
inline constexpr std::string_view kCompiledProgramHeading = "; Compiled with:";

// Room past source_file_limit for the editors' marks line (source_file_text.h), which the bounds
// do not count: a bookmark and a breakpoint on each of source_line_limit lines take some 3.3 MB.
// A listing, which only the assembler writes, has none.
inline constexpr size_t marks_line_room = size_t{4} << 20;

// too_large: more bytes than the use reads, or more lines for a source or a listing. not_text: a
// source or a listing in UTF-16, which no reader takes. changed: the file was written to while it
// was read (SourceBlocks), so that what was read may hold pieces of two files.
enum class InputFileFault { none, unreadable, not_regular, too_large, not_text, changed };

struct InputFile {
  InputFileFault fault = InputFileFault::none;
  std::string bytes = {};
  bool cut = false;           // read_input_file_head only: the file goes on after `bytes`
  uintmax_t size = 0;         // the file's size when it was opened
  uint64_t content_hash = 0;  // SourceBlocks, once the file is read whole: the hash of its bytes
  std::string message = {};   // names the file and says why it was not read

  bool ok() const { return fault == InputFileFault::none; }
};

// What the system tells of an open file: which file it is, its size and the times of its last
// write and of its last change of any kind (a write, a rename, a link removed). A write to it
// changes them, unless it comes within the times' granularity of the write before (a tick of the
// system's clock, some milliseconds; on some file systems seconds), so a reader that must know
// the bytes are the same compares their hash.
struct FileStamp {
  uintmax_t device = 0, inode = 0, size = 0;
  int64_t modified_ns = 0, changed_ns = 0;

  bool operator==(const FileStamp&) const = default;
  // No write came between the two: the same size and time of the last write. A file replaced by
  // another under its name, which leaves its own bytes as they were, still counts as the same.
  bool same_writes(const FileStamp& other) const { return size == other.size && modified_ns == other.modified_ns; }
};
// The stamp of an open file; nullopt when the system does not say.
std::optional<FileStamp> stamp_of_open_file(int fd);

// "The file "..." changed while it was read."
std::string changed_while_read_message(const std::filesystem::path& path);

// False for a name holding a NUL byte, which no file has: the system would take the name only
// up to that byte, and so another file's (an include "a<NUL>b.inc" would read "a"). Such a
// name reads as a missing file.
bool names_a_file(const std::filesystem::path& path);

// Whether nothing at all is at `path`: no file, folder, pipe or device, not even a link that
// leads nowhere. A name that cannot be looked at for another reason (a folder on the way that
// may not be entered) holds something. A reader of a file that may be missing says nothing of a
// missing one, and why it could not read one that is there.
bool nothing_at(const std::filesystem::path& path);

// The whole file; refused (too_large) when it holds more than `limit` bytes.
InputFile read_input_file(const std::filesystem::path& path, size_t limit);

// At most the first `limit` bytes; `cut` tells whether more followed.
InputFile read_input_file_head(const std::filesystem::path& path, size_t limit);

// A source, an included file or a listing: the whole file, its marks line too, when the text
// before that line holds up to source_file_limit bytes and source_line_limit lines, or, for a
// compiled program or a listing, up to their bounds. Refused (not_text) in UTF-16.
InputFile read_source_file(const std::filesystem::path& path);

// What a text is, known by its first lines: a compiled program by kCompiledProgramHeading, a
// listing by a rule of "-" and kListingTitle, any other a source.
enum class TextKind { source, compiled_program, listing };
TextKind text_kind_of(std::string_view head);

// The most bytes and lines read of a text, a source's marks line aside.
struct TextBounds {
  size_t bytes;
  size_t lines;
};
// The bounds of the text that opens with `head`: a compiled program's or a listing's, known by
// their headings, else a source's.
TextBounds text_bounds_of(std::string_view head);

// The blocks SourceBlocks cuts a source into: whole lines of about this many bytes, or one longer line.
inline constexpr size_t source_block_bytes = size_t{8} << 20;

// A source read as read_source_file reads it, a block of whole lines at a time, so that a reader
// can let each block go once it has used it: a listing of 420 MB is never held twice. The file
// is checked as it is read, and once more at its end (its last line may be the marks line, which
// the bounds do not count): a reader takes its blocks as a trial until next() says the file ends.
// A file whose stamp at its end is not the one it had when it was opened was written to on the
// way, and is refused as changed: what was read may be the start of one text and the rest of
// another.
//   for (SourceBlocks blocks(path); blocks.next(block);) use(block);  then blocks.result()
class SourceBlocks {
 public:
  explicit SourceBlocks(const std::filesystem::path& path);
  SourceBlocks(const SourceBlocks&) = delete;
  SourceBlocks& operator=(const SourceBlocks&) = delete;

  // The next block: its lines whole, the last one's end too but for the file's last line. False
  // once the file is used up, or refused. The block's room is taken back for the blocks to come:
  // a reader that keeps one keeps a copy.
  bool next(std::string& block);
  // After next() gave a block: it is the file's last, unless the file is refused after all.
  bool last() const { return held_.empty(); }
  // After next() gave a block: the lines of the blocks before it.
  size_t lines_before() const { return lines_before_; }
  // Once next() has said false: the file's fault and message as read_source_file gives them, the
  // size it had when it was opened and, read whole, the hash of its bytes; `bytes` stays empty.
  const InputFile& result() const { return result_; }
  // The file's stamp when it was opened.
  const FileStamp& stamp() const { return stamp_; }
  // The file, open still, for a reader that reads its lines again later from the very file it
  // read, whatever is put in its place meanwhile.
  FileDescriptor take_file() { return std::move(fd_); }

 private:
  // Reads the block that follows the one held: false with the result set when the file is refused.
  bool read_following(std::string& block);
  bool refuse(InputFile refusal);

  std::filesystem::path path_;
  FileDescriptor fd_;
  InputFile result_;
  FileStamp stamp_;
  ContentHash hash_;
  size_t read_limit_ = 0;  // the bound on bytes the file's heading asks for, before the marks line
  size_t marks_room_ = 0;  // the room past it for the marks line, which a listing does not have
  TextBounds bounds_{0, 0};
  size_t bytes_read_ = 0;
  size_t lines_given_ = 0;  // the lines of the blocks handed out
  size_t lines_before_ = 0;
  bool at_end_ = false;
  bool started_ = false;
  std::string held_;     // the block to hand out next
  std::string spare_;    // room for the block after it
  std::string pending_;  // what was read past the last line end
};

// Every line of a source read as SourceBlocks reads it, handed to `take` in order without its line
// end, until take returns false; the rest of the file is read all the same, so that the result
// refuses a file as read_source_file does. A reader takes the lines as a trial: what it made of
// them stands only when the result is ok. `last_line_end` tells whether the last line had an end.
InputFile read_source_lines(const std::filesystem::path& path, const std::function<bool(std::string_view line)>& take,
                            bool* last_line_end = nullptr);

// A size limit as the messages say it: "64 KB", "64 MB" or "1000 bytes".
std::string size_limit_text(size_t limit);
// A line limit as the messages say it: "250,000 lines".
std::string line_limit_text(size_t limit);
// "The file "..." has more than 250,000 lines."
std::string too_many_lines_message(const std::filesystem::path& path, size_t limit);

}  // namespace corvanta
