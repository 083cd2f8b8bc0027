// The system report over temporary files, the bug report's message and the load log's file.
#include <gtest/gtest.h>

#include "foundation/tests/qstring_printer.h"

#include "foundation/tests/odd_files.h"
#include "foundation/tests/temp_folder.h"
#include "services/bug_report_message.h"
#include "services/load_log_file.h"
#include "services/system_report.h"

namespace corvanta {
namespace {

// Compares whole reports as strings: a test creates files in the temporary folder, report() builds
// the report from up to three of them, and section(), head() and tail() put the expected text
// together. Both sides take the separator from report_separator(), so a change to it passes, while
// titles, paths, order and line ends must match to the character.
class SystemReportTest : public TempFolderTest {
 protected:
  // An empty name stays an empty string instead of going through path(), and so stands for "no
  // file of this kind was used last".
  QString report(const QString& hex, const QString& bas, const QString& asm_file) {
    SystemReportInputs in{QStringLiteral("Corvanta"),
                          QStringLiteral("14.92"),
                          QStringLiteral("0\tA\t1\r\n"),
                          hex.isEmpty() ? QString() : path(hex),
                          bas.isEmpty() ? QString() : path(bas),
                          asm_file.isEmpty() ? QString() : path(asm_file)};
    return build_system_report(in);
  }
  // The title runs straight into the path, so each title has to bring its own trailing blank. The
  // text has to end with its line end already, because the next separator follows directly.
  QString section(const QString& title, const QString& name, const QString& text) {
    return report_separator() + "\r\n" + title + path(name) + "\r\n" + text;
  }
  // The line with the tabs repeats the registry text that report() passes in; the two must be
  // changed together.
  QString head() { return report_separator() + "\r\nCorvanta v14.92 registry key values:\r\n0\tA\t1\r\n"; }
  // A bare separator closes the report, so one without file sections is head() followed at once by
  // tail().
  QString tail() { return report_separator() + "\r\n"; }
};

TEST_F(SystemReportTest, SectionsForTheFilesUsedLast) {
  make_file("prog.hex", ":00000001FF\r\n");
  make_file("prog.bas", "print 1\r\n");
  // The last line has no line end; the expected section adds "\r\n" so that the next separator
  // starts on its own line.
  make_file("other.bas", "include \"lib.bas\"\r\nprint 2");
  make_file("lib.bas", "' library\r\n");
  // CR alone parts the lines here. Both includes must still be found, while the quoted text keeps
  // its CRs and only gains the final "\r\n".
  make_file("mac.bas", "include \"lib.bas\"\rinclude \"sub/defs.inc\"\rprint 4");
  make_folder("sub");
  // defs.inc exists in "sub" and not in the folder above, so it is found only if the name is taken
  // relative to main.asm. The keyword counts in capitals and after a leading blank; the missing
  // file and the empty name add no section.
  make_file("sub/main.asm", " INCLUDE \"defs.inc\"\r\n include \"missing.inc\"\r\n include \"\"\r\n");
  make_file("sub/defs.inc", "x equ 1\r\n");
  // The content of an .obj appears in no expected report; its name alone leads to prog.hex and
  // prog.bas.
  make_file("prog.obj", "\x3E\x01");
  // alone.hex lies beside it but no alone.bas does, so the report gets the HEX section and no BAS
  // section.
  make_file("alone.obj", "\x3E\x01");
  make_file("alone.hex", ":00000001FF\r\n");

  struct Case {
    const char* name;
    QString hex, bas, asm_file;
    QString expected;
  };
  const QString hex_section = section("The last used HEX file: ", "prog.hex", ":00000001FF\r\n");
  const QString prog_bas = section("BAS file for the last used HEX file: ", "prog.bas", "print 1\r\n");
  // With prog.hex and prog.bas both given, the BAS text comes once, under "The last used BAS
  // file", and the section that prog.hex would have brought is dropped.
  const Case cases[] = {
      {"nothing used", "", "", "", head() + tail()},
      {"missing files give no section", "gone.hex", "gone.bas", "gone.asm", head() + tail()},
      {"a .hex brings its .bas", "prog.hex", "", "", head() + hex_section + prog_bas + tail()},
      {"an .obj stands for its .hex and .bas", "prog.obj", "", "", head() + hex_section + prog_bas + tail()},
      {"the same BAS file is not shown twice", "prog.hex", "prog.bas", "",
       head() + hex_section + section("The last used BAS file: ", "prog.bas", "print 1\r\n") + tail()},
      {"the .hex of an .obj without a .bas", "alone.obj", "", "",
       head() + section("The last used HEX file: ", "alone.hex", ":00000001FF\r\n") + tail()},
      {"includes one level, a last line gets its line end", "", "other.bas", "",
       head() + section("The last used BAS file: ", "other.bas", "include \"lib.bas\"\r\nprint 2\r\n") +
           section("Referenced (included) file: ", "lib.bas", "' library\r\n") + tail()},
      {"lines that end in CR alone", "", "mac.bas", "",
       head() +
           section("The last used BAS file: ", "mac.bas",
                   "include \"lib.bas\"\rinclude \"sub/defs.inc\"\rprint 4\r\n") +
           section("Referenced (included) file: ", "lib.bas", "' library\r\n") +
           section("Referenced (included) file: ", "sub/defs.inc", "x equ 1\r\n") + tail()},
      {"a relative include is taken in the including file's folder", "", "", "sub/main.asm",
       head() +
           section("The last used ASM file: ", "sub/main.asm",
                   " INCLUDE \"defs.inc\"\r\n include \"missing.inc\"\r\n include \"\"\r\n") +
           section("Referenced (included) file: ", "sub/defs.inc", "x equ 1\r\n") + tail()},
  };
  for (const Case& c : cases) EXPECT_EQ(report(c.hex, c.bas, c.asm_file), c.expected) << c.name;
}

TEST_F(SystemReportTest, FilesReadAsUtf8OrWindows1252) {
  // C3 A9 is a valid UTF-8 pair and reads as one letter, not as the two characters Windows-1252
  // would make of it.
  make_file("utf8.txt", "caf\xC3\xA9");
  // E9 followed by a blank is not valid UTF-8, so the whole file is read as Windows-1252. There 80
  // is the euro sign, where Latin-1 would give a control character.
  make_file("ansi.txt", "caf\xE9 \x80");
  EXPECT_EQ(read_report_file(path("utf8.txt")), QStringLiteral("caf\u00E9"));
  EXPECT_EQ(read_report_file(path("ansi.txt")), QStringLiteral("caf\u00E9 \u20AC"));
}

// The report quotes the user's sources: an odd file of such a name is left out at once.
TEST_F(SystemReportTest, WhatIsNotARegularFileIsLeftOutAtOnce) {
  OddFiles odd;
  for (const OddKind kind : all_odd_kinds) {
    // The number of the kind makes the file name, so each kind gets a path of its own in the one
    // folder.
    const QString name = QString::number(static_cast<int>(kind)) + ".asm";
    odd.make(kind, QFile::encodeName(path(name)).toStdString());
    // Two things are checked: that the read comes back in time, and, inside the call, that it
    // gives an empty text.
    EXPECT_TRUE(odd.returns_in_time([&] { EXPECT_TRUE(read_report_file(path(name)).isEmpty()); }))
        << odd_kind_name(kind);
  }
}

TEST(BugReportMessageTest, FieldChecksSayWhatIsMissing) {
  struct Case {
    const char* name;
    const char* email;
    const char* text;
    const char* problem;  // "" when the report can go
  };
  // An empty email is reported as empty and not also as lacking "@" and "."; "ab" with no text
  // gets both sentences in one message. The check only looks for the two characters, in whatever
  // order, so "@." and ".x@y" pass, and a single blank counts as a filled field.
  const Case cases[] = {
      {"", "a@b.c", "text", "You should fill in all fields correctly. Empty: User name."},
      {"n", "", "text", "You should fill in all fields correctly. Empty: Email address."},
      {"n", "a@b.c", "", "You should fill in all fields correctly. Empty: User report."},
      {"", "", "text", "You should fill in all fields correctly. Empty: User name, Email address."},
      {"", "", "", "You should fill in all fields correctly. Empty: User name, Email address, User report."},
      {"n", "a@bc", "text", "You should fill in all fields correctly. The email address lacks \".\"."},
      {"n", "a.b", "text", "You should fill in all fields correctly. The email address lacks \"@\"."},
      {"n", "ab", "",
       "You should fill in all fields correctly. Empty: User report. The email address lacks \"@\" and \".\"."},
      {"n", "@.", "text", ""},
      {"n", ".x@y", "text", ""},
      {" ", "a@b.c", " ", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(
        report_fields_problem(QString::fromLatin1(c.name), QString::fromLatin1(c.email), QString::fromLatin1(c.text))
            .toStdString(),
        c.problem)
        << c.name << "|" << c.email << "|" << c.text;
}

// The three line ends after "Twice." are cut and the inner "\n" becomes "\r\n". Four "\r\n" then
// follow "Twice.": one ends its line and three make the empty lines before the title.
TEST(BugReportMessageTest, TrailingLineEndsCutThenThreeEmptyLinesAndTheTitle) {
  EXPECT_EQ(full_report_message(QStringLiteral("It hangs.\nTwice.\n\n\n"), QStringLiteral("SYS\r\n")),
            QStringLiteral("It hangs.\r\nTwice.\r\n\r\n\r\n\r\nReport supplement generated by system:\r\nSYS\r\n"));
}

class LoadLogFileTest : public TempFolderTest {};

TEST_F(LoadLogFileTest, WritesOneFinalLineEndAndOverwrites) {
  // The folder does not exist yet, so the first save has to make it.
  const QString folder = path("#load_logs");
  LoadLogSave saved = save_load_log(folder, QStringLiteral("_asm_log.txt"), QStringLiteral("a\r\nb\r\n"));
  ASSERT_TRUE(saved.ok) << saved.error.toStdString();
  EXPECT_EQ(saved.path, folder + "/z80_asm_log.txt");
  EXPECT_EQ(content("#load_logs/z80_asm_log.txt"), QByteArray("a\r\nb\r\n"));
  // The second text is shorter than the first, so anything left of the old log would show after
  // it. It also lacks a line end and gains exactly one, while the first text, which had one,
  // gained none.
  saved = save_load_log(folder, QStringLiteral("_asm_log.txt"), QStringLiteral("c"));
  ASSERT_TRUE(saved.ok);
  EXPECT_EQ(content("#load_logs/z80_asm_log.txt"), QByteArray("c\r\n"));
}

TEST_F(LoadLogFileTest, AFolderThatCannotBeMadeFailsWithAReason) {
  // A regular file stands where the parent folder should be, so making the folder fails whatever
  // rights the user running the test has.
  make_file("plain", "x");
  const LoadLogSave saved =
      save_load_log(path("plain/#load_logs"), QStringLiteral("_asm_log.txt"), QStringLiteral("a"));
  EXPECT_FALSE(saved.ok);
  EXPECT_FALSE(saved.error.isEmpty());
}

}  // namespace
}  // namespace corvanta
