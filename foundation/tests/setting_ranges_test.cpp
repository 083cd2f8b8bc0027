// Every number with a range of its own, stored as garbage, NaN, +-1e308, INT_MIN or INT_MAX:
// the store answers a number within the range and keeps that repaired number in the file.
#include "foundation/setting_ranges.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <limits>

#include "foundation/setting_names.h"
#include "foundation/settings_store.h"

namespace corvanta {
namespace {

struct Absurd {
  const char* what;
  QString text;       // stored as a text when not empty
  int64_t number{0};  // else as a number
};

const Absurd absurd_values[] = {
    {"garbage", QStringLiteral("garbage")},
    {"NaN", QStringLiteral("NaN")},
    {"1e308", QStringLiteral("1e308")},
    {"-1e308", QStringLiteral("-1e308")},
    {"INT_MIN", {}, std::numeric_limits<int32_t>::min()},
    {"INT_MAX", {}, std::numeric_limits<int32_t>::max()},
};

// A design geometry entry ("_height") as a window's subkey holds it.
QString value_name(const SettingRange& range) {
  const QString name = QString::fromLatin1(range.name);
  return name.startsWith(u'_') ? QStringLiteral("Form2\\Form2") + name : name;
}

// The number as the file holds it, read past the store.
std::optional<int32_t> stored_number(const QString& path, const QString& name) {
  QSettings raw(path, QSettings::IniFormat);
  const qsizetype backslash = name.indexOf(u'\\');
  if (backslash >= 0) raw.beginGroup(escape_setting_name(name.left(backslash)));
  const QVariant value = raw.value(escape_setting_name(backslash >= 0 ? name.mid(backslash + 1) : name));
  bool ok = false;
  const int32_t number = value.toByteArray().toInt(&ok);
  return ok ? std::optional(number) : std::nullopt;
}

TEST(SettingRanges, AbsurdStoredNumbersAreBroughtIntoRangeAndStoredRepaired) {
  for (const SettingRange& range : setting_ranges()) {
    const QString name = value_name(range);
    const int32_t fallback = range.low;  // the callers' defaults lie within the range
    for (const Absurd& absurd : absurd_values) {
      QTemporaryDir dir;
      SettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
      if (!absurd.text.isEmpty()) store.save_setting(name, absurd.text);
      else store.save_setting_num(name, static_cast<int32_t>(absurd.number));

      const int32_t read = store.get_setting_num(name, fallback);
      const std::string trace = name.toStdString() + " as " + absurd.what;
      EXPECT_GE(read, range.low) << trace;
      EXPECT_LE(read, range.high) << trace;
      if (absurd.text.isEmpty()) EXPECT_EQ(read, absurd.number < 0 ? range.low : range.high) << trace;
      else EXPECT_EQ(read, fallback) << trace;  // a text that is no whole number reads as the default
      EXPECT_EQ(stored_number(store.file_path(), name), read) << trace;
    }
  }
}

TEST(SettingRanges, NumbersInRangeAndNumbersWithoutOneAreLeftAsTheyAre) {
  QTemporaryDir dir;
  SettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
  store.save_setting_num(QStringLiteral("Scale 2"), 150);
  store.save_setting_num(QStringLiteral("scale x"), 5000);  // names compare without regard to case
  store.save_setting_num(QStringLiteral("Starting Address"), -5);
  store.save_setting_num(QStringLiteral("Form9_height"), -5);  // a design ending outside a subkey
  EXPECT_EQ(store.get_setting_num(QStringLiteral("Scale 2"), 100), 150);
  EXPECT_EQ(store.get_setting_num(QStringLiteral("Scale X"), 100), 200);
  EXPECT_EQ(store.get_setting_num(QStringLiteral("Starting Address"), 0), -5);
  EXPECT_EQ(store.get_setting_num(QStringLiteral("Form9_height"), 0), -5);
  EXPECT_EQ(store.get_setting_num(QStringLiteral("Form9\\Command1_left"), -300000), -(1 << 18));
  EXPECT_EQ(get_setting_num_in_range(store, QStringLiteral("Form9\\Form9_height"), 9000, 1, 4000), 4000);
  EXPECT_EQ(stored_number(store.file_path(), QStringLiteral("Form9\\Form9_height")), 4000);
}

}  // namespace
}  // namespace corvanta
