// The shortened program path: the longest tail that fits.
#include "mainwindow/path_ellipsis.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

// One unit of width per UTF-16 unit.
int characters(const QString& text) { return static_cast<int>(text.size()); }

const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80");

TEST(ShortenedPath, KeepsTheLongestTailThatFits) {
  const struct {
    QString path;
    int limit;
    QString expected;
  } cases[] = {
      {"/home/u/prog.obj", 16, QString()},
      {"/home/u/prog.obj", 10, QStringLiteral("\u2026 prog.obj")},
      {"ab: cdef", 7, QStringLiteral("\u2026 cdef")},
      {"/a/b", 1, QStringLiteral("\u2026 b")},
      // An emoji, two units wide here, is kept or left out whole.
      {"/a" + kSmile + "b", 4, QStringLiteral("\u2026 b")},
      {"/ab" + kSmile + "c", 5, QStringLiteral("\u2026 ") + kSmile + "c"},
      {"/a" + kSmile, 1, QStringLiteral("\u2026 ") + kSmile},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shortened_path(c.path, c.limit, characters), c.expected) << c.path.toStdString();
}

TEST(ShortenedPath, NeverStartsWithTheDrivesColon) {
  EXPECT_EQ(shortened_path(QStringLiteral("XYZC:ab"), 5, characters), QStringLiteral("\u2026 ab"));
  EXPECT_EQ(shortened_path(QStringLiteral("XYZC:/ab"), 6, characters), QStringLiteral("\u2026 /ab"));
}

}  // namespace
}  // namespace corvanta
