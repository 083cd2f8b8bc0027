// Every number of the catalogues, stored as garbage, NaN, +-1e308, INT_MIN or INT_MAX: the store
// answers a number within its entry's range; a number stays in the file as the user wrote it,
// and a text that is no number is replaced by the default, as a missing value is. The numbers
// whose readers give every value a meaning read as stored.
#include "mainwindow/tests/program_settings.h"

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
SettingKey key_of(const Setting& setting) {
  const std::string name(setting.name);
  if (name.ends_with('*')) return SettingKey::member(setting, name.substr(0, name.size() - 1) + "Anything");
  return name.starts_with('_') ? SettingKey::member(setting, "Form2\\Form2" + name) : SettingKey(setting);
}

// The number a name reads as, through the entry the program reads it by.
int32_t read_number(SettingsStore& store, const QString& name, int32_t default_value) {
  const std::optional<SettingKey> key = program_setting_key(name);
  return key ? store.get_setting_num(*key, default_value) : store.get_setting_num(name, default_value);
}

TEST(SettingRanges, AbsurdStoredNumbersAreReadWithinTheRangeAndKeptAsWritten) {
  for (const Setting* setting : program_settings()) {
    if (!setting->is_number()) continue;
    const Setting& range = *setting;
    const SettingKey key = key_of(range);
    const QString name = QString::fromStdString(key.name());
    const int32_t fallback = range.low;  // the callers' defaults lie within the range
    for (const Absurd& absurd : absurd_values) {
      QTemporaryDir dir;
      SettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
      if (!absurd.text.isEmpty()) store.save_setting(name, absurd.text);
      else store.save_setting_num(name, static_cast<int32_t>(absurd.number));

      const int32_t read = store.get_setting_num(key, fallback);
      const std::string trace = name.toStdString() + " as " + absurd.what;
      EXPECT_GE(read, range.low) << trace;
      EXPECT_LE(read, range.high) << trace;
      // A text that is no whole number reads as the default, as does a number outside a range that says so.
      if (!absurd.text.isEmpty() || range.reading == SettingReading::fallback) EXPECT_EQ(read, fallback) << trace;
      else EXPECT_EQ(read, absurd.number < 0 ? range.low : range.high) << trace;
      const std::optional<int32_t> kept = stored_setting_number(store.file_path(), name);
      EXPECT_EQ(kept, absurd.text.isEmpty() ? static_cast<int32_t>(absurd.number) : fallback) << trace;
    }
  }
}

// Every number a catalogue of the sources declares is one the program's list holds, with its
// reading: a new catalogue cannot be left out of the tests that read every setting.
TEST(SettingRanges, EveryNumberTheSourcesReadHasARange) {
  const std::set<QString> names = numeric_setting_names_in_sources(QStringLiteral(CORVANTA_SOURCE_DIR));
  EXPECT_GT(names.size(), 100u) << "the sources' numbers were not found";
  for (const QString& name : names) {
    const QString value_name = name.endsWith(u'*')     ? name.chopped(1) + QStringLiteral("1")
                               : name.startsWith(u'_') ? QStringLiteral("Form2\\Form2") + name
                                                       : name;
    const std::optional<SettingKey> key = program_setting_key(value_name);
    EXPECT_TRUE(key && key->entry().is_number()) << name.toStdString();
  }
}

TEST(SettingRanges, NamesAreCollectedFromTheNumberEntriesOfACatalogue) {
  const QString source = QStringLiteral(R"(
    inline constexpr Setting rows = bounded_number("Rows", 20, 1, 100);
    inline constexpr Setting scheme = fallback_number(
        "Scheme", 0, 0, 4);
    inline constexpr Setting size = number_as_stored("Size", 1);
    inline constexpr Setting width = on_off_setting("Width", 1);
    inline constexpr Setting text = text_setting("Text", "");
    store.get_setting_num(rows);)");
  EXPECT_EQ(numeric_setting_names_in_source(source), (std::set<QString>{"Rows", "Scheme", "Size", "Width"}));
}

// What the reader of each number sees of a stored value: as stored where the value has a
// meaning there (an auto save interval of 0 never comes, a popup duration of 0 closes at the
// first tick, a delay of 0 waits not at all, a print font size is shown as stored); the nearer
// end of a bound far outside every meaning, or of the range the commands keep where a layout
// cannot take more (the help's and the Source Explorer's sizes); the default for a number its
// reader has no use for outside its values. The file keeps what the user wrote.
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
      {"Help Font Size", 20, 13},
      {"Help Font Size", 0, 6},
      {"Source Explorer Font Size", 500, 10},
      {"Source Explorer Font Size", -2, 7},
      {"Source Explorer Width Pixels", 1 << 14, 500},
      {"Source Explorer Width Pixels", 0, 100},
      {"EC FontSize", 200, 200},
      {"EA FontSize", 0, 1},
      {"TASM time-out (unit 100ms)", 0, 0},
      {"TASM time-out (unit 100ms)", most, 36000},
      {"ZX Spectrum ROM Interface - Interrupts Period", 0, 0},
      {"App Start Counter", most, most - 1},
      {"Watch Variables Sort", 9, 0},
      {"Show Recent Files - Compiler", 7, 7},
      {"EC AutoCaseControl", -1, -1},
      {"IO Terminal Out Busy Time", 20000, 20000},
      {"IO Terminal2 Out Busy Time", 20000, 20000},
      {"IO Terminal2 Out Busy Time", -1, -1},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
    const QString name = QString::fromLatin1(c.name);
    store.save_setting_num(name, c.stored);
    const std::string trace = std::string(c.name) + " stored as " + std::to_string(c.stored);
    EXPECT_EQ(read_number(store, name, 0), c.read) << trace;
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
  EXPECT_EQ(read_number(store, QStringLiteral("Scale 2"), 100), 150);
  EXPECT_EQ(read_number(store, QStringLiteral("Scale X"), 100), 400);
  EXPECT_EQ(read_number(store, QStringLiteral("Starting Address"), 0), -5);
  EXPECT_EQ(read_number(store, QStringLiteral("Form9_height"), 0), -5);
  EXPECT_EQ(read_number(store, QStringLiteral("Form9\\Command1_left"), -300000), -(1 << 18));
  const SettingKey height = SettingKey::member(window_settings::design_height, "Form9\\Form9_height");
  EXPECT_EQ(store.get_setting_num_in_range(height, 9000, 1, 4000), 4000);
  EXPECT_EQ(stored_setting_number(store.file_path(), QStringLiteral("Form9\\Form9_height")), 4000);
}

}  // namespace
}  // namespace corvanta
