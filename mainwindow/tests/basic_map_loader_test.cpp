// The BASIC line map and the directives read from the listing beside a compiled program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/tests/odd_files.h"
#include "mainwindow/basic_map_loader.h"

namespace corvanta {
namespace {

// A listing line: address in characters 8-11, source text from character 25.
std::string listing_line(const char* address, const std::string& source) {
  std::string prefix = "0001   " + std::string(address) + "  ";
  // The prefix is 7 characters, 4 of address and 2 spaces, 13 in all; padding to 24 puts the
  // source at character 25.
  prefix.resize(24, ' ');
  return prefix + source;
}

// Builds a compiled program's companion files in a temporary folder and loads them. map and
// directives live for the whole test, so a second load starts with what the first one left, and a
// failed load must clear the old map itself.
class BasicCompanions : public testing::Test {
 protected:
  void write(const QString& name, const std::string& text) {
    QFile file(dir.filePath(name));
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  void write_program(const std::vector<std::string>& listing) {
    std::string text;
    for (const std::string& line : listing) text += line + "\r\n";
    // One byte is enough for these three, as the expectations rest on their names and on the text
    // of the listing.
    for (const char* name : {"demo.obj", "demo.bas", "demo.asm"}) write(QString::fromLatin1(name), "x");
    write(QStringLiteral("demo.lst"), text);
  }
  // A null basic stands for demo.bas, because a default argument cannot use the member dir.
  bool load(const QString& file = QStringLiteral("demo.obj"), const QString& basic = QString()) {
    return loadbasicstepbystep(dir.filePath(file), basic.isNull() ? dir.filePath(QStringLiteral("demo.bas")) : basic,
                               map, directives);
  }

  QTemporaryDir dir;
  BasicLineMap map;
  SimDirectives directives;
};

const std::vector<std::string> demo_listing = {
    listing_line("0000", ";       #sim (16384)=1"),
    listing_line("0100", "; 1:PRINT 1"),
    listing_line("0100", "  LD A,1"),
    listing_line("0105", "; 2:X = 2"),
    listing_line("0105", ";       #simio (254.0)=1"),
    listing_line("0108", "; 3:'" + std::string(50, '=')),
    listing_line("0108", "; 4:'INCLUDED FROM FILE: C:/lib/util.bas"),
    listing_line("0108", "; 5:'" + std::string(50, '=')),
    listing_line("010A", "; 6:Y = 3"),
    listing_line("010C", "; 7:Z = 4"),
    listing_line("0110", "; End of user code"),
    listing_line("0120", "; 8:LIBRARY"),
};

TEST_F(BasicCompanions, MapsMainAndIncludedLinesAndReadsTheDirectives) {
  write_program(demo_listing);
  EXPECT_TRUE(load());
  EXPECT_EQ(map.basic_track_line[0x0100], 1);
  EXPECT_EQ(map.basic_track_file[0x0100], 0);
  EXPECT_EQ(map.basic_track_line[0x0105], 2);
  EXPECT_EQ(map.basic_track_line[0x010A], 1);
  EXPECT_EQ(map.basic_track_file[0x010A], 1);
  EXPECT_EQ(map.basic_track_line[0x010C], 2);
  // 0 means no BASIC line: the numbered text after the end marker is not mapped.
  EXPECT_EQ(map.basic_track_line[0x0120], 0);
  ASSERT_EQ(map.basic_include_files.size(), 1u);
  // The main source is not in this list, so file number 1 is found at index 0.
  EXPECT_EQ(map.basic_include_files[0], QStringLiteral("C:/lib/util.bas"));
  ASSERT_EQ(directives.simdir_count(), 2);
  // The directive takes its listing line's address. "(16384)" has no part after a point, which
  // gives -1, while "(254.0)" below splits into 254 and 0.
  EXPECT_EQ(directives.entries()[0], (SimDirective{0x0000, 1, 16384, -1, 1}));
  EXPECT_EQ(directives.entries()[1], (SimDirective{0x0105, 2, 254, 0, 1}));
}

TEST_F(BasicCompanions, ReadyOnlyForTheFileOpenInTheBasicWindowIgnoringCase) {
  write_program(demo_listing);
  EXPECT_TRUE(load(QStringLiteral("demo.obj"), dir.filePath(QStringLiteral("DEMO.BAS"))));
  EXPECT_FALSE(load(QStringLiteral("demo.obj"), dir.filePath(QStringLiteral("other.bas"))));
  // The result tells only whether the program's source is the open file; the map is filled even
  // when it is not.
  EXPECT_EQ(map.basic_track_line[0x0100], 1);
}

// A companion whose name has another letter case is found where no file has the exact name
// (Prog.BAS compiles to Prog.asm, Prog.lst and Prog.obj); two files whose names differ only in
// letter case stay two, and the one named exactly is the companion.
TEST_F(BasicCompanions, CompanionsInAnotherLetterCase) {
  struct Case {
    const char* what;
    std::vector<QString> companions;  // beside Prog.obj
    QString open;                     // in the BASIC window
    bool ready;
    QString source;  // the map's source; "" when nothing is mapped
  };
  // For Prog.obj the exact source name is Prog.bas. Where that file exists it wins, even with
  // Prog.BAS open, so the result is false. Where only prog.bas and Prog.BAS exist, the open one is
  // taken. These rows need a file system that tells letter case apart.
  const Case cases[] = {
      {"source in capitals", {"Prog.BAS", "Prog.asm", "Prog.lst"}, "Prog.BAS", true, "Prog.BAS"},
      {"every companion in capitals", {"PROG.BAS", "PROG.ASM", "PROG.LST"}, "PROG.BAS", true, "PROG.BAS"},
      {"the window's name in another case", {"Prog.BAS", "Prog.asm", "Prog.lst"}, "prog.bas", true, "Prog.BAS"},
      {"exact source beside another", {"Prog.bas", "Prog.BAS", "Prog.asm", "Prog.lst"}, "Prog.BAS", false, "Prog.bas"},
      {"the open one of two in other cases",
       {"prog.bas", "Prog.BAS", "Prog.asm", "Prog.lst"},
       "Prog.BAS",
       true,
       "Prog.BAS"},
      {"another source open", {"Prog.BAS", "Prog.asm", "Prog.lst"}, "other.bas", false, "Prog.BAS"},
      {"no listing", {"Prog.BAS", "Prog.asm", "Prog.lst.txt"}, "Prog.BAS", false, ""},
  };
  std::string listing;
  for (const std::string& line : demo_listing) listing += line + "\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Files of the previous row would count as companions. The removal takes the folder too, so it
    // is made again.
    QDir(dir.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir.path()));
    write(QStringLiteral("Prog.obj"), "x");
    for (const QString& name : c.companions) write(name, name.endsWith("LST", Qt::CaseInsensitive) ? listing : "x");
    // Present in every row, so that the row with another source open fails on the name and not on
    // a missing file.
    write(QStringLiteral("other.bas"), "x");
    EXPECT_EQ(load(QStringLiteral("Prog.obj"), dir.filePath(c.open)), c.ready);
    // The map still holds the previous row's lines here, so the last row also shows that a load
    // without a listing clears it.
    EXPECT_EQ(map.mapped_count > 0, !c.source.isEmpty());
    EXPECT_EQ(map.basic_source, c.source.isEmpty() ? QString() : dir.filePath(c.source));
  }
}

TEST_F(BasicCompanions, NoMapWithoutEveryCompanionOrForAnUpperCaseExtension) {
  write_program(demo_listing);
  // Only the name passed in differs; the lower case companions are all in place, yet nothing is
  // mapped.
  EXPECT_FALSE(load(QStringLiteral("DEMO.OBJ")));
  EXPECT_EQ(map.mapped_count, 0);
  QFile::remove(dir.filePath(QStringLiteral("demo.asm")));
  EXPECT_FALSE(load());
  EXPECT_EQ(map.mapped_count, 0);
  // The listing with its two directives is still there, but without the .asm neither is taken.
  EXPECT_EQ(directives.simdir_count(), 0);
}

TEST_F(BasicCompanions, AGapInTheNumberingStopsTheMapping) {
  // After 1 the next number expected is 2: the 3 at 0102 is passed over, and the 2 at 0104 is
  // mapped.
  write_program({listing_line("0100", "; 1:A"), listing_line("0102", "; 3:B"), listing_line("0104", "; 2:C")});
  EXPECT_TRUE(load());
  EXPECT_EQ(map.basic_track_line[0x0100], 1);
  EXPECT_EQ(map.basic_track_line[0x0102], 0);
  EXPECT_EQ(map.basic_track_line[0x0104], 2);
}

TEST_F(BasicCompanions, ABadAddressEmptiesTheMapButKeepsTheDirectivesReadSoFar) {
  // The G in 01G0 is no hex digit, so the load fails on the third line, after one statement and
  // one directive were read.
  write_program(
      {listing_line("0100", "; 1:A"), listing_line("0100", ";       #sim (1)=2"), listing_line("01G0", "; 2:B")});
  EXPECT_FALSE(load());
  EXPECT_EQ(map.mapped_count, 0);
  EXPECT_EQ(map.basic_track_line[0x0100], 0);
  EXPECT_EQ(directives.simdir_count(), 1);
}

// The listing read to map BASIC lines: a named pipe of its name hung the load.
TEST_F(BasicCompanions, AListingThatIsNotARegularFileMapsNothingAtOnce) {
  OddFiles odd;
  for (const OddKind kind : all_odd_kinds) {
    if (kind == OddKind::device) continue;  // no name in the folder
    // A folder for each kind keeps one kind's demo.lst out of the next one's way.
    const QDir folder(dir.filePath(QString::number(static_cast<int>(kind))));
    ASSERT_TRUE(folder.mkpath("."));
    for (const char* name : {"demo.obj", "demo.bas", "demo.asm"})
      QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
    odd.make(kind, QFile::encodeName(folder.filePath("demo.lst")).toStdString());
    // Starts as true so that a call that never finishes cannot pass for a refusal.
    bool mapped = true;
    QString refusal;
    // Opening a pipe that has no writer can block for ever, so the load runs under a time limit.
    EXPECT_TRUE(odd.returns_in_time([&] {
      mapped = loadbasicstepbystep(folder.filePath("demo.obj"), folder.filePath("demo.bas"), map, directives, &refusal);
    })) << odd_kind_name(kind);
    EXPECT_FALSE(mapped);
    EXPECT_EQ(map.mapped_count, 0);
    EXPECT_EQ(refusal, "The file \"" + folder.filePath("demo.lst") + "\" is not a regular file.")
        << odd_kind_name(kind);
  }
}

// A listing too long to read was skipped as if it were missing: its reason is given, and a
// missing listing still gives none.
TEST_F(BasicCompanions, AListingThatCannotBeReadGivesItsReason) {
  write_program(demo_listing);
  // 16 times 1,048,576 line ends make 16,777,216 empty lines, far past the limit of 250,000.
  write(QStringLiteral("demo.lst"), std::string(size_t{16} << 20, '\n'));
  QString refusal;
  EXPECT_FALSE(loadbasicstepbystep(dir.filePath("demo.obj"), dir.filePath("demo.bas"), map, directives, &refusal));
  EXPECT_EQ(map.mapped_count, 0);
  EXPECT_EQ(refusal, "The file \"" + dir.filePath("demo.lst") + "\" has more than 250,000 lines.");
  QFile::remove(dir.filePath("demo.lst"));
  // The reason from the load before must not be taken for one given by the next.
  refusal.clear();
  EXPECT_FALSE(loadbasicstepbystep(dir.filePath("demo.obj"), dir.filePath("demo.bas"), map, directives, &refusal));
  EXPECT_EQ(refusal, QString());
}

}  // namespace
}  // namespace corvanta
