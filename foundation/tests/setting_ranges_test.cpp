// Every number with a range of its own, stored as garbage, NaN, +-1e308, INT_MIN or INT_MAX:
// the store answers a number within the range and keeps that repaired number in the file.
#include "foundation/setting_ranges.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <limits>

#include "foundation/setting_names.h"
#include "foundation/settings_store.h"
#include "foundation/tests/numeric_setting_names.h"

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

// A design geometry entry ("_height") as a window's subkey holds it, a name's beginning ("EC Color*")
// as one name it begins.
QString value_name(const SettingRange& range) {
  const QString name = QString::fromLatin1(range.name);
  if (name.endsWith(u'*')) return name.chopped(1) + QStringLiteral("Anything");
  return name.startsWith(u'_') ? QStringLiteral("Form2\\Form2") + name : name;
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
      // A text that is no whole number reads as the default, as does a number outside a range that says so.
      if (!absurd.text.isEmpty() || range.outside_reads_default) EXPECT_EQ(read, fallback) << trace;
      else EXPECT_EQ(read, absurd.number < 0 ? range.low : range.high) << trace;
      EXPECT_EQ(stored_setting_number(store.file_path(), name), read) << trace;
    }
  }
}

// Every number the sources read by a name they spell out has its range: a new setting cannot
// be read unchecked. (Names put together at run time are checked by the absurd settings test.)
TEST(SettingRanges, EveryNumberTheSourcesReadHasARange) {
  const std::set<QString> names = numeric_setting_names_in_sources(QStringLiteral(CORVANTA_SOURCE_DIR));
  EXPECT_GT(names.size(), 100u) << "the sources' numbers were not found";
  for (const QString& name : names) EXPECT_TRUE(find_setting_range(name)) << name.toStdString();
}

TEST(SettingRanges, NamesAreCollectedFromLiteralsAndConstantsOfTheirFile) {
  const QString source = QStringLiteral(R"(
    const char* const rows_setting = "Rows";
    const QString scheme_setting = QStringLiteral("Scheme");
    void read(SettingsStore& store, const QString& name) {
      store.get_setting_num("Size", 1);
      store.get_setting_num(QStringLiteral("Width"), 1);
      store.get_setting_num(QString::fromLatin1(rows_setting), 20);
      host.get_setting_num(scheme_setting, 0);
      store.get_setting_num(name, 0);
      store.get_setting("Text", "");
    })");
  EXPECT_EQ(numeric_setting_names_in_source(source), (std::set<QString>{"Rows", "Scheme", "Size", "Width"}));
}

// A number whose reader falls back to its default outside a range reads as the default; a size
// goes to the nearer end; a switch keeps any value, which its reader gives a meaning.
TEST(SettingRanges, FallbacksReadAsTheDefaultSizesAtTheNearerEndSwitchesAsTheyAre) {
  QTemporaryDir dir;
  SettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
  store.save_setting_num(QStringLiteral("Simulation Rate Slow Delay"), 500);
  store.save_setting_num(QStringLiteral("EC FontSize"), 2147483647);
  store.save_setting_num(QStringLiteral("Show Recent Files - Compiler"), 7);
  store.save_setting_num(QStringLiteral("EC AutoCaseControl"), -1);
  EXPECT_EQ(store.get_setting_num(QStringLiteral("Simulation Rate Slow Delay"), 140), 140);
  EXPECT_EQ(store.get_setting_num(QStringLiteral("EC FontSize"), 10), 96);
  EXPECT_EQ(store.get_setting_num(QStringLiteral("Show Recent Files - Compiler"), 1), 7);
  EXPECT_EQ(store.get_setting_num(QStringLiteral("EC AutoCaseControl"), 0), -1);
}

// Modes whose readers give the values outside the offered ones a meaning keep that meaning: a
// popup mode other than 2 is centred (the default 1), a screen scheme outside 0..4 changes no colour.
TEST(SettingRanges, ModesOutsideTheOfferedValuesKeepTheMeaningTheirReadersGiveThem) {
  struct Case {
    const char* name;
    int32_t stored;
    int32_t default_value;
    int32_t read;
  };
  const Case cases[] = {
      {"Messages Mode", 3, 1, 1},      {"Messages Mode", 0, 1, 1},
      {"Messages Mode", -7, 1, 1},     {"Messages Mode", 2, 1, 2},
      {"Video Color Scheme", 7, 0, 7}, {"Video Color Scheme", -1, 0, -1},
      {"Video Color Scheme", 3, 0, 3}, {"IO Terminal Color Scheme", 9, 0, 0},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
    const QString name = QString::fromLatin1(c.name);
    store.save_setting_num(name, c.stored);
    EXPECT_EQ(store.get_setting_num(name, c.default_value), c.read) << c.name << " stored as " << c.stored;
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
  EXPECT_EQ(stored_setting_number(store.file_path(), QStringLiteral("Form9\\Form9_height")), 4000);
}

}  // namespace
}  // namespace corvanta
