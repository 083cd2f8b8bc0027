// Setting names escaped into QSettings keys and back.
#include "foundation/setting_names.h"

#include <gtest/gtest.h>

#include "qstring_printer.h"

namespace corvanta {
namespace {

// Runs one table of awkward names through escape_setting_name and unescape_setting_name, so a name
// added to it is tried for the way back, for a usable key and against the other names. The last
// test pins the other side: ordinary names must come out unaltered.
const QString kAwkwardNames[] = {"",          "/",
                                 "a/b",       "/lead",
                                 "trail/",    "a//b",
                                 "\\",        "a\\b",
                                 "%",         "%%",
                                 "50%",       "%2F",
                                 "%25",       "%252F",
                                 "x;y",       "k=v",
                                 " lead",     "trail ",
                                 "#hash",     "[sec]",
                                 "a,b",       "\"q\"",
                                 "tab\tx",    "General",
                                 "Main Font", QString::fromUtf8("Ünïcödé €")};

TEST(SettingNames, EscapedNameComesBackUnchanged) {
  for (const QString& name : kAwkwardNames) {
    EXPECT_EQ(unescape_setting_name(escape_setting_name(name)), name);
  }
}

TEST(SettingNames, EscapedNameIsNeverEmptyAndHasNoSlash) {
  for (const QString& name : kAwkwardNames) {
    const QString key = escape_setting_name(name);
    // The table holds the empty name too, so even that one needs a key with some text in it.
    EXPECT_FALSE(key.isEmpty()) << name.toStdString();
    EXPECT_FALSE(key.contains(u'/')) << name.toStdString();
  }
}

// Both "/" and "%2F" are listed: an escaping that wrote the slash as %2F and left a percent sign
// alone would give the two one key.
TEST(SettingNames, DifferentNamesGetDifferentKeys) {
  for (const QString& a : kAwkwardNames) {
    for (const QString& b : kAwkwardNames) {
      if (a == b) continue;
      EXPECT_NE(escape_setting_name(a), escape_setting_name(b)) << a.toStdString();
    }
  }
}

TEST(SettingNames, PlainNamesStayReadable) {
  EXPECT_EQ(escape_setting_name("Window1 Left"), "Window1 Left");
  EXPECT_EQ(escape_setting_name("QuillmoorSci1_height"), "QuillmoorSci1_height");
}

}  // namespace
}  // namespace corvanta
