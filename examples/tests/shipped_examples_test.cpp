// The example programs that the first start copies into the data folder, as a newcomer uses
// them there: every assembly source assembles, every BASIC program compiles, assembles and
// runs to its end, and no two share a base name, since building one writes <name>.asm, .lst,
// .obj and .hex beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "assembler/assembler.h"
#include "assembler/error_list.h"
#include "compiler/tests/basic_program_fixture.h"

namespace corvanta {
namespace {

namespace fs = std::filesystem;

// The files the first start copies: those of the example folder itself, not of its subfolders.
std::vector<fs::path> shipped_files(const std::string& extension = {}) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(EXAMPLES_DIR)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
      files.push_back(entry.path());
  }
  return files;
}

std::string contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ShippedExamples, NoTwoShareABaseName) {
  std::map<std::string, std::string> owners;
  for (const fs::path& file : shipped_files()) {
    const auto [owner, inserted] = owners.emplace(file.stem().string(), file.filename().string());
    EXPECT_TRUE(inserted) << file.filename().string() << " and " << owner->second << " build into the same files";
  }
}

class ShippedExampleBuilds : public testing::BasicProgramTest {
 protected:
  // Assembles <name>.asm quietly; the assembler's error list, empty when it assembled.
  std::string assembly_errors(const std::string& name) {
    Assembler assembler(asm_host_);
    int32_t mode = kQuietMode;
    assembler.assemble_file(name + ".asm", mode);
    return mode == 0 ? std::string() : assembler_error_list_text(assembler.asm_error_list);
  }
};

TEST_F(ShippedExampleBuilds, EveryAssemblySourceAssembles) {
  const std::vector<fs::path> sources = shipped_files(".asm");
  ASSERT_FALSE(sources.empty());
  for (const fs::path& source : sources) {
    SCOPED_TRACE(source.filename().string());
    write(source.filename().string(), contents(source));
    EXPECT_EQ(assembly_errors(source.stem().string()), "");
    EXPECT_TRUE(exists(source.stem().string() + ".obj"));
  }
}

TEST_F(ShippedExampleBuilds, EveryBasicProgramCompilesAssemblesAndRunsToItsEnd) {
  const std::vector<fs::path> sources = shipped_files(".bas");
  ASSERT_FALSE(sources.empty());
  for (const fs::path& source : sources) {
    SCOPED_TRACE(source.filename().string());
    const std::string name = source.stem().string();
    // The editor hands the compiler its text with CR LF line ends.
    const std::string result = compile(testing::crlf_lines(contents(source)), source.filename().string());
    ASSERT_FALSE(result.empty()) << (host_.messages.empty() ? "" : host_.messages.front());
    ASSERT_EQ(assembly_errors(name), "") << listing(name);
    const testing::ProgramRun run = run_program(name);
    EXPECT_TRUE(run.halted) << "still running after the instruction limit";
    EXPECT_FALSE(run.port_writes.empty()) << "the program sent nothing to a port";
  }
}

}  // namespace
}  // namespace corvanta
