// Our help files: UTF-8 in CR LF lines, every row kept by the parser, and the words that
// keyword help looks up all reaching a row.
#include <gtest/gtest.h>

#include <QFile>

#include "help_document.h"

namespace corvanta {
namespace {

QByteArray help_file(const char* name) {
  QFile file(QStringLiteral(CORVANTA_HELP_DIR "/") + QString::fromLatin1(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rows as the file defines them: topic and subtopic lines and the items of keyword lines.
int defined_rows(const QString& text) {
  int rows = 0;
  for (const QString& line : text.split(QStringLiteral("\r\n"))) {
    if (line.startsWith(QStringLiteral("<topic>")) || line.startsWith(QStringLiteral("<subtopic>"))) ++rows;
    for (const char* tag : {"<keywords1>", "<keywords2>"}) {
      if (!line.startsWith(QLatin1String(tag))) continue;
      QString list = line.mid(qsizetype(strlen(tag)));
      if (list.endsWith(',')) list.chop(1);
      rows += int(list.split(',').size());
    }
  }
  return rows;
}

class HelpFileTest : public testing::TestWithParam<const char*> {};

TEST_P(HelpFileTest, IsUtf8InCrLfLinesAndKeepsEveryRow) {
  const QByteArray bytes = help_file(GetParam());
  ASSERT_FALSE(bytes.isEmpty()) << "missing help file " << GetParam();
  EXPECT_TRUE(QString::fromUtf8(bytes).toUtf8() == bytes);
  EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
  EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
  const QString text = QString::fromUtf8(bytes);
  const HelpDocument document = load_help_text(text);
  EXPECT_GT(document.row_count(), 5);
  EXPECT_EQ(document.row_count(), defined_rows(text));
  for (int a = 0; a < document.alias_count(); ++a)
    EXPECT_GT(document.alias_rows[a], 0) << document.alias_names[a].toStdString();
  EXPECT_EQ(QStringList(document.row_titles).removeDuplicates(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, HelpFileTest,
                         testing::Values("helptopics.txt", "basiccompilerreferencemanual.txt",
                                         "externalmodulesmanual.txt"));

// The compiler's keyword list. To be checked against the compiler's own table once it is
// built.
const char* const kBasicKeywords[] = {"Dim",
                                      "As",
                                      "Boolean",
                                      "Bit",
                                      "Short",
                                      "Integer",
                                      "Long",
                                      "Single",
                                      "Byte",
                                      "Word",
                                      "UShort",
                                      "UInteger",
                                      "ULong",
                                      "String",
                                      "StrPtr",
                                      "SetStrPtr",
                                      "CShort",
                                      "CInteger",
                                      "CLong",
                                      "CSingle",
                                      "CUShort",
                                      "CUInteger",
                                      "CULong",
                                      "VarAddr",
                                      "True",
                                      "False",
                                      "LB",
                                      "HB",
                                      "3B",
                                      "4B",
                                      "LW",
                                      "HW",
                                      "Mod",
                                      "Include",
                                      "IncludeASM",
                                      "Const",
                                      "Define",
                                      "#define",
                                      "#sim",
                                      "#simio",
                                      "ASM",
                                      "ShiftLeft",
                                      "ShiftRight",
                                      "Pointer",
                                      "Not",
                                      "Or",
                                      "And",
                                      "Xor",
                                      "While",
                                      "Wend",
                                      "If",
                                      "Then",
                                      "Else",
                                      "Endif",
                                      "Select",
                                      "Case",
                                      "EndSelect",
                                      "For",
                                      "To",
                                      "Step",
                                      "Next",
                                      "CFor",
                                      "CNext",
                                      "Goto",
                                      "Sub",
                                      "Gosub",
                                      "Return",
                                      "End",
                                      "Proc",
                                      "Function",
                                      "ReturnValue",
                                      "Exit",
                                      "Call",
                                      "ByVal",
                                      "ByRef",
                                      "ByRefOut",
                                      "Print",
                                      "CrLf",
                                      "Cr",
                                      "Lf",
                                      "Qt",
                                      "STRING_MAX_LENGTH",
                                      "SINGLE_DECIMAL_PLACES",
                                      "PRINT_SINGLE_DIGITS",
                                      "Asc",
                                      "Chr",
                                      "Len",
                                      "FillStr",
                                      "InStr",
                                      "LeftStr",
                                      "RightStr",
                                      "MidStr",
                                      "LTrim",
                                      "RTrim",
                                      "StrValB",
                                      "StrValW",
                                      "StrValL",
                                      "StrValS",
                                      "InStrRev",
                                      "LTrimChr",
                                      "RTrimChr",
                                      "CountChr",
                                      "ReplaceChr",
                                      "LCase",
                                      "UCase",
                                      "HexStr",
                                      "DecFromHex",
                                      "ReverseStr",
                                      "LShiftStr",
                                      "RShiftStr",
                                      "LRotateStr",
                                      "RRotateStr",
                                      "Peek",
                                      "Poke",
                                      "Get",
                                      "Put",
                                      "SetBit",
                                      "ResetBit",
                                      "InvertBit",
                                      "TestBit",
                                      "MakeBit",
                                      "Sqr",
                                      "Ln",
                                      "Log",
                                      "Exp",
                                      "Sin",
                                      "Cos",
                                      "Tan",
                                      "ROMEND",
                                      "RAMSTART",
                                      "RAMEND"};

TEST(HelpFiles, EveryBasicKeywordReachesARow) {
  EXPECT_EQ(std::size(kBasicKeywords), 131u);
  const HelpDocument manual = load_help_text(QString::fromUtf8(help_file("basiccompilerreferencemanual.txt")));
  for (const char* keyword : kBasicKeywords) EXPECT_GT(keyword_row(manual, QString::fromLatin1(keyword)), 0) << keyword;
  EXPECT_EQ(manual.row_titles[keyword_row(manual, QStringLiteral("Print")) - 1], QStringLiteral("    Print"));
}

TEST(HelpFiles, EveryModuleCallAndServerMethodHasARow) {
  const HelpDocument manual = load_help_text(QString::fromUtf8(help_file("externalmodulesmanual.txt")));
  const char* const names[] = {"objectinit", "readmem",        "writemem",   "readio",   "writeio",    "objectrefresh",
                               "objectterm", "getmem",         "getmem_arr", "setmem",   "setmem_arr", "getio",
                               "setio",      "z80nmi",         "z80int",     "z80reset", "gethalt",    "getinst",
                               "getcrystal", "getclockcycles", "geta",       "getf",     "getb",       "getc",
                               "getd",       "gete",           "geth",       "getl",     "getix",      "getiy",
                               "getsp",      "getpc",          "geti",       "getr",     "geta1",      "getf1",
                               "getb1",      "getc1",          "getd1",      "gete1",    "geth1",      "getl1"};
  EXPECT_EQ(std::size(names), 7u + 35u);
  for (const char* name : names) EXPECT_GT(keyword_row(manual, QString::fromLatin1(name)), 0) << name;
}

}  // namespace
}  // namespace corvanta
