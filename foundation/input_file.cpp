#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "file_descriptor.h"
#include "identity.h"
#include "source_file_text.h"
#include "text_lines.h"

namespace corvanta {

namespace {

// What a read asks for past what the file said it held when it was opened, when no room is left.
constexpr size_t kLeastRead = 4096;
// Enough of a file for the headings that tell the files the program makes.
constexpr size_t kHeadingBytes = 256;

InputFile refused(const std::filesystem::path& path, InputFileFault fault, const std::string& why) {
  InputFile file;
  file.fault = fault;
  file.message = "The file \"" + path.string() + "\" " + why;
  return file;
}

InputFile unreadable(const std::filesystem::path& path, int error) {
  return refused(path, InputFileFault::unreadable, "could not be read. " + std::string(std::strerror(error)) + ".");
}

InputFile not_regular(const std::filesystem::path& path) {
  return refused(path, InputFileFault::not_regular, "is not a regular file.");
}

InputFile too_large(const std::filesystem::path& path, size_t limit) {
  return refused(path, InputFileFault::too_large, "is larger than " + size_limit_text(limit) + ".");
}

InputFile too_many_lines(const std::filesystem::path& path, size_t limit) {
  return refused(path, InputFileFault::too_large, "has more than " + line_limit_text(limit) + ".");
}

InputFile changed(const std::filesystem::path& path) {
  InputFile file;
  file.fault = InputFileFault::changed;
  file.message = changed_while_read_message(path);
  return file;
}

FileStamp stamp_of(const struct stat& status) {
  return {.device = static_cast<uintmax_t>(status.st_dev),
          .inode = static_cast<uintmax_t>(status.st_ino),
          .size = static_cast<uintmax_t>(status.st_size),
          .modified_ns = int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec,
          .changed_ns = int64_t{status.st_ctim.tv_sec} * 1'000'000'000 + status.st_ctim.tv_nsec};
}

InputFile not_text(const std::filesystem::path& path) {
  return refused(path, InputFileFault::not_text, "is a UTF-16 text, which " + product_name + " does not read.");
}

// Whether the bytes are UTF-16, in either byte order: they open with its byte order mark, or in
// their first pairs of bytes one side holds a NUL in three pairs of four and more, the other side
// hardly ever, as the characters of the Latin alphabet give. A NUL byte here and there is a
// source's character like any other, and a run of NULs fills both sides.
bool utf16_text(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
  constexpr size_t kPairsLookedAt = 512;
  const size_t pairs = std::min(bytes.size() / 2, kPairsLookedAt);
  size_t nuls[2] = {0, 0};
  for (size_t pair = 0; pair < pairs; ++pair) {
    nuls[0] += bytes[2 * pair] == '\0';
    nuls[1] += bytes[2 * pair + 1] == '\0';
  }
  const size_t most = std::max(nuls[0], nuls[1]);
  const size_t fewest = std::min(nuls[0], nuls[1]);
  return pairs >= 2 && 4 * most >= 3 * pairs && 8 * fewest <= pairs;
}

// How much the next read into `bytes` asks for, at most `most`: what the file held when it was
// opened, less the `read` bytes read of it, and a byte more that finds its end; past that, the room
// `bytes` has left, or a little more. A string's room is filled before the read into it, so room
// for more than the file holds cost every read of a small file; one that grows meanwhile (as those
// in /proc do, which say they hold nothing) is read on as the string's room grows.
size_t read_step(uintmax_t size_at_open, size_t read, const std::string& bytes, size_t most) {
  const uintmax_t left = size_at_open - std::min<uintmax_t>(size_at_open, read);
  const size_t room = bytes.capacity() - bytes.size();
  const uintmax_t wanted = left > 0 ? left + 1 : room > 0 ? room : kLeastRead;
  return static_cast<size_t>(std::min<uintmax_t>(most, wanted));
}

// Up to `wanted` bytes from the descriptor's position to its end, of a file that held
// `size_at_open` bytes when it was opened.
bool read_up_to(int fd, uintmax_t size_at_open, size_t wanted, std::string& bytes) {
  while (bytes.size() < wanted) {
    const size_t have = bytes.size();
    const size_t step = read_step(size_at_open, have, bytes, wanted - have);
    bytes.resize(have + step);
    const ssize_t got = ::read(fd, bytes.data() + have, step);
    if (got < 0 && errno == EINTR) {
      bytes.resize(have);
      continue;
    }
    bytes.resize(have + static_cast<size_t>(std::max<ssize_t>(got, 0)));
    if (got < 0) return false;
    if (got == 0) break;
  }
  return true;
}

// Opens a regular file for reading, or says why it is not read.
InputFile open_regular(const std::filesystem::path& path, FileDescriptor& fd) {
  if (!names_a_file(path)) return unreadable(path, ENOENT);
  // O_NONBLOCK: opening a named pipe for reading would wait for a writer. O_NOCTTY: a terminal
  // never becomes the program's own.
  fd = FileDescriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    const int error = errno;
    // A socket cannot be opened at all, nor a link loop: say what it is rather than the
    // system's reason.
    struct stat status {};
    if (error == ELOOP || (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))) return not_regular(path);
    return unreadable(path, error);
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return unreadable(path, errno);
  if (!S_ISREG(status.st_mode)) return not_regular(path);
  InputFile file;
  file.size = static_cast<uintmax_t>(status.st_size);
  return file;
}

InputFile read_file(const std::filesystem::path& path, size_t limit, bool head) {
  FileDescriptor fd;
  InputFile file = open_regular(path, fd);
  if (!file.ok()) return file;
  if (!head && file.size > limit) return too_large(path, limit);
  // Room for the read that finds the end too: a text grown to it would be copied to twice its size.
  file.bytes.reserve(static_cast<size_t>(std::min<uintmax_t>(file.size, limit)) + 1);
  // One byte past the limit tells a file that grew past it (or whose size the system does not
  // know, as in /proc) from one that ends there.
  const size_t wanted = limit == SIZE_MAX ? limit : limit + 1;
  if (!read_up_to(fd.get(), file.size, wanted, file.bytes)) return unreadable(path, errno);
  if (file.bytes.size() > limit) {
    if (!head) return too_large(path, limit);
    file.bytes.resize(limit);
    file.cut = true;
  }
  return file;
}

// Where a block read so far may end: after its last line end, never between a CR and the LF
// that may follow it. 0 when no line ends in it.
size_t block_cut(std::string_view bytes) {
  const size_t lf = bytes.rfind('\n');
  const size_t cr = bytes.size() > 1 ? bytes.rfind('\r', bytes.size() - 2) : std::string_view::npos;
  if (lf == std::string_view::npos && cr == std::string_view::npos) return 0;
  if (lf == std::string_view::npos) return cr + 1;
  if (cr == std::string_view::npos) return lf + 1;
  return std::max(lf, cr) + 1;
}

// Whether the bytes are at most one line that is not empty, followed by empty lines or none.
bool holds_one_line(std::string_view bytes) {
  const size_t last_char = bytes.find_last_not_of("\r\n");
  return last_char == std::string_view::npos ||
         bytes.substr(0, last_char).find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

std::optional<FileStamp> stamp_of_open_file(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return std::nullopt;
  return stamp_of(status);
}

std::string changed_while_read_message(const std::filesystem::path& path) {
  return "The file \"" + path.string() + "\" changed while it was read.";
}

bool names_a_file(const std::filesystem::path& path) { return path.native().find('\0') == std::string::npos; }

bool nothing_at(const std::filesystem::path& path) {
  if (path.empty() || !names_a_file(path)) return true;
  struct stat status {};
  return ::lstat(path.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

InputFile read_input_file(const std::filesystem::path& path, size_t limit) { return read_file(path, limit, false); }

InputFile read_input_file_head(const std::filesystem::path& path, size_t limit) { return read_file(path, limit, true); }

// The text is held once, and three blocks more.
InputFile read_source_file(const std::filesystem::path& path) {
  SourceBlocks blocks(path);
  std::string text;
  for (std::string block; blocks.next(block);) {
    if (text.empty()) text.reserve(static_cast<size_t>(blocks.result().size));
    text += block;
  }
  InputFile file = blocks.result();
  if (file.ok()) file.bytes = std::move(text);
  return file;
}

SourceBlocks::SourceBlocks(const std::filesystem::path& path) : path_(path) {
  // The head says which bounds the file is held to; the whole file read says it again, so that
  // a file replaced in between is held to its own.
  const InputFile head = read_input_file_head(path, kHeadingBytes);
  if (!head.ok()) {
    refuse(head);
    return;
  }
  read_limit_ = text_bounds_of(head.bytes).bytes;
  // A listing is the assembler's, and holds no marks line: one past its bound is not read.
  marks_room_ = text_kind_of(head.bytes) == TextKind::listing ? 0 : marks_line_room;
  InputFile opened = open_regular(path, fd_);
  if (opened.ok() && opened.size > read_limit_ + marks_room_) opened = too_large(path, read_limit_);
  const std::optional<FileStamp> stamp = opened.ok() ? stamp_of_open_file(fd_.get()) : std::nullopt;
  if (opened.ok() && !stamp) opened = unreadable(path, errno);
  if (!opened.ok()) {
    refuse(std::move(opened));
    return;
  }
  stamp_ = *stamp;
  result_.size = opened.size;
}

bool SourceBlocks::refuse(InputFile refusal) {
  result_.fault = refusal.fault;
  result_.message = std::move(refusal.message);
  at_end_ = true;
  held_.clear();
  return false;
}

bool SourceBlocks::read_following(std::string& block) {
  block.assign(pending_);
  pending_.clear();
  const size_t limit = read_limit_ + marks_room_;
  // One byte past the limit tells a file that grew past it from one that ends there.
  for (bool cut_found = false; !at_end_ && (block.size() < source_block_bytes || !cut_found);) {
    const size_t have = block.size();
    const size_t step =
        read_step(result_.size, bytes_read_, block, std::min(source_block_bytes, limit + 1 - bytes_read_));
    block.resize(have + step);
    const ssize_t got = ::read(fd_.get(), block.data() + have, step);
    block.resize(have + static_cast<size_t>(std::max<ssize_t>(got, 0)));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return refuse(unreadable(path_, errno));
    hash_.add(std::string_view(block.data() + have, static_cast<size_t>(got)));
    if (got == 0) at_end_ = true;
    // Its end is where a write on the way shows: the stamp then is not the one it was opened with.
    if (got == 0 && stamp_of_open_file(fd_.get()) != std::optional<FileStamp>(stamp_)) return refuse(changed(path_));
    if (got == 0) result_.content_hash = hash_.value();
    bytes_read_ += static_cast<size_t>(got);
    if (bytes_read_ > limit) return refuse(too_large(path_, read_limit_));
    cut_found = block_cut(block) > 0;
  }
  if (!at_end_) {
    const size_t cut = block_cut(block);
    pending_.assign(block, cut);
    block.resize(cut);
  }
  return true;
}

bool SourceBlocks::next(std::string& block) {
  block.clear();
  if (result_.fault != InputFileFault::none) return false;
  if (!started_) {
    started_ = true;
    if (!read_following(held_)) return false;
    // Before its lines are counted: every character's NUL byte beside a CR or an LF would be
    // counted as lines of their own, and the file refused for a bound it does not reach.
    if (utf16_text(held_)) return refuse(not_text(path_));
    bounds_ = text_bounds_of(held_);
  }
  if (held_.empty()) return false;
  // The blocks' room goes round: the block handed out last time becomes room to read into.
  std::string following = std::move(spare_);
  following.swap(block);
  if (!read_following(following)) return false;
  // The file's last line that is not empty, and the empty lines after it, go with the line end
  // before it: the marks line is found, and left out of the bounds, in the file's last block.
  if (at_end_ && !following.empty() && holds_one_line(following)) {
    held_ += following;
    following.clear();
  }
  size_t source_bytes = held_.size();
  if (following.empty()) {
    const size_t source_end = find_marks_line(std::string_view(held_)).source_end;
    const size_t before = bytes_read_ - held_.size();
    if (before + source_end > std::min(bounds_.bytes, read_limit_))
      return refuse(too_large(path_, std::min(bounds_.bytes, read_limit_)));
    source_bytes = source_end;
  }
  const size_t most = bounds_.lines - std::min(bounds_.lines, lines_given_);
  lines_before_ = lines_given_;
  lines_given_ += count_text_lines(std::string_view(held_).substr(0, source_bytes), most);
  if (lines_given_ > bounds_.lines) return refuse(too_many_lines(path_, bounds_.lines));
  block.swap(held_);
  held_.swap(following);
  spare_ = std::move(following);
  return true;
}

InputFile read_source_lines(const std::filesystem::path& path, const std::function<bool(std::string_view line)>& take,
                            bool* last_line_end) {
  SourceBlocks blocks(path);
  bool taking = true;
  bool ended = false;
  for (std::string block; blocks.next(block);) {
    ended = ends_with_line_end(block);
    for (TextLines lines(block); taking && lines.next();) taking = take(lines.line());
  }
  if (last_line_end) *last_line_end = ended;
  return blocks.result();
}

TextKind text_kind_of(std::string_view head) {
  if (head.starts_with(kCompiledProgramHeading)) return TextKind::compiled_program;
  TextLines lines(head);
  const bool rule =
      lines.next() && !lines.line().empty() && lines.line().find_first_not_of('-') == std::string_view::npos;
  return rule && lines.next() && lines.line() == kListingTitle ? TextKind::listing : TextKind::source;
}

TextBounds text_bounds_of(std::string_view head) {
  switch (text_kind_of(head)) {
    case TextKind::compiled_program: return {compiled_program_file_limit, compiled_program_line_limit};
    case TextKind::listing: return {listing_file_limit, listing_line_limit};
    case TextKind::source: break;
  }
  return {source_file_limit, source_line_limit};
}

std::string size_limit_text(size_t limit) {
  if (limit >= (size_t{1} << 20) && limit % (size_t{1} << 20) == 0) return std::to_string(limit >> 20) + " MB";
  if (limit >= 1024 && limit % 1024 == 0) return std::to_string(limit >> 10) + " KB";
  return std::to_string(limit) + " bytes";
}

std::string line_limit_text(size_t limit) {
  const std::string digits = std::to_string(limit);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped + (limit == 1 ? " line" : " lines");
}

std::string too_many_lines_message(const std::filesystem::path& path, size_t limit) {
  return too_many_lines(path, limit).message;
}

}  // namespace corvanta
