// Every number with a range of its own, stored as garbage, NaN, +-1e308, INT_MIN or INT_MAX:
// the store answers a number within the range; a number stays in the file as the user wrote it,
// and a text that is no number is replaced by the default, as a missing value is. The numbers
// whose readers give every value a meaning read as stored.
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

TEST(SettingRanges, AbsurdStoredNumbersAreReadWithinTheRangeAndKeptAsWritten) {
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
      const std::optional<int32_t> kept = stored_setting_number(store.file_path(), name);
      EXPECT_EQ(kept, absurd.text.isEmpty() ? static_cast<int32_t>(absurd.number) : fallback) << trace;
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

// What the reader of each number sees of a stored value: as stored where the value has a
// meaning there (an auto save interval of 0 never comes, a popup duration of 0 closes at the
// first tick, a delay of 0 waits not at all, a print font size is shown as stored); the nearer
// end of a bound far outside every meaning; the default for a number its reader has no use for
// outside its values. The file keeps what the user wrote.
TEST(SettingRanges, EachNumberReadsAsItsReaderTakesIt) {
  struct Case {
    const char* name;
    int32_t stored;
    int32_t read;
  };
  constexpr int32_t most = std::numeric_limits<int32_t>::max();
  const Case cases[] = {
      {"Assembler Auto Save Interval", 0, 0},
      {"Assembler Auto Save Interval", 60, 60},
      {"Basic Compiler Auto Save Interval", 0, 0},
      {"Basic Compiler Auto Save Interval", -4, -4},
      {"Assembler Auto Save Copies", 20, 20},
      {"Basic Compiler Auto Save Copies", 0, 0},
      {"Messages Duration", 0, 0},
      {"Messages Duration", 20, 20},
      {"Messages Duration", most, most},
      {"Messages Mode", 3, 3},
      {"Simulation Rate Slow Delay", 0, 0},
      {"Simulation Rate Normal Delay", 500, 500},
      {"Simulation Rate Fast Delay", -1, -1},
      {"Printer Font Size", 30, 30},
      {"Printer Font Size", 2, 2},
      {"Run To Next BASIC Statement Simulation Rate", 7, 7},
      {"Offset Address For OBJ Files Loading", 70000, 70000},
      {"Reset Windows Layout Settings Counter", -3, -3},
      {"Help Line Position", 9000, 9000},  // its layout brings it into range and writes it back
      {"Scale 3", 50, 50},
      {"Scale 1", 250, 250},
      {"Scale 2", most, 400},
      {"Help Font Size", 20, 20},
      {"EC FontSize", 200, 200},
      {"EA FontSize", 0, 1},
      {"TASM time-out (unit 100ms)", 0, 0},
      {"TASM time-out (unit 100ms)", most, 36000},
      {"ZX Spectrum ROM Interface - Interrupts Period", 0, 0},
      {"App Start Counter", most, most - 1},
      {"Watch Variables Sort", 9, 0},
      {"Show Recent Files - Compiler", 7, 7},
      {"EC AutoCaseControl", -1, -1},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
    const QString name = QString::fromLatin1(c.name);
    store.save_setting_num(name, c.stored);
    const std::string trace = std::string(c.name) + " stored as " + std::to_string(c.stored);
    EXPECT_EQ(store.get_setting_num(name, 0), c.read) << trace;
    EXPECT_EQ(stored_setting_number(store.file_path(), name), c.stored) << trace;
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
  EXPECT_EQ(store.get_setting_num(QStringLiteral("Scale X"), 100), 400);
  EXPECT_EQ(store.get_setting_num(QStringLiteral("Starting Address"), 0), -5);
  EXPECT_EQ(store.get_setting_num(QStringLiteral("Form9_height"), 0), -5);
  EXPECT_EQ(store.get_setting_num(QStringLiteral("Form9\\Command1_left"), -300000), -(1 << 18));
  EXPECT_EQ(get_setting_num_in_range(store, QStringLiteral("Form9\\Form9_height"), 9000, 1, 4000), 4000);
  EXPECT_EQ(stored_setting_number(store.file_path(), QStringLiteral("Form9\\Form9_height")), 4000);
}

}  // namespace
}  // namespace corvanta
