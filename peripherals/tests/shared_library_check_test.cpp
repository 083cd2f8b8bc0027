// A module library is checked whole before dlopen maps it: copies of the example module cut at
// many lengths are refused with a message (the loader itself dies with SIGBUS on most of
// them), damaged headers are refused, and the whole library still loads.
#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>

#include <QTemporaryDir>
#include <cstring>
#include <string>

#include "damaged_libraries.h"
#include "module_rig.h"
#include "peripherals/shared_library_check.h"

namespace corvanta {
namespace {

// Each test starts from the whole example module in image and damages a copy of it. Damaged bytes
// then go one of two ways: through register_copy to the registry as a file on disk, or straight to
// shared_library_fault in memory.
class LibraryCheck : public ::testing::Test, public ModuleRig {
 protected:
  void SetUp() override {
    image = file_bytes(EXAMPLE_MODULE_PATH);
    // A failed ASSERT here keeps the test body from running, so the tests may read the ELF header
    // and compute size - 1000 without checking the size again.
    ASSERT_GT(image.size(), 4096u);
  }
  // The bytes written as a library file and registered; the registry's answer.
  std::string register_copy(const std::string& bytes, std::string& error) {
    const std::string path = folder.filePath("libcopy.so").toStdString();
    write_bytes(path, bytes);
    return libraries.register_library(path, error);
  }
  template <typename Field>
  std::string with(size_t offset, Field value) const {
    // The type of value decides how many bytes are overwritten, so it must have the width of the
    // header field at offset. The field must lie inside the image, as memcpy checks no bounds.
    std::string bytes = image;
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
    return bytes;
  }

  QTemporaryDir folder;
  std::string image;
};

TEST_F(LibraryCheck, CopiesCutAtAnyLengthAreRefusedAndTheProgramGoesOn) {
  const size_t size = image.size();
  for (size_t length : {size_t{0}, size_t{3}, size_t{4}, size_t{63}, size_t{64}, size_t{500}, size_t{1000},
                        size_t{2000}, size_t{4000}, size_t{8000}, size_t{12000}, size - 1000, size - 1}) {
    // The module's size depends on the build. A length at or past its end would give the whole
    // library, which loads.
    if (length >= size) continue;
    std::string error;
    EXPECT_EQ(register_copy(image.substr(0, length), error), "") << length;
    // SELFMAG is 4, so cuts at 0 and 3 lack the full magic number and aren't recognised as a
    // library, while a cut at 4 has it and counts as incomplete.
    const std::string reason = length < SELFMAG ? "not a shared library." : "not a complete shared library.";
    EXPECT_NE(error.find("could not be loaded as a module library: " + reason), std::string::npos)
        << length << ": " << error;
  }
  EXPECT_TRUE(registry.paths.count("Board") == 0);
  std::string error;
  EXPECT_EQ(register_copy(image, error), "Board") << error;
}

TEST_F(LibraryCheck, DamagedHeadersAreRefusedWithTheirReason) {
  const ElfW(Ehdr)* header = reinterpret_cast<const ElfW(Ehdr)*>(image.data());
  uint64_t first_segment = header->e_phoff;  // of the first loadable segment
  // The walk steps through the program header table itself and has no bound. It ends because a
  // shared library has a loadable segment.
  while (reinterpret_cast<const ElfW(Phdr)*>(image.data() + first_segment)->p_type != PT_LOAD)
    first_segment += sizeof(ElfW(Phdr));
  // Each case spoils one thing, so the reason given can come from that alone. In the wrapping case
  // p_offset is the largest 64-bit value: adding p_filesz to it overflows to p_filesz - 1, which a
  // plain comparison with the file size would accept.
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"text", "not a library\n", "not a shared library"},
      {"magic", with(0, uint8_t{'E'}), "not a shared library"},
      {"class", with(EI_CLASS, uint8_t{ELFCLASSNONE}), "a shared library for another kind of machine"},
      {"program", with(offsetof(ElfW(Ehdr), e_type), uint16_t{ET_EXEC}), "not a shared library"},
      {"no segments", with(offsetof(ElfW(Ehdr), e_phnum), uint16_t{0}), "not a shared library"},
      {"segment table outside", with(offsetof(ElfW(Ehdr), e_phoff), ElfW(Off){image.size() - 8}),
       "not a complete shared library"},
      {"segment beyond the end", with(first_segment + offsetof(ElfW(Phdr), p_filesz), ElfW(Xword){image.size() + 1}),
       "not a complete shared library"},
      {"segment offset wraps", with(first_segment + offsetof(ElfW(Phdr), p_offset), ~ElfW(Off){0}),
       "not a complete shared library"},
      {"section table outside", with(offsetof(ElfW(Ehdr), e_shoff), ElfW(Off){image.size()}),
       "not a complete shared library"},
  };
  for (const Case& c : cases) EXPECT_EQ(shared_library_fault(c.bytes), c.reason) << c.what;
  EXPECT_EQ(shared_library_fault(image), "");
  // For a file that can't be opened the reason is the system's error text. A directory is refused
  // like a file of another kind.
  EXPECT_EQ(shared_library_file_fault(folder.filePath("missing.so").toStdString()), "No such file or directory");
  EXPECT_EQ(shared_library_file_fault(folder.path().toStdString()), "not a shared library");
}

}  // namespace
}  // namespace corvanta
