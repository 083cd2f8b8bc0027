// The output names of a BASIC source and the texts of the assembly and load reports.
#include <gtest/gtest.h>

#include "basicwindows/basic_names.h"

namespace corvanta {
namespace {

TEST(BasicNames, OnlyAFinalBasInAnyCaseIsDropped) {
  const struct {
    const char* name;
    const char* base;
    // In each row this is the base name plus a lower-case ".bas", so "Prog.BAS" changes case and
    // "a.bas.bas", which loses just one ending, comes back unchanged.
    const char* saved;
  } cases[] = {
      {"Prog.BAS", "Prog", "Prog.bas"},
      {"prog.txt", "prog.txt", "prog.txt.bas"},
      {"prog", "prog", "prog.bas"},
      {"a.bas.bas", "a.bas", "a.bas.bas"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(basic_base_name(c.name), c.base) << c.name;
    EXPECT_EQ(basic_save_name(c.name), c.saved) << c.name;
  }
}

// The digits are cut, not rounded, and the point counts as a character: 2300 / 1024 = 2.246 gives
// "2.24". Below 1K the leading zero goes first, so 10 / 1024 = 0.00976 gives ".009".
TEST(BasicNames, LoadedSizeCutsTheKilobytesToFourCharacters) {
  const struct {
    int size;
    const char* text;
  } cases[] = {
      {2300, "Total 2300 (2.24K) bytes loaded."}, {1024, "Total 1024 (1K) bytes loaded."},
      {512, "Total 512 (.5K) bytes loaded."},     {65536, "Total 65536 (64K) bytes loaded."},
      {10, "Total 10 (.009K) bytes loaded."},
  };
  for (const auto& c : cases) EXPECT_EQ(loaded_size_text(c.size), c.text) << c.size;
}

TEST(BasicNames, AssembledReportNamesTheOutputsWritten) {
  EXPECT_EQ(assembled_report("R", "/d/", "p", {true, true, "bin"}),
            "R\r\nListing file: /d/p.lst\r\nGenerated OBJ file: /d/p.obj\r\n"
            "Generated HEX file: /d/p.hex\r\nGenerated BIN file: /d/p.bin");
  // With both flags false the HEX and BIN lines go, although "bin" is still passed. The last line
  // carries no line break in either report.
  EXPECT_EQ(assembled_report("R", "/d/", "p", {false, false, "bin"}),
            "R\r\nListing file: /d/p.lst\r\nGenerated OBJ file: /d/p.obj");
}

}  // namespace
}  // namespace corvanta
