// The Source Explorer's index: what a program and its included files declare, and its sort.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "basicwindows/source_index.h"

namespace corvanta {
namespace {

std::vector<std::string> entries(const QStringList& list) {
  std::vector<std::string> texts;
  for (const QString& entry : list) texts.push_back(entry.toStdString());
  return texts;
}

// Included files by name, as the reader of a program's folder would give them.
IncludeReader files(std::map<QString, QString> texts) {
  return [texts = std::move(texts)](const QString& name) -> std::optional<QString> {
    const auto found = texts.find(name);
    return found == texts.end() ? std::nullopt : std::optional<QString>(found->second);
  };
}

using Entries = std::vector<std::string>;

// Each case: program lines (and one included file "lib.bas"), the category looked at, its entries.
TEST(SourceExplorerIndex, ListsWhatTheLinesDeclare) {
  const struct {
    const char* program;
    const char* library;
    ExplorerCategory category;
    Entries expected;
  } cases[] = {
      // Dim lists, types, arrays, length suffixes and scopes
      {"Dim a, b As Byte", "", kExplorerVariables, {"a   (ushort) (global)", "b   (ushort) (global)"}},
      {"\tDim  s[20] As String 'name\r\nDim w As Word",
       "",
       kExplorerVariables,
       {"s   (string) (global)", "w   (uinteger) (global)"}},
      {"Dim buf(32) As Byte\nDim f As Bit\nDim g As UShort\nDim h As Single",
       "",
       kExplorerVariables,
       {"buf(32)   (ushort) (global)", "f   (boolean) (global)", "g   (ushort) (global)", "h   (single) (global)"}},
      {"Dim t As MyType\nDim u as Byte\nDim v", "", kExplorerVariables, {"t (global)"}},
      // parameters, ByVal/ByRef and the enclosing routine as scope
      {"Proc p(n As Word)\nDim x As Long\nEnd Proc\nDim y As Integer",
       "",
       kExplorerVariables,
       {"n   (uinteger) (p)", "x   (long) (p)", "y   (integer) (global)"}},
      {"Proc setled(ByVal n As Byte, ByRef x As Word, ByRefOut s As String[8], q As MyType)",
       "",
       kExplorerVariables,
       {"n   (ushort) (setled)", "x   (uinteger) (setled)", "s   (string) (setled)", "q (setled)"}},
      {"Proc setled(ByVal n As Byte, ByRef x As Word)\nProc init\nProc empty()",
       "",
       kExplorerProcedures,
       {"setled   (n ushort, x uinteger)", "empty   ()"}},
      {"Proc open(a As Byte", "", kExplorerProcedures, {"open"}},
      {"Function add(a As Byte) As Word\nFunction name[10](s As String) As String 'x",
       "",
       kExplorerFunctions,
       {"add   (a ushort) uinteger ", "name   (s string) string 'x "}},
      // an open bracket keeps the signature as it stands
      {"Function f(s As String[4, t As Byte) As Long", "", kExplorerFunctions, {"f   (s string[4, t ushort) long "}},
      {"Function f(s As String[4, t As Byte) As Long", "", kExplorerVariables, {"s (f)", "t   (ushort) (f)"}},
      // Const forms and symbols
      {"Const MAX = 100\nConst NAME = \"A B\" 'c\nConst MIN=1\nConst\nSymbol LED = PORTB.0\nSymbol",
       "",
       kExplorerSymbols,
       {"MAX   (const 100) (global)", "NAME   (const \"A B\") (global)", "MIN=1 (global)", "LED   (global)"}},
      {"Const OPEN = \"ab", "", kExplorerSymbols, {"OPEN   (const \"ab) (global)"}},
      // labels count after End, each one a scope until Return
      {"loop:\nGoto loop\nEnd\nfirst:\nDim c As Byte\ninner:\nReturn\nsecond:\nASM:\nResume",
       "",
       kExplorerSubroutines,
       {"first", "second"}},
      // "ASM:" counts in ASCII letters: the long s folds to 's' in Unicode only.
      {"End\na\u017Fm:\nReturn", "", kExplorerSubroutines, {"a\u017Fm"}},
      {"End\nfirst:\nDim c As Byte\nReturn\nDim d As Byte",
       "",
       kExplorerVariables,
       {"c   (ushort) (first)", "d   (ushort) (global)"}},
      {"Sub tick\nDim e As Byte\nEnd Sub\nOn Interrupt\nDim i As Byte",
       "",
       kExplorerVariables,
       {"e   (ushort) (tick)", "i   (ushort) (interrupt)"}},
      {"Sub tick\nOn Interrupt\nSub", "", kExplorerSubroutines, {"tick", "interrupt"}},
      // included entries come after the program's, marked, with their own scope
      {"Include \"lib.bas\"\nDim m As Byte",
       "Dim k As Long\nhelper:\nReturn\nOn Interrupt\nDim j As Byte",
       kExplorerVariables,
       {"m   (ushort) (global)", "k   (long) (global) (included)", "j   (ushort) (interrupt) (included)"}},
      {"Include \"lib.bas\"",
       "helper:\nReturn\nEnd\nOn Interrupt\nSub tock",
       kExplorerSubroutines,
       {"helper (included)", "tock (included)"}},
      {"Include \"lib.bas\"",
       "Proc show(ByVal c As Byte)\r\nEnd Proc\r\nFunction sq(a As Integer) As Long\r\n",
       kExplorerProcedures,
       {"show   (c ushort) (included)"}},
      {"Include \"lib.bas\"",
       "Function sq(a As Integer) As Long",
       kExplorerVariables,
       {"a   (integer) (sq) (included)"}},
      {"Include \"lib.bas\"",
       "Const K = 2\nSymbol S = PORTA.1",
       kExplorerSymbols,
       {"K   (const 2) (global) (included)", "S   (global) (included)"}},
      // included twice, missing files, Include lines without two quotes, and no includes of includes
      {"Include \"lib.bas\"\nInclude \"none.bas\"\nInclude \"lib.bas\nInclude \"lib.bas\"",
       "Sub s",
       kExplorerSubroutines,
       {"s (included)", "s (included)"}},
      {"Include \"lib.bas\"", "Include \"lib.bas\"\nSub s", kExplorerSubroutines, {"s (included)"}},
      // lines end at CR LF, CR or LF, as the compiler reads them
      {"Include \"lib.bas\"\rDim m As Byte",
       "Dim k As Long\rDim j As Byte\r\nDim i As Word\n\rDim h As Bit",
       kExplorerVariables,
       {"m   (ushort) (global)", "k   (long) (global) (included)", "j   (ushort) (global) (included)",
        "i   (uinteger) (global) (included)", "h   (boolean) (global) (included)"}},
      // a name left out leaves out its entry, whose name the panel, a definition search and the
      // keyword list read before the entry's first blank
      {"Proc setled(n As Word, , x As Byte)",
       "",
       kExplorerVariables,
       {"n   (uinteger) (setled)", "x   (ushort) (setled)"}},
      {"Proc (k As Byte)\nProc p()", "", kExplorerProcedures, {"p   ()"}},
      {"Function (a As Byte) As Word", "", kExplorerFunctions, {}},
      {"Const  = 5\nConst M = 1", "", kExplorerSymbols, {"M   (const 1) (global)"}},
      // words are compared exactly
      {"dim a As Byte\nDIM b As Byte\n'Dim c As Byte\nsub x", "", kExplorerVariables, {}},
  };
  for (const auto& c : cases) {
    const SourceExplorerIndex index = build_source_explorer(c.program, files({{"lib.bas", c.library}}));
    EXPECT_EQ(entries(index.list(c.category)), c.expected) << c.program << " | " << c.library;
  }
}

// An Include line's list read as a compile reads it: every quoted name, cut at the commas outside
// quotes and parentheses; an item that is no quoted name, or names no file, is passed over.
TEST(SourceExplorerIndex, ReadsEveryFileOfAnIncludeList) {
  const IncludeReader read = files({{"a.bas", "Sub first"},
                                    {"b.bas", "Sub second"},
                                    {"x,y.bas", "Sub comma"},
                                    {"a(1).bas", "Sub paren"},
                                    {"\U0001F600.bas", "Sub smile"}});
  const struct {
    const char* program;
    Entries expected;
  } cases[] = {
      {"Include \"a.bas\", \"b.bas\"", {"first (included)", "second (included)"}},
      {"Include \"b.bas\",\"a.bas\",  \"b.bas\"", {"second (included)", "first (included)", "second (included)"}},
      {"Include \"x,y.bas\", \"a(1).bas\", \"\U0001F600.bas\"",
       {"comma (included)", "paren (included)", "smile (included)"}},
      {"Include \"a.bas\", \"none.bas\", b.bas, \"\", \"b.bas\"", {"first (included)", "second (included)"}},
      {"Include \"a.bas\" ' \"b.bas\"", {"first (included)"}},
      {"Include \"a.bas\", \"b.bas\" // \"x,y.bas\"", {"first (included)", "second (included)"}},
      {"\tInclude\t\"a.bas\",\t\"b.bas\"", {"first (included)", "second (included)"}},
      // a quote inside a name joins the rest of the list to it; two blanks leave no list
      {"Include \"a\"b.bas\", \"b.bas\"", {}},
      {"Include  \"a.bas\"", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(entries(build_source_explorer(c.program, read).explorer_subroutines), c.expected) << c.program;
}

TEST(SourceExplorerIndex, OtherListsStayEmptyAndClear) {
  SourceExplorerIndex index = build_source_explorer("Dim a As Byte\nProc p(x As Byte)", {});
  EXPECT_EQ(index.explorer_procedures.size(), 1);
  EXPECT_TRUE(index.explorer_symbols.isEmpty());
  EXPECT_TRUE(index.explorer_subroutines.isEmpty());
  EXPECT_TRUE(index.list(0).isEmpty());
  EXPECT_TRUE(index.list(6).isEmpty());
  index.clear_explorer_lists();
  for (int category = 1; category <= 5; ++category) EXPECT_TRUE(index.list(category).isEmpty());
}

TEST(SourceExplorerIndex, SortsByCharacterCodesAndKeepsEqualEntries) {
  const QStringList shown{"b", "B", "a", "x (global)", "a"};
  EXPECT_EQ(entries(explorer_display(shown, true)), (Entries{"B", "a", "a", "b", "x (global)"}));
  EXPECT_EQ(entries(explorer_display(shown, false)), entries(shown));
  EXPECT_EQ(explorer_title(kExplorerSymbols), "Symbols & Constants");
  EXPECT_EQ(explorer_title(9), "");
}

TEST(IncludeFiles, NamesLeadToTheSourceFolderAndAreReadAsUtf8) {
  EXPECT_EQ(include_file_path("/src/", "lib.bas"), "/src/lib.bas");
  EXPECT_EQ(include_file_path("/src/", "sub\\lib.bas"), "/src/sub/lib.bas");
  EXPECT_EQ(include_file_path("/src/", "../lib/x.bas"), "/src/../lib/x.bas");
  EXPECT_EQ(include_file_path("/src/", "/abs/x.bas"), "/abs/x.bas");

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
  QFile file(folder.filePath("sub/lib.bas"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QString("Dim größe As Byte\r\n").toUtf8());
  file.close();
  const QString program = "Include \"sub\\lib.bas\"\nInclude \"missing.bas\"\nInclude \"sub\"";
  const SourceExplorerIndex index = build_source_explorer(program, include_file_reader(folder.path() + "/"));
  EXPECT_EQ(index.explorer_variables, QStringList{QString("größe   (ushort) (global) (included)")});
}

// As the compiler reads them: a path in another letter case, a file in the code page.
TEST(IncludeFiles, AreFoundInAnyLetterCaseAndReadAsTheCodePageWhenNotUtf8) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
  QFile file(folder.filePath("sub/lib.bas"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "Dim gr\xF6\xDF"
      "e As Byte\r\n");
  file.close();
  const SourceExplorerIndex index =
      build_source_explorer("Include \"SUB\\Lib.BAS\"", include_file_reader(folder.path() + "/"));
  EXPECT_EQ(index.explorer_variables, QStringList{QString("größe   (ushort) (global) (included)")});
}

// A hundred Include lines of one 20 MB file were read a hundred times into a 4 GB text at every
// rebuild, and the window answered nothing for minutes. Each file is read once per rebuild, and
// the index takes as much included text as a compile does: 64 MB (three copies of 20 MB) and
// 250,000 lines (two copies of 100,000).
TEST(IncludeFiles, AreReadOnceAndScannedUpToTheSourceLimit) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const auto write = [&folder](const QString& name, const QByteArray& text) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  QByteArray big = "Dim a As Byte\r\n";
  while (big.size() < (20 << 20)) big += "' " + QByteArray(398, '-') + "\r\n";
  write("big.bas", big);
  write("long.bas", "Dim a As Byte\r\n" + QByteArray(100'000, '\n'));
  for (const auto& [name, copies] : {std::pair{"big.bas", 3}, std::pair{"long.bas", 2}}) {
    QString program;
    for (int line = 0; line < 100; ++line) program += QString("Include \"%1\"\n").arg(name);
    const SourceExplorerIndex index = build_source_explorer(program, include_file_reader(folder.path() + "/"));
    EXPECT_EQ(index.explorer_variables, QStringList(copies, QString("a   (ushort) (global) (included)"))) << name;
  }

  // Within one rebuild a file changed on disk, or named another way, is the text read first.
  const IncludeReader read = include_file_reader(folder.path() + "/");
  write("lib.bas", "Dim b As Byte\r\n");
  EXPECT_EQ(read("lib.bas"), "Dim b As Byte\r\n");
  write("lib.bas", "Dim c As Byte\r\n");
  EXPECT_EQ(read("lib.bas"), "Dim b As Byte\r\n");
  EXPECT_EQ(read("./LIB.bas"), "Dim b As Byte\r\n");
  EXPECT_EQ(include_file_reader(folder.path() + "/")("lib.bas"), "Dim c As Byte\r\n");
}

}  // namespace
}  // namespace corvanta
