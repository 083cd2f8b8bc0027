#include "settings_store.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "identity.h"
#include "product_caption.h"
#include "setting_names.h"
#include "settings_file_check.h"
#include "settings_file_lines.h"
#include "settings_file_write.h"
#include "settings_snapshot.h"

namespace corvanta {
namespace {

const char kSettingsFileVariable[] = "CORVANTA_SETTINGS_FILE";

// Where a number lives: a subkey ("" for the product key itself) and the value name there.
struct NumberPlace {
  QString subkey;
  QString name;
};

// Only the first backslash splits; the rest of the name, backslashes included, is the value name.
NumberPlace split_number_name(const QString& name) {
  const qsizetype backslash = name.indexOf(u'\\');
  if (backslash < 0) return {QString(), name};
  return {name.left(backslash), name.mid(backslash + 1)};
}

std::filesystem::path native_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The names a batch has looked up: each group's keys listed once for the batch rather than at
// every call (a file of a hundred thousand keys, listed at each of the start's hundreds of
// calls, held the start for half a minute). Group "" is the product key; names case-folded.
struct StoredNames {
  std::optional<QHash<QString, QString>> groups;
  QHash<QString, QHash<QString, QString>> keys;
};

// The open SettingsBatch: the one write every call on its file goes through meanwhile, so that
// reads see the writes it holds and nothing reaches the file before it ends. Without a write (the
// file was deleted meanwhile) the calls go to the file.
struct OpenBatch {
  QString path;
  int depth = 0;
  SettingsStore* store = nullptr;  // the outermost batch's
  std::optional<SettingsFileWrite> write;
  StoredNames names;
};

OpenBatch& open_batch() {
  static OpenBatch batch;
  return batch;
}

QSettings* batch_settings(const QString& path) {
  OpenBatch& batch = open_batch();
  return batch.depth > 0 && batch.write && batch.path == path ? &batch.write->settings() : nullptr;
}

StoredNames* batch_names(const QSettings& settings) {
  OpenBatch& batch = open_batch();
  return batch.depth > 0 && batch.write && &batch.write->settings() == &settings ? &batch.names : nullptr;
}

// Each name stored by its unescaped, case-folded form, the first spelling listed kept: registry
// names are not case-sensitive, and callers do not always agree on the case. An empty key, which
// only a hand-edited file holds, cannot be read or written through QSettings.
QHash<QString, QString> names_by_folded(const QStringList& stored) {
  QHash<QString, QString> names;
  for (const QString& key : stored) {
    const QString folded = unescape_setting_name(key).toCaseFolded();
    if (!key.isEmpty() && !names.contains(folded)) names.insert(folded, key);
  }
  return names;
}

std::optional<QString> find_stored(const QStringList& stored, const QString& name) {
  for (const QString& key : stored) {
    if (!key.isEmpty() && unescape_setting_name(key).compare(name, Qt::CaseInsensitive) == 0) return key;
  }
  return std::nullopt;
}

std::optional<QString> find_in(const QHash<QString, QString>& names, const QString& name) {
  const auto found = names.constFind(name.toCaseFolded());
  if (found == names.constEnd()) return std::nullopt;
  return *found;
}

// The key stored for `name` in the group `settings` is in, in any spelling of its case. Outside a
// batch, the name's own spelling, as it nearly always is stored, is found without listing the
// group's keys (a window's opening reads a hundred values from a file of a thousand).
std::optional<QString> find_key(QSettings& settings, const QString& name) {
  StoredNames* names = batch_names(settings);
  if (!names) {
    const QString own = escape_setting_name(name);
    if (settings.contains(own)) return own;
    return find_stored(settings.childKeys(), name);
  }
  const QString group = settings.group();
  if (!names->keys.contains(group)) names->keys.insert(group, names_by_folded(settings.childKeys()));
  return find_in(names->keys[group], name);
}

// The subkey stored for `subkey` in any spelling of its case; `settings` at the product key.
std::optional<QString> find_group(QSettings& settings, const QString& subkey) {
  StoredNames* names = batch_names(settings);
  if (!names) return find_stored(settings.childGroups(), subkey);
  if (!names->groups) names->groups = names_by_folded(settings.childGroups());
  return find_in(*names->groups, subkey);
}

// The key of `name`: the one stored, or the one a new value gets.
QString key_of(QSettings& settings, const QString& name) {
  return find_key(settings, name).value_or(escape_setting_name(name));
}

// The key a write sets; one new to a batch joins its names, so that a later call spelling the
// name otherwise finds it.
QString key_to_set(QSettings& settings, const QString& name) {
  if (const std::optional<QString> key = find_key(settings, name)) return *key;
  const QString key = escape_setting_name(name);
  if (StoredNames* names = batch_names(settings)) names->keys[settings.group()].insert(name.toCaseFolded(), key);
  return key;
}

// Opens `subkey` of the product key (nothing for "") to read in.
void enter_subkey(QSettings& settings, const QString& subkey) {
  if (!subkey.isEmpty()) settings.beginGroup(find_group(settings, subkey).value_or(escape_setting_name(subkey)));
}

// Opens `subkey` to write in, making it on the first write.
void enter_subkey_to_write(QSettings& settings, const QString& subkey) {
  if (subkey.isEmpty()) return;
  std::optional<QString> group = find_group(settings, subkey);
  if (!group) {
    group = escape_setting_name(subkey);
    if (StoredNames* names = batch_names(settings)) names->groups->insert(subkey.toCaseFolded(), *group);
  }
  settings.beginGroup(*group);
}

// The settings file for one call: through the open batch's QSettings, left at the product key
// again afterwards, or through the file as it stands now, read for the call.
class FileSettings {
 public:
  explicit FileSettings(const QString& path) : settings_(batch_settings(path)) {
    if (!settings_) settings_ = &own_.emplace(path).settings();
  }
  ~FileSettings() {
    while (!settings_->group().isEmpty()) settings_->endGroup();
  }
  FileSettings(const FileSettings&) = delete;
  FileSettings& operator=(const FileSettings&) = delete;
  QSettings& operator*() const { return *settings_; }

 private:
  std::optional<SettingsSnapshot> own_;
  QSettings* settings_;
};

// The file may be read: nothing is there, or a regular file (or a link to one), never a named
// pipe, a device or a folder.
bool can_read(const QString& path) { return settings_file_refusal(native_path(path)).empty(); }

QVariant number_value(int32_t value) { return QByteArray::number(value); }

std::optional<int32_t> stored_number(const QVariant& value) {
  if (value.typeId() != QMetaType::QByteArray) return std::nullopt;
  bool ok = false;
  const int32_t number = value.toByteArray().toInt(&ok);
  if (!ok) return std::nullopt;
  return number;
}

// QSettings writes a text with commas in quotes; an unquoted one, written by hand, comes back
// as a list and is still the user's text.
std::optional<QString> stored_text(const QVariant& value) {
  if (value.typeId() == QMetaType::QString) return value.toString();
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(", ");
  return std::nullopt;
}

// A value read as text: a text as it is, a number in decimal.
std::optional<QString> read_as_text(const QVariant& value) {
  if (const auto text = stored_text(value)) return text;
  if (const auto number = stored_number(value)) return QString::number(*number);
  return std::nullopt;
}

// A value read as a number: a number, or a text that holds a whole decimal number.
std::optional<int32_t> read_as_number(const QVariant& value) {
  if (const auto number = stored_number(value)) return number;
  if (const auto text = stored_text(value)) {
    bool ok = false;
    const int32_t number = text->toInt(&ok);
    if (ok) return number;
  }
  return std::nullopt;
}

// A text value as the program reads it; one whose bytes are not UTF-8 reads in the code page.
std::optional<QString> stored_text_at(const QString& path, const QSettings& settings, const QString& key) {
  const std::optional<QString> text = read_as_text(settings.value(key));
  if (!text || !text->contains(QChar::ReplacementCharacter)) return text;
  const QString group = settings.group();
  return code_page_value(path, group.isEmpty() ? key : group + u'/' + key).value_or(*text);
}

}  // namespace

QString settings_file_path() {
  const QString redirected = qEnvironmentVariable(kSettingsFileVariable);
  if (!redirected.isEmpty()) return redirected;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quillmoor/" + product_caption() +
         ".ini";
}

SettingsStore& SettingsStore::instance() {
  static SettingsStore store(settings_file_path());
  return store;
}

SettingsStore::SettingsStore(QString file_path) : file_path_(std::move(file_path)) {}

QString SettingsStore::not_kept_message() const {
  if (!not_kept_.isEmpty()) return not_kept_;
  const std::string refusal = settings_file_refusal(native_path(file_path_));
  return refusal.empty() ? write_refusal() : QString::fromLocal8Bit(refusal);
}

void SettingsStore::tell_when_not_kept(std::function<void(const QString&)> tell) {
  tell_ = std::move(tell);
  not_kept_ = not_kept_message();
}

// A file the store may not replace, and a lock no writer left at the lock's name, cleared on the
// way: what stands where the file and its lock go is looked at before the writer opens them.
QString SettingsStore::write_refusal() const {
  const std::filesystem::path file = native_path(file_path_);
  std::string refusal = clear_settings_lock(settings_lock_of(file));
  if (refusal.empty()) refusal = settings_write_refusal(file);
  return QString::fromLocal8Bit(refusal);
}

void SettingsStore::stop_keeping(const QString& message) {
  if (!not_kept_.isEmpty()) return;
  not_kept_ = message;
  if (tell_) tell_(message);
}

void SettingsStore::stop_keeping_after(const std::string& failure) {
  stop_keeping(QString::fromLocal8Bit(settings_write_failure(native_path(file_path_), failure)));
}

bool SettingsStore::may_write() {
  if (!not_kept_.isEmpty()) return false;
  // What took the file's place since the start (a folder, a named pipe, a file past the bound) is
  // neither opened nor written over, and the settings are not kept from then on.
  if (const std::string refusal = settings_file_refusal(native_path(file_path_)); !refusal.empty()) {
    stop_keeping(QString::fromLocal8Bit(refusal));
    return false;
  }
  if (batch_settings(file_path_)) return true;
  const QString refusal = write_refusal();
  if (!refusal.isEmpty()) stop_keeping(refusal);
  return refusal.isEmpty();
}

void SettingsStore::write(const std::function<void(QSettings&)>& change) {
  if (!may_write()) return;
  if (batch_settings(file_path_)) {
    change(*FileSettings(file_path_));
    return;
  }
  std::string failure;
  {
    SettingsFileWrite file(file_path_);
    failure = file.failure();
    if (failure.empty()) {
      change(file.settings());
      failure = file.finish();
    }
  }
  // Said once the write has let go of its lock and its copy: the message waits for the user, and
  // the program may be ended meanwhile.
  if (!failure.empty()) stop_keeping_after(failure);
}

// Writes, with one write of the file, those of `values` that `stale` says of the value stored.
void SettingsStore::write_numbers(const std::vector<NumberSetting>& values,
                                  bool (*stale)(const QVariant& stored, int32_t value)) {
  if (!may_write()) return;
  const SettingsBatch batch(*this);
  std::vector<size_t> changed;
  {
    const FileSettings file(file_path_);
    QSettings& settings = *file;
    for (size_t i = 0; i < values.size(); ++i) {
      const NumberPlace place = split_number_name(QString::fromStdString(values[i].key.name()));
      enter_subkey(settings, place.subkey);
      if (stale(settings.value(key_of(settings, place.name)), values[i].value)) changed.push_back(i);
      if (!place.subkey.isEmpty()) settings.endGroup();
    }
  }
  for (const size_t i : changed) save_setting_num(QString::fromStdString(values[i].key.name()), values[i].value);
}

QString SettingsStore::get_setting(const QString& name, const QString& default_value) {
  if (!can_read(file_path_)) return default_value;
  {
    const FileSettings file(file_path_);
    QSettings& settings = *file;
    if (const auto text = stored_text_at(file_path_, settings, key_of(settings, name))) return *text;
  }
  save_setting(name, default_value);
  return default_value;
}

std::optional<int32_t> SettingsStore::stored_number_or_default(const QString& name, int32_t default_value) {
  if (!can_read(file_path_)) return std::nullopt;
  std::optional<int32_t> stored;
  {
    const NumberPlace place = split_number_name(name);
    const FileSettings file(file_path_);
    QSettings& settings = *file;
    enter_subkey(settings, place.subkey);
    stored = read_as_number(settings.value(key_of(settings, place.name)));
  }
  // A value that is missing or no number is replaced by the default, as a failed query of the
  // registry is; a number stays as the user wrote it, whatever it reads as.
  if (!stored) save_setting_num(name, default_value);
  return stored;
}

int32_t SettingsStore::get_setting_num(const QString& name, int32_t default_value) {
  return stored_number_or_default(name, default_value).value_or(default_value);
}

QString SettingsStore::get_setting(const SettingKey& key) {
  return get_setting(key, QString::fromUtf8(key.entry().text_default));
}

QString SettingsStore::get_setting(const SettingKey& key, const QString& default_value) {
  return get_setting(QString::fromStdString(key.name()), default_value);
}

int32_t SettingsStore::get_setting_num(const SettingKey& key) {
  return get_setting_num(key, key.entry().number_default);
}

int32_t SettingsStore::get_setting_num(const SettingKey& key, int32_t default_value) {
  const QString name = QString::fromStdString(key.name());
  return key.entry().reading_of(stored_number_or_default(name, default_value).value_or(default_value), default_value);
}

int32_t SettingsStore::get_setting_num_in_range(const SettingKey& key, int32_t default_value, int32_t low,
                                                int32_t high) {
  const int32_t stored = get_setting_num(key, default_value);
  const int32_t repaired = clamped(stored, low, high);
  if (repaired != stored) save_setting_num(key, repaired);
  return repaired;
}

void SettingsStore::keep_settings_num(const std::vector<NumberSetting>& defaults) {
  write_numbers(defaults, [](const QVariant& stored, int32_t) { return !read_as_number(stored); });
}

void SettingsStore::save_settings_num(const std::vector<NumberSetting>& values) {
  write_numbers(values, [](const QVariant& stored, int32_t value) { return stored_number(stored) != value; });
}

void SettingsStore::save_setting(const SettingKey& key, const QString& value) {
  save_setting(QString::fromStdString(key.name()), value);
}

void SettingsStore::save_setting_num(const SettingKey& key, int32_t value) {
  save_setting_num(QString::fromStdString(key.name()), value);
}

std::optional<QString> SettingsStore::find_setting(const SettingKey& key) {
  return find_setting(QString::fromStdString(key.name()));
}

void SettingsStore::save_setting(const QString& name, const QString& value) {
  write([&](QSettings& settings) { settings.setValue(key_to_set(settings, name), value); });
}

void SettingsStore::save_setting_num(const QString& name, int32_t value) {
  const NumberPlace place = split_number_name(name);
  write([&](QSettings& settings) {
    enter_subkey_to_write(settings, place.subkey);
    settings.setValue(key_to_set(settings, place.name), number_value(value));
  });
}

std::optional<QString> SettingsStore::find_setting(const QString& name) {
  if (!can_read(file_path_)) return std::nullopt;
  const FileSettings file(file_path_);
  QSettings& settings = *file;
  return stored_text_at(file_path_, settings, key_of(settings, name));
}

QString SettingsStore::find_subkey_setting(const QString& subkey, const QString& name) {
  if (!can_read(file_path_)) return {};
  const FileSettings file(file_path_);
  QSettings& settings = *file;
  const std::optional<QString> group = find_group(settings, subkey);
  if (!group) return {};
  settings.beginGroup(*group);
  return stored_text_at(file_path_, settings, key_of(settings, name)).value_or(QString());
}

void SettingsStore::save_subkey_setting(const QString& subkey, const QString& name, const QString& value) {
  write([&](QSettings& settings) {
    enter_subkey_to_write(settings, subkey);
    settings.setValue(key_to_set(settings, name), value);
  });
}

int32_t SettingsStore::delete_setting_subkeys() {
  int32_t deleted = 0;
  write([&](QSettings& settings) {
    QStringList subkeys = settings.childGroups();
    subkeys.removeIf([](const QString& subkey) {
      const std::string value_name = unescape_setting_name(subkey).toStdString() + '\\';
      return std::ranges::any_of(foundation_settings::kept_by_layout_reset,
                                 [&](const Setting* kept) { return kept->holds(value_name); });
    });
    for (const QString& subkey : subkeys) settings.remove(subkey);
    if (StoredNames* names = batch_names(settings)) *names = {};
    deleted = static_cast<int32_t>(subkeys.size());
  });
  return deleted;
}

int32_t SettingsStore::delete_all_settings() {
  if (!can_read(file_path_)) return 2;
  // What a batch holds would bring the settings back when it ends.
  if (batch_settings(file_path_)) open_batch().write.reset();
  QFile file(file_path_);
  if (!file.exists()) return 2;
  return file.remove() ? 0 : 2;
}

QString SettingsStore::dump_settings() {
  if (!can_read(file_path_)) return {};
  const FileSettings file(file_path_);
  const QSettings& settings = *file;
  const QStringList keys = settings.childKeys();
  QString listing;
  for (qsizetype index = 0; index < keys.size(); ++index) {
    const auto shown = stored_text_at(file_path_, settings, keys[index]);
    if (!shown) continue;
    listing +=
        QString::number(index) + u'\t' + unescape_setting_name(keys[index]) + u'\t' + *shown + QStringLiteral("\r\n");
  }
  return listing;
}

bool SettingsStore::begin_batch_write() {
  if (!may_write()) return false;
  OpenBatch& batch = open_batch();
  batch.write.emplace(file_path_);
  if (const std::string failure = batch.write->failure(); !failure.empty()) {
    batch.write.reset();
    stop_keeping_after(failure);
    return false;
  }
  return true;
}

void SettingsStore::end_batch_write() {
  OpenBatch& batch = open_batch();
  // Settings no longer kept meanwhile (what took the file's place) are not written over it.
  const std::string failure = batch.write && not_kept_.isEmpty() ? batch.write->finish() : std::string();
  batch.write.reset();
  batch.names = {};
  // Said once nothing is held any more: the message lets events run, and they may read or write.
  if (!failure.empty()) stop_keeping_after(failure);
}

SettingsBatch::SettingsBatch(SettingsStore& store) {
  OpenBatch& batch = open_batch();
  if (batch.depth > 0) {
    holds_ = batch.path == store.file_path();
    batch.depth += holds_ ? 1 : 0;
    return;
  }
  if (!store.begin_batch_write()) return;
  holds_ = true;
  batch.path = store.file_path();
  batch.store = &store;
  batch.depth = 1;
}

SettingsBatch::~SettingsBatch() {
  OpenBatch& batch = open_batch();
  if (!holds_ || --batch.depth > 0) return;
  SettingsStore* store = std::exchange(batch.store, nullptr);
  batch.path.clear();
  store->end_batch_write();
}

SettingsBatchPause::SettingsBatchPause() {
  const OpenBatch& batch = open_batch();
  if (batch.depth == 0 || !batch.write) return;
  store_ = batch.store;
  store_->end_batch_write();
}

SettingsBatchPause::~SettingsBatchPause() {
  const OpenBatch& batch = open_batch();
  if (store_ && batch.depth > 0 && batch.store == store_ && !batch.write) store_->begin_batch_write();
}

}  // namespace corvanta
