// Every kind of line end turned into CR LF.
#include "foundation/line_endings.h"

#include <gtest/gtest.h>

#include "qstring_printer.h"

namespace corvanta {
namespace {

TEST(CrLfLineEndings, EveryKindOfLineEnd) {
  struct Case {
    QByteArray text;
    QByteArray expected;
  };
  const Case cases[] = {
      {"", ""},
      {"a", "a"},
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"a\nb\n", "a\r\nb\r\n"},
      {"a\rb\r", "a\r\nb\r\n"},  // lone CRs stay line ends
      {"a\r\n\nb", "a\r\n\r\nb"},
      {"a\n\rb", "a\r\n\r\nb"},
      {"a\r\r\nb", "a\r\n\r\nb"},
      {"\n", "\r\n"},
      {"\r", "\r\n"},
      {QByteArray("a\0\nb", 4), QByteArray("a\0\r\nb", 5)},
      {"\xC3\xA9\n\xFF", "\xC3\xA9\r\n\xFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(crlf_line_endings(c.text), c.expected) << c.text.toStdString();
  }
}

}  // namespace
}  // namespace corvanta
