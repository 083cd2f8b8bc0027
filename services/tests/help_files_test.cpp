// Our help files: UTF-8 in CR LF lines, every row kept by the parser, the words that keyword
// help looks up all reaching a row, and the reference manual matching the compiler's keywords.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "compiler_core/basic_keywords.h"
#include "services/help_document.h"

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

// A reference is the word see and a row title in double quotes, which the reader then finds
// in the contents list; each must name a row of its own document. Menu captions are written
// as the user sees them, so a doubled ampersand of a menu definition is never shown.
TEST_P(HelpFileTest, EveryReferenceNamesARowAndNoCaptionShowsADoubledAmpersand) {
  const QString text = QString::fromUtf8(help_file(GetParam()));
  const HelpDocument document = load_help_text(text);
  QStringList titles;
  for (const QString& title : document.row_titles) titles << title.trimmed();
  static const QRegularExpression reference(QStringLiteral("\\bsee \"([^\"]*)\""),
                                            QRegularExpression::CaseInsensitiveOption);
  for (const QString& line : document.lines)
    for (const QRegularExpressionMatch& match : reference.globalMatch(line))
      EXPECT_TRUE(titles.contains(match.captured(1))) << match.captured(0).toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("&&")));
}

// The first tip sends a new user to this page.
TEST(HelpFiles, HelpTopicsHaveAGettingStartedPage) {
  const HelpDocument topics = load_help_text(QString::fromUtf8(help_file("helptopics.txt")));
  EXPECT_TRUE(topics.row_titles.contains(QStringLiteral("Getting Started")));
}

// The help panel of the source windows shows no hints on what is being typed in the assembler
// window: there it lists the marks of the B button, and what the BASIC window's panel offers is named.
TEST(HelpFiles, TheHelpPanelIsDescribedAsItWorks) {
  const QString text = QString::fromUtf8(help_file("helptopics.txt"));
  for (const QString& line : text.split(QStringLiteral("\r\n"))) {
    if (!line.contains(QStringLiteral("Show Help Panel"))) continue;
    EXPECT_FALSE(line.contains(QStringLiteral("being typed"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("B button"))) << line.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Files, HelpFileTest,
                         testing::Values("helptopics.txt", "basiccompilerreferencemanual.txt",
                                         "externalmodulesmanual.txt"));

// The manual and the compiler's keyword table, both ways: every keyword reaches a row, and
// every keyword row, keyword list item and alias of the manual names keywords of the table;
// the only other rows are these sections.
TEST(HelpFiles, TheManualAndTheKeywordTableMatch) {
  const QByteArray bytes = help_file("basiccompilerreferencemanual.txt");
  const HelpDocument manual = load_help_text(QString::fromUtf8(bytes));
  const BasicKeywordTable table;
  ASSERT_EQ(table.basic_keyword_count(), 131);
  for (const std::string& keyword : table.basic_keyword_words)
    EXPECT_GT(keyword_row(manual, QString::fromStdString(keyword)), 0) << keyword;
  EXPECT_EQ(manual.row_titles[keyword_row(manual, QStringLiteral("Print")) - 1], QStringLiteral("    Print"));

  const QStringList sections{"Labels",         "String Constants",        "Comparisons",
                             "Byte Selectors", "Increment and Decrement", "Decimal Text"};
  // Table words are compared with their letter case, as the manual writes them.
  const auto in_table = [&table](const QString& words) {
    for (const QString& word : words.split(u' ')) {
      const int32_t index = table.find_basic_keyword(word.toStdString());
      if (index == 0 || table.basic_keyword_words[index - 1] != word.toStdString()) return false;
    }
    return true;
  };
  QStringList named = manual.alias_names;
  for (int32_t row = 0; row < manual.row_count(); ++row)
    if (manual.row_kinds[row] == 2) named << manual.row_titles[row];
  int found_sections = 0;
  for (const QString& title : named) {
    const QString words = title.mid(4);
    if (sections.contains(words)) ++found_sections;
    else EXPECT_TRUE(in_table(words)) << words.toStdString();
  }
  EXPECT_EQ(found_sections, sections.size());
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
