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

constexpr size_t kChunk = 64 * 1024;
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

// Up to `wanted` bytes from the descriptor's position to its end.
bool read_up_to(int fd, size_t wanted, std::string& bytes) {
  while (bytes.size() < wanted) {
    const size_t have = bytes.size();
    const size_t step = std::min(kChunk, wanted - have);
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

InputFile read_file(const std::filesystem::path& path, size_t limit, bool head) {
  if (!names_a_file(path)) return unreadable(path, ENOENT);
  // O_NONBLOCK: opening a named pipe for reading would wait for a writer. O_NOCTTY: a terminal
  // never becomes the program's own.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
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
  const auto size = static_cast<uintmax_t>(status.st_size);
  if (!head && size > limit) return too_large(path, limit);

  InputFile file;
  file.size = size;
  // Room for the read that finds the end too: a text grown to it would be copied to twice its size.
  file.bytes.reserve(static_cast<size_t>(std::min<uintmax_t>(size, limit)) + kChunk);
  // One byte past the limit tells a file that grew past it (or whose size the system does not
  // know, as in /proc) from one that ends there.
  const size_t wanted = limit == SIZE_MAX ? limit : limit + 1;
  if (!read_up_to(fd.get(), wanted, file.bytes)) return unreadable(path, errno);
  if (file.bytes.size() > limit) {
    if (!head) return too_large(path, limit);
    file.bytes.resize(limit);
    file.cut = true;
  }
  return file;
}

}  // namespace

bool names_a_file(const std::filesystem::path& path) { return path.native().find('\0') == std::string::npos; }

bool nothing_at(const std::filesystem::path& path) {
  if (path.empty() || !names_a_file(path)) return true;
  struct stat status {};
  return ::lstat(path.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

InputFile read_input_file(const std::filesystem::path& path, size_t limit) { return read_file(path, limit, false); }

InputFile read_input_file_head(const std::filesystem::path& path, size_t limit) { return read_file(path, limit, true); }

InputFile read_source_file(const std::filesystem::path& path) {
  // The head says which bounds the file is held to; the whole file read says it again, so that
  // a file replaced in between is held to its own.
  const InputFile head = read_input_file_head(path, kHeadingBytes);
  if (!head.ok()) return head;
  const size_t read_limit = text_bounds_of(head.bytes).bytes;
  InputFile file = read_input_file(path, read_limit + marks_line_room);
  if (file.fault == InputFileFault::too_large) return too_large(path, read_limit);
  if (!file.ok()) return file;
  const std::string_view bytes = file.bytes;
  // Before its lines are counted: every character's NUL byte beside a CR or an LF would be counted
  // as lines of their own, and the file refused for a bound it does not reach.
  if (utf16_text(bytes)) return not_text(path);
  const TextBounds bounds = text_bounds_of(bytes);
  const std::string_view source = bytes.substr(0, find_marks_line(bytes).source_end);
  if (source.size() > std::min(bounds.bytes, read_limit)) return too_large(path, std::min(bounds.bytes, read_limit));
  if (count_text_lines(source, bounds.lines) > bounds.lines) return too_many_lines(path, bounds.lines);
  return file;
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
