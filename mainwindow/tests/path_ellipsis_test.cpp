// The shortened program path: the longest tail that fits.
#include "mainwindow/path_ellipsis.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

// One unit of width per character.
int characters(const QString& text) { return static_cast<int>(text.size()); }

TEST(ShortenedPath, KeepsTheLongestTailThatFits) {
  const struct {
    const char* path;
    int limit;
    QString expected;
  } cases[] = {
      {"/home/u/prog.obj", 16, QString()},
      {"/home/u/prog.obj", 10, QStringLiteral("\u2026 prog.obj")},
      {"ab: cdef", 7, QStringLiteral("\u2026 cdef")},
      {"/a/b", 1, QStringLiteral("\u2026 b")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shortened_path(QString::fromLatin1(c.path), c.limit, characters), c.expected) << c.path;
}

TEST(ShortenedPath, NeverStartsWithTheDrivesColon) {
  EXPECT_EQ(shortened_path(QStringLiteral("XYZC:ab"), 5, characters), QStringLiteral("\u2026 ab"));
  EXPECT_EQ(shortened_path(QStringLiteral("XYZC:/ab"), 6, characters), QStringLiteral("\u2026 /ab"));
}

}  // namespace
}  // namespace corvanta
