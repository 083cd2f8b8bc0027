/*
 * Judges an ELF file by its headers and tables, without looking at the code or data they describe.
 * The image and path entry points both wrap their source in a reader and pass it to one checker,
 * which returns the first fault it meets, or an empty string. That checker works from the file
 * header to the segments and then the sections, so each table is located only through header
 * fields already compared with this machine's layout. The path version adds the system's own error
 * text for files it cannot examine.
 */
#include "shared_library_check.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace corvanta {

namespace {

constexpr const char* not_a_library = "not a shared library";
constexpr const char* not_complete = "not a complete shared library";
constexpr const char* other_machine = "a shared library for another kind of machine";

#if __ELF_NATIVE_CLASS == 64
constexpr unsigned char native_class = ELFCLASS64;
#else
constexpr unsigned char native_class = ELFCLASS32;
#endif
#if __BYTE_ORDER == __LITTLE_ENDIAN
constexpr unsigned char native_data = ELFDATA2LSB;
#else
constexpr unsigned char native_data = ELFDATA2MSB;
#endif

// offset + length lies within the file, without overflow.
bool inside(uint64_t offset, uint64_t length, uint64_t file_size) {
  // The subtraction runs only when length fits the file, so it cannot wrap. In a 100-byte file,
  // offset 90 with length 20 fails because 90 exceeds 80, while an empty range at offset 100
  // passes.
  return length <= file_size && offset <= file_size - length;
}

// A table of `count` entries of the given size at `offset`, read whole; empty when it is not
// all inside the file.
template <typename Entry>
bool read_table(const FileBytesReader& read_at, uint64_t file_size, uint64_t offset, uint64_t count,
                std::vector<Entry>& table) {
  // Checking before the resize keeps a damaged count from allocating more than the file could
  // hold. The counts come from 16-bit header fields, so the product cannot overflow.
  if (!inside(offset, count * sizeof(Entry), file_size)) return false;
  table.resize(count);
  return count == 0 || read_at(offset, count * sizeof(Entry), table.data());
}

}  // namespace

std::string shared_library_fault(uint64_t file_size, const FileBytesReader& read_at) {
  ElfW(Ehdr) header;
  if (file_size < sizeof(header) || !read_at(0, sizeof(header), &header)) {
    // A file too short for a header counts as cut off only when its first four bytes are the ELF
    // magic; an empty file is simply not a library.
    return file_size >= SELFMAG && read_at(0, SELFMAG, &header) && std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0
               ? not_complete
               : not_a_library;
  }
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return not_a_library;
  // This must precede the reads of wider fields, which have their expected place and byte order
  // only when class and encoding are native.
  if (header.e_ident[EI_CLASS] != native_class || header.e_ident[EI_DATA] != native_data) return other_machine;
  if (header.e_type != ET_DYN) return not_a_library;
  // The table is read as an array of native entries, so the entry size must match exactly. PN_XNUM
  // means that the real count is stored elsewhere.
  if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 || header.e_phnum == PN_XNUM)
    return not_a_library;

  std::vector<ElfW(Phdr)> segments;
  if (!read_table(read_at, file_size, header.e_phoff, header.e_phnum, segments)) return not_complete;
  for (const ElfW(Phdr) & segment : segments) {
    const bool mapped = segment.p_type == PT_LOAD || segment.p_type == PT_DYNAMIC;
    if (mapped && !inside(segment.p_offset, segment.p_filesz, file_size)) return not_complete;
  }

  // The section header table usually comes last, so a file cut anywhere loses it.
  if (header.e_shoff == 0) return {};
  if (header.e_shentsize != sizeof(ElfW(Shdr))) return not_a_library;
  std::vector<ElfW(Shdr)> sections;
  if (!read_table(read_at, file_size, header.e_shoff, header.e_shnum, sections)) return not_complete;
  for (const ElfW(Shdr) & section : sections) {
    // A SHT_NOBITS section such as .bss occupies no file bytes, so its size may reach past the
    // end.
    if (section.sh_type != SHT_NOBITS && !inside(section.sh_offset, section.sh_size, file_size)) return not_complete;
  }
  return {};
}

std::string shared_library_fault(std::string_view image) {
  return shared_library_fault(image.size(), [image](uint64_t offset, size_t length, void* out) {
    if (!inside(offset, length, image.size())) return false;
    std::memcpy(out, image.data() + offset, length);
    return true;
  });
}

std::string shared_library_file_fault(const std::string& path) {
  // Opening a named pipe waits for a writer, and opening a device can act on it: only a
  // regular file is opened, without waiting in case it has just been replaced by a pipe.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::strerror(errno);
  if (!S_ISREG(status.st_mode)) return not_a_library;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  std::string fault;
  // The path may have come to name another file since the first check, so type and size are taken
  // again from the descriptor itself.
  if (::fstat(fd, &status) != 0) {
    fault = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    fault = not_a_library;
  } else {
    fault =
        shared_library_fault(static_cast<uint64_t>(status.st_size), [fd](uint64_t offset, size_t length, void* out) {
          auto* bytes = static_cast<char*>(out);
          while (length > 0) {
            // pread may deliver fewer bytes than asked, so the loop advances by what came. An
            // interrupted call is repeated; end of file before the full length fails the read.
            const ssize_t got = ::pread(fd, bytes, length, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            bytes += got;
            offset += static_cast<uint64_t>(got);
            length -= static_cast<size_t>(got);
          }
          return true;
        });
  }
  ::close(fd);
  return fault;
}

}  // namespace corvanta
