// Format Code: the columns of a line under its options, line breaks, quotes, stored options.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "asmwindows/format_code.h"
#include "foundation/settings_store.h"

namespace corvanta {
namespace {

FormatOptions default_format_options() {
  FormatOptions options{};
  for (int i = 0; i < kFormatOptionCount; ++i) options[i] = format_option_infos()[i].default_value;
  return options;
}

std::string shown(const QString& text) {
  std::string out;
  for (QChar ch : text) out += ch == u'\t' ? std::string("<T>") : QString(ch).toStdString();
  return out;
}

struct FormatCase {
  const char* input;
  const char* expected;  // <T> stands for a TAB
  std::vector<std::pair<FormatOption, int32_t>> changes;
};

class FormatLineTest : public ::testing::TestWithParam<FormatCase> {};

// Each line as laid out, and laid out again: formatting what Format Code wrote changes nothing.
TEST_P(FormatLineTest, Lays) {
  FormatOptions options = default_format_options();
  for (const auto& [option, value] : GetParam().changes) options[option] = value;
  const QString formatted = format_asm_line(QString::fromUtf8(GetParam().input), options);
  EXPECT_EQ(shown(formatted), GetParam().expected);
  EXPECT_EQ(shown(format_asm_line(formatted, options)), GetParam().expected) << "formatted again";
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, FormatLineTest,
    ::testing::Values(FormatCase{"loop  ld a , (hl)   ;next byte", "loop<T>ld a ,(hl)            ;  next byte", {}},
                      FormatCase{"   ret", "<T>ret", {}},
                      FormatCase{";header", "<T>                      ;  header", {}}, FormatCase{" \t  ", "", {}},
                      FormatCase{"loop:", "loop:", {}}, FormatCase{"ORG 100h", "ORG<T>100h", {}},
                      FormatCase{"db 'a;b',0 ;text", "db<T>'a;b',0               ;  text", {}},
                      FormatCase{"\tex af,af' ;swap", "<T>ex af,af'             ;  swap", {}},
                      FormatCase{" ld a, b", "<T>ld a,b", {}},
                      FormatCase{" jp loop;x", "<T>jp loop               ;  x", {}},
                      FormatCase{"  db \"x;y\"", "<T>db \"x;y\"", {}}));

INSTANTIATE_TEST_SUITE_P(
    Options, FormatLineTest,
    ::testing::Values(
        FormatCase{"ORG 100h", "ORG:<T>100h", {{kLabelAddColon, 1}}},
        FormatCase{"loop: nop", "loop:<T>nop", {{kLabelAddColon, 1}}},
        FormatCase{"start nop", "start   nop", {{kLabelTabs, 0}, {kLabelWidth, 8}}},
        FormatCase{"verylonglab nop", "verylonglab  nop", {{kLabelTabs, 0}, {kLabelWidth, 8}, {kLabelMinSpace, 2}}},
        FormatCase{" ld a,b", "<T>ld<T>a, b", {{kArgumentTabs, 1}, {kArgumentSpaceAfterComma, 1}}},
        FormatCase{" ld a,b", "<T>ld   a,b", {{kArgumentWidth, 5}}},
        FormatCase{" db 'x, y' , 0", "<T>db 'x, y' , 0", {{kArgumentSpaceAfterComma, 1}}},
        FormatCase{" ld a,1 ;c", "<T>ld a,1<T><T>;c", {{kCommentTabs, 2}, {kCommentSpacesAfterSemicolon, 0}}},
        FormatCase{"a_very_long_label_here ld a,1 ;c", "a_very_long_label_here<T>ld a,1 ;  c", {{kCommentMinSpace, 0}}},
        FormatCase{" ld a,1 ;c", "<T>ld a,1     ;  c", {{kCommentStartColumn, 0}, {kCommentMinSpace, 5}}}));

// Quoted text is the program's data: blanks and TABs inside quotes stay as typed.
INSTANTIATE_TEST_SUITE_P(
    QuotedTextKept, FormatLineTest,
    ::testing::Values(FormatCase{" db 'a  b'", "<T>db 'a  b'", {}},
                      FormatCase{" db \"x\ty\",  0 ;c  d", "<T>db \"x<T>y\",0            ;  c d", {}},
                      FormatCase{" db 'a  b' , 1", "<T>db 'a  b' , 1", {{kArgumentSpaceAfterComma, 1}}},
                      FormatCase{"msg db \"  \"", "msg<T>db \"  \"", {}},
                      // After AF', in any letter case, an apostrophe opens a string as the
                      // assembler reads it: the blank after its comma, or the lack of one, stays.
                      FormatCase{" ld af'', x", "<T>ld af'', x", {}},
                      FormatCase{" a Af'',",
                                 " a     Af'',",
                                 {{kLabelAddColon, 1},
                                  {kLabelTabs, 0},
                                  {kLabelMinSpace, 0},
                                  {kLabelWidth, 1},
                                  {kArgumentTabs, 0},
                                  {kArgumentMinSpace, 2},
                                  {kArgumentWidth, 6},
                                  {kArgumentSpaceAfterComma, 1},
                                  {kCommentSpacesAfterSemicolon, 1},
                                  {kCommentTabs, 0},
                                  {kCommentStartColumn, 40},
                                  {kCommentMinSpace, 194}}}));

// The window's Format Code hands the editor's lines over one at a time (its test has the line
// breaks).
TEST(FormatCodeTest, EmptyLine) { EXPECT_EQ(format_asm_line("", default_format_options()), ""); }

TEST(FormatCodeTest, QuoteHelpers) {
  EXPECT_EQ(replace_repeated("a     b  c", "  ", " "), "a b c");
  EXPECT_TRUE(inside_quotes("'x, y' , 0", u','));
  EXPECT_FALSE(inside_quotes("a,b", u','));
  EXPECT_TRUE(inside_quotes("af,af',1", u','));  // an apostrophe always quotes here
}

TEST(FormatCodeTest, OptionsComeFromTheStoreWithTheirDefaults) {
  QTemporaryDir dir;
  SettingsStore store(dir.filePath("settings.ini"));
  store.save_setting_num("Assembler Format Code - Comment Start Column", 99);
  const FormatOptions options = read_format_options(store);
  EXPECT_EQ(options[kCommentStartColumn], 99);
  EXPECT_EQ(options[kLabelTabs], 1);
  EXPECT_EQ(store.get_setting_num("Assembler Format Code - Comment Min Space", -1), 3);
  EXPECT_EQ(format_option_setting(kLabelAddColon).name(), "Assembler Format Code - Label Add Colon");
  EXPECT_EQ(format_option_infos()[kArgumentWidth].high, 8);
}

}  // namespace
}  // namespace corvanta
