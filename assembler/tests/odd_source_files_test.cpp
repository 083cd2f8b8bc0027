// Sources that are not regular files: a named pipe as the source or as an include hung the
// assembly, /dev/zero filled memory. Each is refused at once with a message on the file or on
// the INCLUDE line that says what it is.
#include <fstream>

#include "assembler/source_reader.h"
#include "assembly_fixture.h"
#include "foundation/input_file.h"
#include "foundation/tests/odd_files.h"

namespace corvanta {
namespace {

class OddSources : public AssemblyTest {};

TEST_F(OddSources, AreRefusedAtOnce) {
  OddFiles odd;
  for (const OddKind kind : all_odd_kinds) {
    const std::string name = std::to_string(static_cast<int>(kind));
    const std::filesystem::path source = odd.make(kind, folder_ / (name + ".asm"));
    int32_t mode = kQuietMode;
    EXPECT_TRUE(odd.returns_in_time([&] { assembler_.assemble_file(name + ".asm", mode); })) << odd_kind_name(kind);
    EXPECT_EQ(mode, 1) << odd_kind_name(kind);
    const std::string errors = assembler_error_list_text(assembler_.asm_error_list);
    if (kind != OddKind::device) {  // the source is named in the folder, which /dev/zero is not
      EXPECT_NE(errors.find("\"" + source.string() + "\" is not a regular file."), std::string::npos) << errors;
    }

    // An include said that it did not exist, as a missing file does; named in another letter
    // case, it still did.
    const std::filesystem::path include = odd.make(kind, folder_ / (name + ".inc"));
    for (const std::string& written : {name + ".inc", name + ".INC"}) {
      int32_t errors_in_include = 0;
      EXPECT_TRUE(odd.returns_in_time([&] {
        errors_in_include = assemble(" INCLUDE \"" + written + "\"\r\n NOP\r\n");
      })) << odd_kind_name(kind)
          << written;
      EXPECT_EQ(errors_in_include, 1) << odd_kind_name(kind) << written;
      if (kind == OddKind::device) continue;  // nothing made in the folder: a missing file
      const std::string include_errors = assembler_error_list_text(assembler_.asm_error_list);
      EXPECT_NE(include_errors.find("Error: The file \"" + include.string() + "\" is not a regular file."),
                std::string::npos)
          << include_errors;
    }
  }
}

TEST_F(OddSources, AGrowingSourceIsReadInPartOrRefused) {
  GrowingFile growing(folder_ / "grow.inc", ";" + std::string(65536, '-') + "\r\n",
                      source_file_limit + (size_t{4} << 20));
  std::string refusal;
  const auto lines = read_source_lines(folder_ / "grow.inc", &refusal);
  if (lines) EXPECT_LE((lines->size() - 1) * 65539, source_file_limit);
  else EXPECT_EQ(refusal, "The file \"" + (folder_ / "grow.inc").string() + "\" is larger than 64 MB.");
}

// An include over the limit said only that it could not be read.
TEST_F(OddSources, AnIncludeOverTheSizeLimitSaysWhy) {
  std::ofstream(folder_ / "big.inc").close();
  std::filesystem::resize_file(folder_ / "big.inc", source_file_limit + 1);  // sparse: costs no disk
  EXPECT_EQ(assemble(" INCLUDE \"big.inc\"\r\n"), 1);
  const std::string errors = assembler_error_list_text(assembler_.asm_error_list);
  EXPECT_NE(errors.find("The file \"" + (folder_ / "big.inc").string() + "\" is larger than 64 MB."), std::string::npos)
      << errors;
}

// 16 MB of empty lines is sixteen million lines: the assembler took gigabytes for them and ended
// in std::bad_alloc. A source or an include past the bound on lines is refused unread, with a
// message that names the file and the bound.
TEST_F(OddSources, AFileOfMoreLinesThanTheBoundIsRefused) {
  const std::string empty_lines(size_t{16} << 20, '\n');
  write("empty.asm", empty_lines);
  write("empty.inc", empty_lines);
  const auto refusal = [this](const std::string& name) {
    return "The file \"" + (folder_ / name).string() + "\" has more than 250,000 lines.";
  };
  int32_t mode = kQuietMode;
  assembler_.assemble_file("empty.asm", mode);
  EXPECT_EQ(mode, 1);
  ASSERT_EQ(assembler_.asm_error_list.entries.size(), 1u);
  EXPECT_EQ(assembler_.asm_error_list.entries[0].text, refusal("empty.asm"));
  EXPECT_EQ(assembler_.asm_line_table.count(), 0);

  EXPECT_EQ(assemble(" NOP\r\n INCLUDE \"empty.inc\"\r\n"), 1);
  ASSERT_EQ(assembler_.asm_error_list.entries.size(), 1u);
  EXPECT_EQ(assembler_.asm_error_list.entries[0].line, 2);
  EXPECT_NE(assembler_.asm_error_list.entries[0].text.find("Error: " + refusal("empty.inc")), std::string::npos)
      << assembler_.asm_error_list.entries[0].text;
  EXPECT_EQ(assembler_.asm_line_table.count(), 2);
}

}  // namespace
}  // namespace corvanta
