// The settings file's lines as the INI reader cuts them: found under the key it gives them, a
// value carried over several lines whole, put back in place of their key's line, and read in the
// code page when they are not UTF-8 and plain.
#include "foundation/settings_file_lines.h"

#include <gtest/gtest.h>

#include "qstring_printer.h"

namespace corvanta {
namespace {

// Feeds small INI texts, as raw bytes, to undecoded_lines and compares the key, the bytes and the
// in_place mark of the line it picks out. The later tests pass such lines on: with_lines_put_back
// sets them into a newly written text, and code_page_reading turns a plain value into text. The
// lone bytes \xE9 and \xFF make a line invalid as UTF-8, while \xC3\xA9 is valid.
struct Found {
  const char* name;
  QByteArray ini;
  QString key;  // "" = no line found
  QByteArray line;
  bool in_place = true;
};

TEST(SettingsFileLines, UndecodedFoundUnderTheReadersKey) {
  // The last line of a key decides: "A=ok" then "A=\xE9" finds the second, the other order finds
  // nothing. When adding rows, mind that a hex escape in a C++ literal swallows all hex digits
  // after it, so "\xE9" followed by a letter from a to f needs the literal split.
  const Found rows[] = {
      {"in [General]", "[General]\nTASM%20Path=/x/\xE9\xFF\n", "TASM Path", "TASM%20Path=/x/\xE9\xFF"},
      {"before any section", "A=\xE9", "A", "A=\xE9"},
      {"in a subkey", "[Form%2017]\nKey\\Sub = caf\xE9\n", "Form 17/Key/Sub", "Key\\Sub = caf\xE9"},
      {"in the subkey named General", "[%General]\nk=\xE9\n", "General/k", "k=\xE9"},
      {"a wide escape in the key", "[General]\n%U00E9t%E9=\xE9\n", QString::fromUtf8("\u00E9t\u00E9"),
       "%U00E9t%E9=\xE9"},
      {"a CR LF line end", "[General]\r\nA=\xE9\r\nB=1\r\n", "A", "A=\xE9"},
      {"after a byte order mark", "\xEF\xBB\xBF[General]\nA=\xE9\n", "A", "A=\xE9"},
      {"the last of a key", "A=ok\nA=\xE9\n", "A", "A=\xE9"},
      {"a key the last line makes UTF-8", "A=\xE9\nA=ok\n", "", ""},
      {"a comment", ";A=\xE9\n", "", ""},
      {"a comment after the value", "A=\xE9 ; note\n", "A", "A=\xE9 "},
      {"a quoted value over two lines", "A=\"one\nB=two\xE9\"\n", "A", "A=\"one\nB=two\xE9\""},
      {"a value going on after an escaped line end", "A=one\\\nB=two\xE9\n", "A", "A=one\\\nB=two\xE9"},
      {"a lone CR ending a line", "A=1\rB=\xE9\n", "B", "B=\xE9"},
      {"indented", "  A=\xE9\n", "A", "A=\xE9"},
      {"a quote the file's end leaves open", "A=\"\xE9\n", "A", "A=\"\xE9\n", false},
      {"an escape at the file's end", "A=\xE9\\", "A", "A=\xE9\\", false},
      {"a section the writer splits", "[A\\B]\nk=\xE9\n", "A/B/k", "k=\xE9", false},
      {"a subkey in [General]", "S\\k=\xE9\n", "S/k", "S\\k=\xE9", false},
      {"a key under a subkey", "[S]\nk\\x=\xE9\n", "S/k/x", "k\\x=\xE9"},
      {"UTF-8", "A=caf\xC3\xA9\n", "", ""},
      {"a key looked up as another", "[S]\n\\=\xE9\n", "", ""},
  };
  for (const Found& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<SettingsLine> lines = undecoded_lines(row.ini);
    if (row.key.isEmpty()) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    // Stops the test before lines[0] is read from an empty list; the rows after a failing one are
    // then not run.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].key, row.key);
    EXPECT_EQ(lines[0].line, row.line);
    EXPECT_EQ(lines[0].in_place, row.in_place);
  }
}

TEST(SettingsFileLines, PutBackInPlaceOfTheirKeysLine) {
  const std::vector<SettingsLine> kept = undecoded_lines("[General]\nB=\xE9\n\n[S]\nC=\xFF\n");
  ASSERT_EQ(kept.size(), 2u);
  // \xEF\xBF\xBD is the replacement character in UTF-8, standing where the bytes were lost. The
  // added A and B=2 show that a line is matched by section and key, not by its position: B in [S]
  // keeps its 2.
  EXPECT_EQ(with_lines_put_back("[General]\nA=1\nB=\xEF\xBF\xBD\n\n[S]\nB=2\nC=\xEF\xBF\xBD\n", kept),
            "[General]\nA=1\nB=\xE9\n\n[S]\nB=2\nC=\xFF\n");
  // A key that is gone from the new text is not brought back by its kept line.
  EXPECT_EQ(with_lines_put_back("[General]\nA=1\n", kept), "[General]\nA=1\n");
}

TEST(SettingsFileLines, APlainValueReadsInTheCodePage) {
  // at(0) throws when no line was picked, so each text given here needs a byte that is not UTF-8.
  const auto reading = [](const QByteArray& ini) { return code_page_reading(undecoded_lines(ini).at(0)); };
  // \x80 reads as the euro sign, as in Windows-1252; in Latin-1 it would be a control character.
  // The blanks around the value are dropped.
  EXPECT_EQ(reading("A=  /x/\xE9\x80 \n"), QString::fromUtf8("/x/\u00E9\u20AC"));
  EXPECT_EQ(reading("A=\xE9;comment"), QString::fromUtf8("\u00E9"));
  // Quotes, a list's comma, a backslash escape and an @ tag each make a value more than plain, and
  // it gets no reading.
  for (const QByteArray& ini :
       {QByteArray("A=\"\xE9\""), QByteArray("A=\xE9, b"), QByteArray("A=\\t\xE9"), QByteArray("A=@ByteArray(\xE9)")})
    EXPECT_EQ(reading(ini), std::nullopt) << ini.toStdString();
}

}  // namespace
}  // namespace corvanta
