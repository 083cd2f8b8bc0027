// The settings file as a user may have edited it: the input's first line is a value name, the
// rest the file. Every reader answers, a number with a range of its own comes within it, and what
// is written comes back unchanged, whatever the file held before. Every write of the store reads,
// copies, checks and replaces the whole file: the readers (each writing back the default it
// returns) and the first save run in a batch, whose end writes the file once, as a window's
// opening does, and a second save writes on its own; a write for each kept the target at a
// third of the speed.
#include <QFile>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/settings_store.h"
#include "fuzz_input.h"
#include "fuzz_work_folder.h"
#include "mainwindow/tests/program_settings.h"

namespace {

using namespace corvanta;

// One ranged number an input, which follows the input's length, which mutations change: read, it
// comes within its range whatever the file held.
void check_ranged_number(SettingsStore& store, const QString& name, size_t size) {
  const std::vector<const Setting*>& settings = program_settings();
  const Setting& range = *settings[size % settings.size()];
  // A family's name is the input's name after its beginning, or before a design geometry ending,
  // which names a value in a window's subkey only.
  const std::string beginning(range.name.substr(0, range.name.size() - (range.name.ends_with('*') ? 1 : 0)));
  const std::string ranged = !range.is_family()            ? beginning
                             : range.name.starts_with('_') ? name.toStdString() + beginning
                                                           : beginning + name.toStdString();
  if (range.is_number() && (!range.is_family() || range.holds(ranged))) {
    const SettingKey key = range.is_family() ? SettingKey::member(range, ranged) : SettingKey(range);
    const int32_t value = store.get_setting_num(key, range.low);
    fuzz_check(value >= range.low && value <= range.high);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // QSettings keeps every file it has read; a new name each time keeps one input from seeing
  // the last one's values.
  static uint64_t count = 0;
  const QString path = QString::fromStdString(
      (fuzz_work_folder("settings") / ("settings_" + std::to_string(++count) + ".ini")).string());
  const std::string_view input = FuzzInput(data, size).rest();
  const size_t line_end = input.find('\n');
  const QString name = QString::fromUtf8(input.substr(0, line_end));
  const std::string_view file_text =
      line_end == std::string_view::npos ? std::string_view() : input.substr(line_end + 1);
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(file_text.data(), static_cast<qint64>(file_text.size()));
  }

  SettingsStore store(path);
  QString text;
  int32_t number = 0;
  {
    const SettingsBatch batch(store);
    store.dump_settings();
    store.find_subkey_setting(QString::fromLatin1(module_libraries_subkey), name);
    text = store.get_setting(name, QStringLiteral("default"));
    number = store.get_setting_num(name + QStringLiteral(" Number"), 7);
    check_ranged_number(store, name, size);
    store.save_setting(name, text);
  }
  fuzz_check(SettingsStore(path).get_setting(name, QStringLiteral("other")) == text);
  store.save_setting_num(name + QStringLiteral(" Number"), number);
  fuzz_check(SettingsStore(path).get_setting_num(name + QStringLiteral(" Number"), 8) == number);
  QFile::remove(path);
  return 0;
}
