// Directive corrections and INCLUDE splicing.
#include "assembler/preprocessor.h"

#include <pthread.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <functional>
#include <set>
#include <string>

#include "assembler/error_list.h"
#include "foundation/line_cleaning.h"
#include "foundation/tests/thread_clock.h"

#include "assembly_fixture.h"

namespace corvanta {
namespace {

TEST(DirectiveCorrections, RewriteOtherAssemblersForms) {
  struct Case {
    const char* old;
    const char* corrected;
  } cases[] = {
      {" output x.bin", ";Line removed by ASM preprocessor:  output x.bin"},
      {"org 100h", " org 100h ;Line modified by ASM preprocessor (ORG correction): org 100h"},
      {".org 100h ;c", " .org 100h ;Line modified by ASM preprocessor (.ORG correction): .org 100h ;c"},
      {"start: org", "start: org 0 ;Line modified by ASM preprocessor (ORG correction): start: org"},
      {"forge: org", "forge: org 0 ;Line modified by ASM preprocessor (ORG correction): forge: org"},
      {" *= 200h", " .ORG 200h ;Line modified by ASM preprocessor (*= correction):  *= 200h"},
      {"x := 5", "x = 5 ;Line modified by ASM preprocessor (:= correction): x := 5"},
      {"x=5", "x = 5"},
      {"x =5 ; y=1", "x = 5 ; y=1"},
      {" ld a,'='", " ld a,'='"},
      {" nop ; org", " nop ; org"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(correct_directive_forms(c.old, clean_assembler_line(c.old)), c.corrected) << c.old;
  }
}

class IncludeTest : public AssemblyTest {
 protected:
  // test.asm includes f1.inc, and each fK.inc holds a label and includes f<K+1>.inc, up to fN.inc.
  void write_include_chain(int files) {
    for (int k = 1; k <= files; ++k) {
      const std::string next = k < files ? " include \"f" + std::to_string(k + 1) + ".inc\"\r\n" : "";
      write("f" + std::to_string(k) + ".inc", "l" + std::to_string(k) + ": nop\r\n" + next);
    }
  }
  static constexpr const char* kChainMain = " .org 0\r\n include \"f1.inc\"\r\n end\r\n";
};

// Runs the work on a thread of its own with a stack of the given size rather than the main
// thread's 8 MB, where work that recurses per file runs out long before.
void run_with_stack(size_t stack_bytes, std::function<void()> work) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, stack_bytes), 0);
  pthread_t thread;
  const auto run = [](void* given) -> void* {
    (*static_cast<std::function<void()>*>(given))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

// The names of the folder's files that were opened while the work ran.
std::set<std::string> files_opened(const std::filesystem::path& folder, const std::function<void()>& work) {
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  EXPECT_GE(watch, 0);
  EXPECT_GE(inotify_add_watch(watch, folder.c_str(), IN_OPEN), 0);
  work();
  std::set<std::string> names;
  alignas(inotify_event) char events[64 * 1024];
  for (ssize_t got; (got = read(watch, events, sizeof events)) > 0;) {
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->len > 0 && !(event->mask & IN_ISDIR)) names.insert(event->name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  close(watch);
  return names;
}

TEST_F(IncludeTest, IncludedFilesTakeThePlaceOfTheirIncludeLines) {
  write("inner.inc", " DB 3\r\n");
  write("outer.inc", " DB 2\n INCLUDE \"inner.inc\"");
  EXPECT_EQ(assemble(" DB 1\r\n INCLUDE \"outer.inc\"\r\n DB 4\r\n include <outer.inc>\r\n"), 0);
  std::string bytes;
  for (int32_t i = assembler_.asm_line_table.first(); i != 0; i = line(i).next) {
    if (!line(i).opcodes.empty()) bytes += line(i).opcodes + " ";
  }
  EXPECT_EQ(bytes, "01 02 03 04 02 03 ");
  ASSERT_EQ(assembler_.asm_line_table.asm_include_files.size(), 5u);
  EXPECT_EQ(line(7).level, 1);
  EXPECT_EQ(line(9).level, 2);
  EXPECT_EQ(line(9).line_no, 1);
}

// The file is read once; each INCLUDE, under any spelling of its path, still gets its own
// copy of the lines, corrected on its own.
TEST_F(IncludeTest, AFileIncludedAgainUnderAnotherSpellingSplicesItsOwnCopy) {
  std::filesystem::create_directories(folder_ / "sub");
  write("twice.inc", "org 10h\r\n DB 5\r\n");
  EXPECT_EQ(assemble(" INCLUDE \"twice.inc\"\r\n INCLUDE \"sub/../twice.inc\"\r\n"), 0);
  ASSERT_EQ(assembler_.asm_line_table.count(), 6);
  for (int32_t first : {3, 5}) {
    EXPECT_EQ(line(first).text, " org 10h ;Line modified by ASM preprocessor (ORG correction): org 10h");
    EXPECT_EQ(line(first + 1).opcodes, "05");
    EXPECT_EQ(line(first + 1).address, 0x10);
  }
  EXPECT_EQ(assembler_.asm_line_table.asm_include_files.size(), 3u);
}

// The program runs in the user's locale, where the C library's letter case is not ASCII's: a
// Turkish one has no capital of 'i' in a byte. A source reads the same in every locale.
TEST_F(IncludeTest, ASourceReadsTheSameInEveryLocale) {
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  write("inc.asm", " DB 1\r\n");
  for (const char* locale : {"tr_TR.UTF-8", "tr_TR.ISO-8859-9", "de_DE.ISO-8859-1"}) {
    ASSERT_NE(std::setlocale(LC_CTYPE, locale), nullptr) << locale << " is missing (Debian package locales-all)";
    EXPECT_EQ(assemble("i1 EQU 5\r\n include \"inc.asm\"\r\n INCLUDE \"inc.asm\"\r\n ld a,i1\r\n"), 0)
        << locale << ": " << assembler_error_list_text(assembler_.asm_error_list);
    std::string bytes;
    for (int32_t i = assembler_.asm_line_table.first(); i != 0; i = line(i).next) {
      if (!line(i).opcodes.empty()) bytes += line(i).opcodes + " ";
    }
    EXPECT_EQ(bytes, "01 01 3E 05 ") << locale;
  }
  std::setlocale(LC_CTYPE, before.c_str());
}

TEST_F(IncludeTest, IncludePathsAreTakenFromTheIncludingFilesFolder) {
  std::filesystem::create_directories(folder_ / "Lib");
  write("Lib/Inner.INC", " DB 7\r\n");
  write("Lib/Outer.asm", " INCLUDE \"Inner.INC\"\r\n");
  EXPECT_EQ(assemble(" INCLUDE \"Lib/Outer.asm\"\r\n"), 0) << assembler_error_list_text(assembler_.asm_error_list);
  EXPECT_EQ(line(3).opcodes, "07");
  EXPECT_EQ(assemble(" INCLUDE \"Lib\\Outer.asm\"\r\n"), 0);
}

// Sources written where letter case does not matter name folders in any case too: each part of
// the path is matched with case ignored when the path as written names nothing.
TEST_F(IncludeTest, EveryPartOfAPathInAnotherLetterCaseIsFound) {
  std::filesystem::create_directories(folder_ / "sub" / "Deep");
  write("sub/b.asm", " DB 1\r\n");
  write("sub/Deep/x.inc", " DB 2\r\n");
  for (const char* source : {" INCLUDE \"SUB/b.asm\"\r\n INCLUDE \"Sub\\deep\\X.INC\"\r\n",
                             " INCLUDE \"sub\\B.ASM\"\r\n INCLUDE \"SUB/DEEP/x.inc\"\r\n"}) {
    EXPECT_EQ(assemble(source), 0) << source << assembler_error_list_text(assembler_.asm_error_list);
    EXPECT_EQ(read("test.obj"), "\x01\x02") << source;
    EXPECT_EQ(assembler_.asm_line_table.asm_include_files[1], folder_ / "sub" / "b.asm");
    EXPECT_EQ(assembler_.asm_line_table.asm_include_files[2], folder_ / "sub" / "Deep" / "x.inc");
  }
  EXPECT_NE(read("test.lst").find(";Included with letter case ignored: b.asm"), std::string::npos);
  // A nested include finds its own folder in another case too.
  write("sub/outer.inc", " INCLUDE \"DEEP/X.inc\"\r\n");
  EXPECT_EQ(assemble(" INCLUDE \"sub/outer.inc\"\r\n"), 0) << assembler_error_list_text(assembler_.asm_error_list);
  EXPECT_EQ(read("test.obj"), "\x02");
  // Two folders that differ only in case are named both.
  std::filesystem::create_directories(folder_ / "SUB");
  EXPECT_EQ(assemble(" INCLUDE \"Sub/b.asm\"\r\n"), 1);
  const std::string text = assembler_error_list_text(assembler_.asm_error_list);
  EXPECT_NE(text.find("matches more than one folder when letter case is ignored: \"SUB\" and \"sub\"."),
            std::string::npos)
      << text;
}

// Every letter, not ASCII alone, matches in either case; the name on disk is UTF-8 and the
// INCLUDE line may come from a code page source.
TEST_F(IncludeTest, LettersBeyondAsciiMatchInEitherCase) {
  struct Case {
    const char* folder;
    const char* file;
    const char* source;
  };
  const Case cases[] = {
      {"\xC3\xA4rger", "x.asm", " INCLUDE \"\xC4RGER/x.asm\"\r\n"},                 // ärger/, ÄRGER in the code page
      {"\xC3\xA4rger", "x.asm", " INCLUDE \"\xC3\x84RGER/X.ASM\" ; \xC3\xA9\r\n"},  // ÄRGER in UTF-8
      {"Caf", "\xC3\x89.asm", " INCLUDE \"caf/\xC3\xA9.asm\"\r\n"},                 // Caf/É.asm, caf/é.asm
      {"\xD0\x9F\xD1\x80\xD0\xBE", "\xCE\xA3.inc",
       " INCLUDE \"\xD0\xBF\xD1\x80\xD0\xBE/\xCF\x82.INC\"\r\n"},  // Про/Σ.inc, про/ς.INC
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = folder_ / c.folder / c.file;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << " DB 7\r\n";
    EXPECT_EQ(assemble(c.source), 0) << c.source << assembler_error_list_text(assembler_.asm_error_list);
    EXPECT_EQ(read("test.obj"), "\x07") << c.source;
    std::filesystem::remove_all(folder_ / c.folder);
  }
}

// The name as written beside the including file wins over a name that only matches with case
// ignored beside the main file.
TEST_F(IncludeTest, AnExactNameBesideTheIncluderWinsOverACaseFreeOneBesideTheMainFile) {
  std::filesystem::create_directories(folder_ / "sub");
  write("C.ASM", " DB 1\r\n");
  write("sub/c.asm", " DB 2\r\n");
  write("sub/outer.inc", " INCLUDE \"c.asm\"\r\n");
  EXPECT_EQ(assemble(" INCLUDE \"sub/outer.inc\"\r\n"), 0) << assembler_error_list_text(assembler_.asm_error_list);
  EXPECT_EQ(read("test.obj"), "\x02");
  EXPECT_EQ(assembler_.asm_line_table.asm_include_files[2], folder_ / "sub" / "c.asm");
}

TEST_F(IncludeTest, ANestedIncludeFoundNowhereNamesEveryFolderSearched) {
  std::filesystem::create_directories(folder_ / "sub");
  write("sub/outer.inc", " INCLUDE \"none.inc\"\r\n");
  EXPECT_EQ(assemble(" INCLUDE \"sub/outer.inc\"\r\n"), 1);
  EXPECT_EQ(line(2).error, "File \"" + (folder_ / "none.inc").string() + "\" does not exist. Folders searched: \"" +
                               (folder_ / "").string() + "\" and \"" + (folder_ / "sub" / "").string() + "\".");
}

// Sources that keep every include beside the main file, and sources that keep an include
// beside the file including it, both assemble; the main file's folder is looked in first.
TEST_F(IncludeTest, ANestedIncludeIsFoundBesideTheMainFileOrBesideItsIncluder) {
  std::filesystem::create_directories(folder_ / "lib");
  write("lib/outer.inc", " INCLUDE \"flat.inc\"\r\n INCLUDE \"nested.inc\"\r\n INCLUDE \"both.inc\"\r\n");
  write("flat.inc", " DB 1\r\n");
  write("lib/nested.inc", " DB 2\r\n");
  write("both.inc", " DB 3\r\n");
  write("lib/both.inc", " DB 4\r\n");
  EXPECT_EQ(assemble(" INCLUDE \"lib/outer.inc\"\r\n"), 0) << assembler_error_list_text(assembler_.asm_error_list);
  const auto& files = assembler_.asm_line_table.asm_include_files;
  ASSERT_EQ(files.size(), 5u);
  EXPECT_EQ(files[2], folder_ / "flat.inc");
  EXPECT_EQ(files[3], folder_ / "lib" / "nested.inc");
  EXPECT_EQ(files[4], folder_ / "both.inc");
  EXPECT_EQ(read("test.obj"), "\x01\x02\x03");
}

// A name written in another letter case than the file's (sources from systems where case does
// not matter) takes the one file it can mean, and the listing says which.
TEST_F(IncludeTest, ANameInAnotherLetterCaseTakesTheOneFileItMatches) {
  std::filesystem::create_directories(folder_ / "lib");
  write("Macros.Inc", " DB 5\r\n");
  write("lib/outer.inc", " INCLUDE \"PART.INC\"\r\n");
  write("lib/part.inc", " DB 6\r\n");
  EXPECT_EQ(assemble(" INCLUDE \"MACROS.INC\" ; macros\r\n INCLUDE \"lib/outer.inc\"\r\n"), 0)
      << assembler_error_list_text(assembler_.asm_error_list);
  EXPECT_EQ(read("test.obj"), "\x05\x06");
  const std::string listing = read("test.lst");
  EXPECT_NE(listing.find(" INCLUDE \"MACROS.INC\" ; macros ;Included with letter case ignored: Macros.Inc\r\n"),
            std::string::npos)
      << listing;
  EXPECT_NE(listing.find(" INCLUDE \"PART.INC\" ;Included with letter case ignored: part.inc\r\n"), std::string::npos);
  EXPECT_EQ(assembler_.asm_line_table.asm_include_files[1], folder_ / "Macros.Inc");
}

TEST_F(IncludeTest, ANameMatchingTwoFilesWithCaseIgnoredNamesBoth) {
  write("a.inc", " DB 1\r\n");
  write("A.inc", " DB 2\r\n");
  EXPECT_EQ(assemble(" INCLUDE \"A.INC\"\r\n"), 1);
  const std::string text = assembler_error_list_text(assembler_.asm_error_list);
  EXPECT_NE(text.find("A.INC\" matches more than one file when letter case is ignored: \"A.inc\" and \"a.inc\"."),
            std::string::npos)
      << text;
  EXPECT_EQ(assemble(" INCLUDE \"a.inc\"\r\n"), 0);  // the exact name needs no guess
  // The file's name matches what is no regular file twice: still files, not folders, as named.
  ASSERT_EQ(::mkfifo((folder_ / "p.inc").c_str(), 0600), 0);
  std::filesystem::create_directory(folder_ / "P.INC");
  EXPECT_EQ(assemble(" INCLUDE \"P.inc\"\r\n"), 1);
  EXPECT_NE(assembler_error_list_text(assembler_.asm_error_list)
                .find("P.inc\" matches more than one file when letter case is ignored: \"P.INC\" and \"p.inc\"."),
            std::string::npos)
      << assembler_error_list_text(assembler_.asm_error_list);
}

TEST_F(IncludeTest, IncludeErrorsAreReportedOnTheIncludeLine) {
  write("self.inc", " NOP\r\n INCLUDE \"self.inc\"\r\n");
  write("a.inc", " INCLUDE \"b.inc\"\r\n");
  write("b.inc", " INCLUDE \"a.inc\"\r\n");
  write("x.txt", "");
  struct Case {
    const char* source;
    const char* error;
  } cases[] = {
      {" INCLUDE missing.inc\r\n", "Invalid argument of the INCLUDE directive."},
      {" INCLUDE \"x.txt\"\r\n", ".ASM (or .INC) file extension expected."},
      {" INCLUDE \"none.inc\"\r\n", "does not exist."},
      {"here: INCLUDE \"self.inc\"\r\n", "A label is not allowed on an INCLUDE line."},
      {" INCLUDE \"self.inc\"\r\n", "includes itself."},
      {" INCLUDE \"a.inc\"\r\n", "includes itself."},
      {" INCLUDE \"test.asm\"\r\n", "includes itself."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(assemble(c.source), 1) << c.source;
    const auto& entries = assembler_.asm_error_list.entries;
    ASSERT_EQ(entries.size(), 1u) << c.source;
    EXPECT_NE(entries[0].text.find(c.error), std::string::npos) << entries[0].text;
  }
}

// The system takes a name only up to a NUL byte: "a<NUL>b.inc" would include the file "a".
TEST_F(IncludeTest, ANameWithANulByteNamesNoFile) {
  write("a", " DB 7\r\n");
  EXPECT_EQ(assemble(std::string(" INCLUDE \"a\0b.inc\"\r\n", 20)), 1);
  const auto& entries = assembler_.asm_error_list.entries;
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_NE(entries[0].text.find("does not exist."), std::string::npos) << entries[0].text;
  EXPECT_EQ(assembler_.asm_line_table.asm_include_files.size(), 1u);  // the main file alone
}

TEST_F(IncludeTest, NestingBeyondTheLimitIsAnError) {
  host_.number_settings["Assembler Include Nesting Level Limit"] = 2;
  write("l1.inc", " INCLUDE \"l2.inc\"\r\n");
  write("l2.inc", " INCLUDE \"l3.inc\"\r\n");
  write("l3.inc", " NOP\r\n");
  EXPECT_EQ(assemble(" INCLUDE \"l1.inc\"\r\n"), 1);
  const auto& entries = assembler_.asm_error_list.entries;
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].file, (folder_ / "l2.inc").string());
  EXPECT_NE(entries[0].text.find("INCLUDE nesting level limit (2) exceeded."), std::string::npos);
  EXPECT_EQ(assembler_.asm_error_list.asm_error_in_include, 1);
}

// A chain of files each including the next is spliced down to the nesting limit and refused there:
// a chain of thousands was measured file by file to its end before, one call deeper per file, and
// ran out of stack.
TEST_F(IncludeTest, AChainOfIncludesFarPastTheLimitIsRefusedAtTheLimit) {
  write_include_chain(3000);
  run_with_stack(256 * 1024, [this] { assemble(kChainMain); });
  const auto& entries = assembler_.asm_error_list.entries;
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].file, (folder_ / "f10.inc").string());
  EXPECT_EQ(entries[0].line, 2);
  EXPECT_NE(entries[0].text.find("INCLUDE nesting level limit (10) exceeded."), std::string::npos) << entries[0].text;
  EXPECT_EQ(assembler_.asm_line_table.asm_include_files.size(), 11u);  // the main file and f1..f10
}

// Of a chain two files longer than the limit (10), f11.inc and f12.inc are never spliced, so they
// are not read either.
TEST_F(IncludeTest, OnlyTheFilesWithinTheLimitAreRead) {
  write_include_chain(12);
  std::set<std::string> expected{"test.asm"};
  for (int k = 1; k <= 10; ++k) expected.insert("f" + std::to_string(k) + ".inc");
  std::set<std::string> sources;
  for (const std::string& name : files_opened(folder_, [this] { assemble(kChainMain); })) {
    if (name.ends_with(".inc") || name.ends_with(".asm")) sources.insert(name);
  }
  EXPECT_EQ(sources, expected);
  EXPECT_EQ(assembler_.asm_error_list.entries.size(), 1u);
}

// Every INCLUDE copies its file's lines again: eight files of ten INCLUDE lines each (1.4 KB)
// spliced ten million lines, filling memory at 130 MB/s without a word. The tree is refused on
// the main file's INCLUDE line before it is spliced, for its bytes or for its lines, whichever
// bound it passes first; an INCLUDE after it that fits still is.
TEST_F(IncludeTest, ATreeOfIncludesOverTheSourceLimitIsRefusedAtOnce) {
  const struct {
    std::string innermost_line;
    const char* error;
  } cases[] = {
      {" nop\r\n", "Error: The included files come to more than 250,000 lines."},
      {" nop ;" + std::string(400, '-') + "\r\n", "Error: The included files come to more than 64 MB."},
  };
  for (const auto& c : cases) {
    for (int k = 1; k <= 7; ++k) {
      std::string lines;
      for (int copy = 0; copy < 10; ++copy) lines += " include \"f" + std::to_string(k + 1) + ".inc\"\r\n";
      write("f" + std::to_string(k) + ".inc", lines);
    }
    write("f8.inc", c.innermost_line);
    const ThreadClock clock = ThreadClock::of_this_thread();
    EXPECT_EQ(assemble(" org 0\r\n include \"f1.inc\"\r\n include \"f7.inc\"\r\n halt\r\n"), 1);
    EXPECT_LT(clock.elapsed(), std::chrono::seconds(2));
    const auto& entries = assembler_.asm_error_list.entries;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].line, 2);
    EXPECT_EQ(entries[0].file, "");
    EXPECT_NE(entries[0].text.find(c.error), std::string::npos) << entries[0].text;
    // f7.inc and its ten copies of f8.inc, nothing of f1.inc.
    EXPECT_EQ(assembler_.asm_line_table.count(), 4 + 10 + 10);
    EXPECT_EQ(line(3).next, 5);
  }
}

// Files that each fit, included again and again: the INCLUDE whose lines would take the build past
// the bound is refused, those before it are spliced.
TEST_F(IncludeTest, TheIncludeThatPassesTheBoundOnLinesIsRefused) {
  write("third.inc", std::string(100'000, '\n'));
  EXPECT_EQ(assemble(" include \"third.inc\"\r\n include \"third.inc\"\r\n include \"third.inc\"\r\n"), 1);
  const auto& entries = assembler_.asm_error_list.entries;
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].line, 3);
  EXPECT_NE(entries[0].text.find("Error: The included files come to more than 250,000 lines."), std::string::npos)
      << entries[0].text;
  EXPECT_EQ(assembler_.asm_line_table.count(), 3 + 200'000);
}

}  // namespace
}  // namespace corvanta
