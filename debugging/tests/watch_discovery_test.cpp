// Discovery on compiled programs in a temporary folder: a hand-written .asm in the compiler's
// form and a real compile, both assembled by our assembler into the .lst that discovery reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "compiler/tests/basic_program_fixture.h"
#include "debugging/watch_files.h"
#include "debugging/watch_lists.h"
#include "foundation/number_texts.h"
#include "foundation/tests/full_disk.h"
#include "foundation/tests/odd_files.h"
#include "memory_watch_host.h"

namespace corvanta {
namespace {

// A program's .bas, .asm and .lst are put beside the path held in host.program, and WatchLists
// reads them to fill watch_all with the program's variables and watch_found with the compiler's
// own symbols. Entries from watch_found reach watch_all by a merge, either by hand or through a
// setting. User entries are kept in watch.dat in the same folder and join the list again at each
// discovery. Sort order and merge settings come from the host's map, so a test sets them before
// the call that uses them.
const char* const kCompiledAsm =
    "; Compiled with: Corvanta v14.92\r\n"
    "; Microprocessor model: Z80\r\n"
    ";\r\n"
    ";       The address of 'flag' (ushort) (global) is 0FEFFH (IX-1)\r\n"
    ";       The address of 'a' (array 3) (integer) (global) is 0FEF9H (IX-7)\r\n"
    ";       The address of 's' (array 17) (string) (global) is 0FEE8H (IX-24)\r\n"
    ";       The address of 'x' (integer) (main) is 0FEE6H (IX-26)\r\n"
    "quillmoor_temp_integer_1\t.EQU 0FEE4H\r\n"
    "quillmoor_temp_string_2\t.EQU 0FED3H\r\n"
    "PRINT_STR\t.EQU 0FEC7H\r\n"
    "REG_R0\t.EQU 0FEC6H\r\n"
    "\t.ORG 0000H\r\n"
    "\tHALT\r\n"
    "\t.END\r\n";

// Every name is followed by "; ", the last one too, so expected texts end that way and an empty
// list gives an empty text. The order is that of the list, which lets one comparison check content
// and sorting.
std::string names(const WatchList& list) {
  std::string text;
  for (const WatchEntry& e : list) text += e.name + "; ";
  return text;
}

class WatchDiscoveryTest : public testing::BasicProgramTest {
 protected:
  void SetUp() override {
    // GoogleTest calls only the overriding SetUp, so the base class's own has to be called here.
    BasicProgramTest::SetUp();
    host.program = (folder_ / "prog.obj").string();
  }
  // The source text does not matter, but the file must exist, since discovery finds nothing
  // without it. The ASSERT lines leave only this helper, not the test that called it.
  void write_compiled(const std::string& asm_text = kCompiledAsm) {
    write("prog.bas", "' source\r\n");
    write("prog.asm", asm_text);
    ASSERT_EQ(assemble(), 0);
    ASSERT_TRUE(exists("prog.lst"));
  }
  // A real compile of the source as prog.bas, assembled.
  void compile_and_assemble(const std::string& source) {
    // A failure returns from this helper alone; callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    ASSERT_FALSE(compile(source).empty()) << (host_.messages.empty() ? "" : host_.messages.front());
    ASSERT_EQ(assemble(), 0);
  }

  testing::MemoryWatchHost host;
  // Built from host, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  WatchLists lists{host};
};

// Load Variables From File on a named pipe hung the program; each odd kind is refused at once,
// with the lists as they were.
TEST_F(WatchDiscoveryTest, OddWatchFilesAreRefusedAtOnce) {
  // An entry made beforehand shows that a refused load leaves the list alone.
  lists.add_user_watch_variable({"mine", 12, 5, 0});
  OddFiles odd;
  for (const OddKind kind : all_odd_kinds) {
    const auto path = odd.make(kind, folder_ / (std::to_string(static_cast<int>(kind)) + ".txt"));
    WatchLists::WatchFileRead read;
    EXPECT_TRUE(odd.returns_in_time([&] { read = lists.load_watch_file(path.string()); })) << odd_kind_name(kind);
    EXPECT_EQ(read.refusal, "The file \"" + path.string() + "\" is not a regular file.");
    EXPECT_FALSE(lists.watch_list_file_loaded);
    EXPECT_EQ(names(lists.watch_all), "mine; ");
  }
}

TEST_F(WatchDiscoveryTest, FindsVariablesAndConstants) {
  write_compiled();
  lists.discover_watch_variables(0);
  EXPECT_EQ(names(lists.watch_all), "flag; a(0); a(1); a(2); s; x (main); ");
  // An array gives one entry per element: a starts at 0xFEF9 and an Integer takes 2 bytes, so a(1)
  // is at 0xFEFB. The string array s stays one entry, with its 17 bytes in extra.
  EXPECT_EQ(lists.watch_all[2], (WatchEntry{"a(1)", 3, 0xFEFB, 0}));
  EXPECT_EQ(lists.watch_all[4], (WatchEntry{"s", 6, 0xFEE8, 17}));
  ASSERT_EQ(lists.watch_found.size(), 4u);
  // The .EQU lines carry no length, yet the string entries have one, equal to the distance to the
  // next higher address: 0xFEE4 - 0xFED3 = 17 here, and 0xFED3 - 0xFEC7 = 12 for PRINT_STR.
  EXPECT_EQ(lists.watch_found[1], (WatchEntry{"quillmoor_temp_string_2 (system)", 6, 0xFED3, 17}));
  EXPECT_EQ(lists.watch_found[2], (WatchEntry{"PRINT_STR (system)", 6, 0xFEC7, 12}));
  EXPECT_EQ(lists.watch_found[3], (WatchEntry{"REG_R0 (system)", 12, 0xFEC6, 0}));
  EXPECT_GT(host.redraws, 0);

  lists.merge_found_watch_variables();
  lists.merge_found_watch_variables();  // once per reset
  // The second merge adds nothing: 6 variables and 4 found symbols, not 14 entries.
  EXPECT_EQ(lists.watch_all.size(), 6u + 4u);
}

TEST_F(WatchDiscoveryTest, AutomaticMergeOfTemporariesOnly) {
  write_compiled();
  // With this setting discovery merges by itself. The second setting limits that to the
  // quillmoor_temp_ names, so PRINT_STR and REG_R0 stay out.
  host.settings["Watch Variables Auto Add System Vars"] = 1;
  host.settings["Watch Variables Add Temp Vars Only"] = 1;
  lists.discover_watch_variables(0);
  EXPECT_EQ(names(lists.watch_all),
            "flag; a(0); a(1); a(2); s; x (main); quillmoor_temp_integer_1 (system); "
            "quillmoor_temp_string_2 (system); ");
}

TEST_F(WatchDiscoveryTest, NothingFoundWithoutCompanionsOrFromAnotherVersion) {
  // Only the five characters of the version in the first line change, so the empty lists can come
  // from nothing else.
  write_compiled(std::string(kCompiledAsm).replace(std::string(kCompiledAsm).find("14.92"), 5, "14.91"));
  lists.discover_watch_variables(0);
  EXPECT_TRUE(lists.watch_all.empty());
  EXPECT_TRUE(lists.watch_found.empty());

  write_compiled();
  // The .asm and .lst are still there; the missing source alone is enough for nothing to be found.
  std::filesystem::remove(folder_ / "prog.bas");
  lists.discover_watch_variables(0);
  EXPECT_TRUE(lists.watch_all.empty());
}

// A listing that cannot be read was skipped as if it were missing: discovery keeps its reason for
// the load to say, and finds nothing in it.
TEST_F(WatchDiscoveryTest, AListingThatCannotBeReadGivesItsReason) {
  write_compiled();
  const std::filesystem::path listing = folder_ / "prog.lst";
  std::filesystem::remove(listing);
  // 16 << 20 is 16,777,216 empty lines, far above the 250,000 named in the refusal.
  write("prog.lst", std::string(size_t{16} << 20, '\n'));
  lists.discover_watch_variables(0);
  EXPECT_EQ(lists.listing_refusal, "The file \"" + listing.string() + "\" has more than 250,000 lines.");
  EXPECT_EQ(names(lists.watch_all), "");
  std::filesystem::remove(listing);
  // A listing that is simply absent is no refusal, and the reason kept from the call before is
  // cleared.
  lists.discover_watch_variables(0);
  EXPECT_EQ(lists.listing_refusal, "");
}

TEST_F(WatchDiscoveryTest, UserEntriesKeptBesideProgram) {
  write_compiled();
  lists.discover_watch_variables(0);
  ASSERT_EQ(lists.add_user_watch_variable({"mine", 13, 0x8000, 0}), "");
  // With no entries the text is the owner's tag and a line end; cutting those last 2 characters
  // leaves what stands before the first entry.
  const std::string tag = watch_dat_text(host.program, {}).substr(0, watch_dat_text(host.program, {}).size() - 2);
  // Numbers are written in decimal, 0x8000 as 32768, and each entry ends with a comma.
  EXPECT_EQ(read("watch.dat"), tag + "mine,13,32768,0,\r\n");

  lists.discover_watch_variables(0);
  // Discovery builds the list anew and puts the entries read from watch.dat after the program's
  // own variables.
  EXPECT_EQ(names(lists.watch_all), "flag; a(0); a(1); a(2); s; x (main); mine; ");

  // A discovered variable leaves the display only; a user entry leaves watch.dat too.
  ASSERT_EQ(lists.remove_watch_variable("flag"), "");
  EXPECT_EQ(read("watch.dat"), tag + "mine,13,32768,0,\r\n");
  ASSERT_EQ(lists.remove_watch_variable("mine"), "");
  // Removing the last entry leaves a file with the tag alone; it is the next discovery that
  // deletes it.
  EXPECT_EQ(read("watch.dat"), tag + "\r\n");
  lists.discover_watch_variables(0);
  EXPECT_FALSE(exists("watch.dat"));  // read back without entries: deleted
}

TEST_F(WatchDiscoveryTest, WatchDatOfAnotherProgramOrPathCase) {
  struct Case {
    const char* what;
    std::string owner;
    bool kept;
  };
  const Case cases[] = {
      {"same path", (folder_ / "prog.obj").string(), true},
      {"letter case", (folder_ / "PROG.OBJ").string(), true},
      {"other program", (folder_ / "other.obj").string(), false},
  };
  for (const Case& c : cases) {
    // No program files are written in this test, so watch.dat is judged by its owner path alone.
    // Paths that differ only in letter case count as the same program, and the file of another
    // program is deleted.
    write("watch.dat", watch_dat_text(c.owner, {{"mine", 12, 5, 0}}));
    lists.discover_watch_variables(0);
    EXPECT_EQ(exists("watch.dat"), c.kept) << c.what;
    EXPECT_EQ(lists.watch_user.size(), c.kept ? 1u : 0u) << c.what;
  }
}

TEST_F(WatchDiscoveryTest, UpperCaseExtensionReadsNothing) {
  write_compiled();
  write("watch.dat", watch_dat_text(host.program, {{"mine", 12, 5, 0}}));
  // All companions of prog are in place, so the empty list comes from the extension's letter case.
  // The watch.dat is neither read nor deleted.
  host.program = (folder_ / "prog.HEX").string();
  lists.discover_watch_variables(0);
  EXPECT_TRUE(lists.watch_all.empty());
  EXPECT_TRUE(exists("watch.dat"));
}

TEST_F(WatchDiscoveryTest, DiscardDeletesOnlyTheLoadedProgramsWatchDat) {
  const auto other = folder_ / "other";
  std::filesystem::create_directories(other);
  std::ofstream(other / "watch.dat") << "file1|x|a,1,2,3,\r\n";
  write("watch.dat", watch_dat_text(host.program, {{"mine", 12, 5, 0}}));
  // The folder comes from host.program, so the watch.dat in the folder below it is not touched.
  lists.discard_user_watch_list();
  EXPECT_FALSE(exists("watch.dat"));
  EXPECT_TRUE(std::filesystem::exists(other / "watch.dat"));
}

TEST_F(WatchDiscoveryTest, SortOrdersAndLocationRebuild) {
  write_compiled();
  lists.discover_watch_variables(0);
  lists.merge_found_watch_variables();
  host.settings["Watch Variables Sort"] = watch_sort_address_up;
  lists.sort_watch_list(0);
  EXPECT_EQ(host.sort_caption, "Current Selection: By Address - Ascending");
  // REG_R0 has the lowest address of the ten entries, 0xFEC6, one below PRINT_STR.
  EXPECT_EQ(lists.watch_all.front().name, "REG_R0 (system)");

  host.settings["Watch Variables Sort"] = watch_sort_location_down;
  lists.sort_watch_list(0);  // rebuilt from the listing: the merged constants are gone
  EXPECT_EQ(names(lists.watch_all), "x (main); s; a(2); a(1); a(0); flag; ");

  // A stored 12 is shown as the location order and replaced by 0 in the settings.
  host.settings["Watch Variables Sort"] = 12;
  EXPECT_EQ(lists.watch_sort_menu(), "By Location - Ascending");
  EXPECT_EQ(host.settings["Watch Variables Sort"], 0);
}

TEST_F(WatchDiscoveryTest, WatchListFileSurvivesLoadsAndClearMemory) {
  write_compiled();
  lists.discover_watch_variables(0);
  const std::string path = (folder_ / "list.txt").string();
  ASSERT_EQ(lists.save_watch_file(path), "");
  // With the flag down, the reset empties the lists. After the load below, the same call leaves
  // them as they are.
  lists.watch_list_file_loaded = false;
  lists.reset_watch_lists();
  EXPECT_TRUE(lists.watch_all.empty());

  // The saved file starts with the program's path, which the load hands back apart from the
  // entries.
  EXPECT_EQ(lists.load_watch_file(path).first_line, host.program);
  EXPECT_EQ(lists.watch_all.size(), 6u);
  host.settings["Watch Variables Sort"] = watch_sort_location_down;
  lists.sort_watch_list(0);  // no listing rebuild while a file is loaded
  lists.discover_watch_variables(0);
  lists.reset_watch_lists();
  // The order is still the file's, although the setting asks for the reverse: neither sorting,
  // discovery nor reset rebuilt the list.
  EXPECT_EQ(names(lists.watch_all), "flag; a(0); a(1); a(2); s; x (main); ");
}

TEST_F(WatchDiscoveryTest, FailedWritesKeepOldFiles) {
  // Written while the disk still works, so that there is an old watch.dat to keep.
  lists.add_user_watch_variable({"mine", 12, 5, 0});
  const std::string kept = read("watch.dat");
  const std::string list_path = (folder_ / "list.txt").string();
  ASSERT_EQ(lists.save_watch_file(list_path), "");
  {
    // Lives to the end of this block, so the files are compared once writing works again.
    FullDisk full;
    const auto failure = [](const std::string& path) {
      return "The file \"" + path + "\" could not be written. File too large.";
    };
    EXPECT_EQ(lists.add_user_watch_variable({"more", 12, 6, 0}), failure(lists.watch_dat_path()));
    EXPECT_EQ(lists.save_watch_file(list_path), failure(list_path));
  }
  EXPECT_EQ(read("watch.dat"), kept);
  // The entry "more" never reached this file, and a line here ends without the comma that
  // watch.dat puts after each entry.
  EXPECT_EQ(read("list.txt"), host.program + "\r\nmine,12,5,0\r\n");
}

TEST_F(WatchDiscoveryTest, RealCompileIsFound) {
  ASSERT_NO_FATAL_FAILURE(
      compile_and_assemble("Dim count As Byte\r\nDim total As Integer\r\nDim n(2) As Long\r\n"
                           "Dim s[8] As String\r\nASM: ld a,(count)\r\n"));
  lists.discover_watch_variables(0);
  EXPECT_EQ(names(lists.watch_all), "count; total; n(0); n(1); s; ") << listing();
  // Stops the test before the indexes 2 to 4 below could reach past the end of a shorter list.
  ASSERT_GE(lists.watch_all.size(), 5u);
  // Entries 2 and 3 are n(0) and n(1); a Long takes 4 bytes.
  EXPECT_EQ(lists.watch_all[3].address, lists.watch_all[2].address + 4);
  // One more than the 8 in the declaration of s.
  EXPECT_EQ(lists.watch_all[4].extra, 9);
  EXPECT_FALSE(lists.watch_found.empty());
}

// Prog.BAS compiles to Prog.asm, Prog.lst and Prog.obj: its source is found in another letter
// case, where no file has the exact name.
TEST_F(WatchDiscoveryTest, ASourceNamedInCapitalsIsFound) {
  ASSERT_FALSE(compile("Dim count As Byte\r\ncount = 1\r\n", "Prog.BAS").empty());
  ASSERT_EQ(assemble("Prog"), 0);
  // Replaces the path from SetUp, since the file names here begin with a capital.
  host.program = (folder_ / "Prog.obj").string();
  lists.discover_watch_variables(0);
  EXPECT_EQ(names(lists.watch_all), "count; ");
  EXPECT_FALSE(lists.watch_found.empty());
}

// The Byte the compiler keeps beside a String passed by reference is its own, like its
// temporaries: it stays out of the user's variables and comes with the system variables when they
// are added, and with the temporaries when only those are.
TEST_F(WatchDiscoveryTest, TheCompilersLengthBytesAreItsOwn) {
  ASSERT_NO_FATAL_FAILURE(compile_and_assemble(
      "Dim a As String\r\nDim b[5] As String\r\nDim n As Byte\r\nn = 2\r\nCall f(a, b)\r\nEnd\r\n"
      "Proc f(ByRef x As String, ByRefOut y As String)\r\nx = \"q\" + y\r\ny = \"r\"\r\nEnd Proc\r\n"));
  const std::string user = "a; b; n; x (f); y (f); ";
  const std::string lengths = "quillmoor_temp_length_x (f) (system); quillmoor_temp_length_y (f) (system); ";
  struct Setting {
    int32_t auto_add, temps_only;
  };
  // No added symbols, then all of them, then the temporaries only. The same lists object serves
  // all three rounds, so each discovery must also drop what the round before had merged.
  for (const Setting setting : {Setting{0, 0}, Setting{1, 0}, Setting{1, 1}}) {
    SCOPED_TRACE("auto add " + std::to_string(setting.auto_add) + ", temporaries only " +
                 std::to_string(setting.temps_only));
    host.settings["Watch Variables Auto Add System Vars"] = setting.auto_add;
    host.settings["Watch Variables Add Temp Vars Only"] = setting.temps_only;
    lists.discover_watch_variables(0);
    // substr throws when its start lies past the end, so the start is held to the list's length in
    // case fewer names were found.
    std::string merged = names(lists.watch_all).substr(std::min(user.size(), names(lists.watch_all).size()));
    EXPECT_TRUE(names(lists.watch_all).starts_with(user)) << names(lists.watch_all);
    if (setting.auto_add == 0) {
      EXPECT_EQ(merged, "");
      // The first round has nothing merged yet, so the symbols are added by hand and must begin
      // with the same length bytes.
      lists.merge_found_watch_variables();  // "Add System Variables (advanced)"
      merged = names(lists.watch_all).substr(user.size());
    }
    EXPECT_TRUE(merged.starts_with(lengths)) << merged;
    // REG_R0 is no temporary, so it shows whether the setting for temporaries only was followed.
    EXPECT_EQ(merged.find("REG_R0 (system)") != std::string::npos, setting.temps_only == 0) << merged;
    const auto x = std::find_if(lists.watch_all.begin(), lists.watch_all.end(),
                                [](const WatchEntry& e) { return e.name == "quillmoor_temp_length_x (f) (system)"; });
    // Ends the test before the iterator is used, as a missing name would leave it at the end of
    // the list.
    ASSERT_NE(x, lists.watch_all.end());
    EXPECT_EQ(x->type, 12);
    // The address must stand in the listing in the form of a variable's comment, such as "0FEFFH
    // (IX-1)". The search has no leading 0, but it finds the four digits after it.
    EXPECT_NE(listing().find(hex4(static_cast<uint32_t>(x->address)) + "H (IX"), std::string::npos);
  }
}

}  // namespace
}  // namespace corvanta
