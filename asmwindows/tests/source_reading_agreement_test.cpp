// The editors and the assembler read one file alike: the same text of every line, decided on
// the same bytes, with the file's protected library lines and its marks line in either kind
// of file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "assembler/source_reader.h"
#include "foundation/editor/line_length_bound.h"
#include "foundation/editor/opened_text.h"
#include "foundation/source_file_text.h"
#include "foundation/windows_1252_table.h"

namespace corvanta {
namespace {

struct ReadingCase {
  const char* name;
  std::string bytes;
  TextEncoding encoding;  // as both read it
};

// The lines the editor shows (its marks line taken off, as it takes it off), in UTF-8; a
// protected line as the bytes the editor saves it as.
std::vector<std::string> editor_lines(const std::string& bytes, TextEncoding& encoding) {
  QTemporaryDir folder;
  QFile file(folder.filePath("read.asm"));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  file.close();
  OpenedText opened;
  std::string text;
  const TextReceiver into{.begin = [&text](size_t) { text.clear(); },
                          .take = [&text](std::string_view block) { text += block; }};
  EXPECT_TRUE(opened.read(file.fileName(), line_length_limit, false, into, nullptr));
  encoding = opened.format().encoding;
  std::vector<std::string> lines = split_source_lines(text);
  for (std::string& line : lines)
    if (is_protected_line(line)) line = utf8_to_windows_1252(line);
  return lines;
}

class SourceReadingAgreement : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(SourceReadingAgreement, TheEditorShowsWhatTheAssemblerReads) {
  const ReadingCase& c = GetParam();
  TextEncoding encoding = TextEncoding::kUtf8;
  const std::vector<std::string> shown = editor_lines(c.bytes, encoding);
  EXPECT_EQ(encoding, c.encoding);
  EXPECT_EQ(shown, split_source_lines(c.bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SourceReadingAgreement,
    ::testing::Values(
        ReadingCase{"utf8", " DB \"\xC3\xA9\" ; caf\xC3\xA9\r\n", TextEncoding::kUtf8},
        ReadingCase{"code_page", " DB \"\xC3\xA9\" ; caf\xE9\r\n", TextEncoding::kWindows1252},
        // A compiled program: UTF-8 text and the scrambled bytes of its run-time library.
        ReadingCase{"compiled_program", "; 1: ' caf\xC3\xA9\r\n DB \"\xC3\xA9\"\r\n;protected:\xB5\xE9\x81\r\n",
                    TextEncoding::kUtf8},
        ReadingCase{"protected_in_code_page", " DB \"\xC3\xA9\"\r\n;protected:\xB5\r\n; caf\xE9\r\n",
                    TextEncoding::kWindows1252},
        // The last line is a marks line: the assembler drops it, the editor reads it.
        ReadingCase{"code_page_marks_line",
                    " DB \"\xC3\xA9\"\r\n; caf\xE9\r\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=1",
                    TextEncoding::kWindows1252},
        ReadingCase{"utf8_marks_line",
                    " DB \"\xC3\xA9\"\r\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=1;breakpoints=",
                    TextEncoding::kUtf8},
        // After lines that end in CR alone the editor took the whole text for the marks line
        // and showed an empty source.
        ReadingCase{"cr_marks_line", " nop\r ld a,1\r'quillmoor_bookmarks_and_breakpoints_info:breakpoints=2",
                    TextEncoding::kUtf8},
        // Empty lines after the marks line, as an outside editor leaves them: the editor showed
        // the marks line as source, and the assembler assembled it.
        ReadingCase{"marks_line_then_empty_lines",
                    " nop\r\n halt\r\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=1\r\n\r\n",
                    TextEncoding::kUtf8},
        ReadingCase{"byte_order_mark", "\xEF\xBB\xBF DB \"\xC3\xA9\"\n;protected:\xFF\n", TextEncoding::kUtf8}),
    [](const ::testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvanta
