// The settings store: defaults written back, texts and numbers apart, subkeys, letter case, the
// file's layout and what clearing removes; what stands at the file's or its lock's name never
// hangs a call, nor does a file of gigabytes; values that are not UTF-8 keep their bytes.
#include "foundation/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>

#include "file_writes.h"
#include "foundation/settings_file_check.h"
#include "full_disk.h"
#include "numeric_setting_names.h"
#include "odd_files.h"
#include "qstring_printer.h"

namespace corvanta {
namespace {

constexpr Setting design_left = bounded_number("_left", 0, 0, 1 << 18);

class SettingsStoreTest : public ::testing::Test {
 protected:
  QString path() const { return dir_.filePath("Corvanta.ini"); }
  // A second store on the same file stands for another window reading the settings.
  SettingsStore fresh_store() const { return SettingsStore(path()); }

  void write_file(const QByteArray& content) const {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  QByteArray file_content() const {
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
  }

  QTemporaryDir dir_;
  SettingsStore store_{path()};
};

TEST_F(SettingsStoreTest, MissingTextReturnsDefaultAndKeepsIt) {
  EXPECT_EQ(store_.get_setting("Main Font", "Tahoma"), "Tahoma");
  EXPECT_EQ(fresh_store().get_setting("Main Font", "Arial"), "Tahoma");
  EXPECT_EQ(store_.dump_settings(), "0\tMain Font\tTahoma\r\n");
}

TEST_F(SettingsStoreTest, AnEntryIsReadWithItsDefaultAndItsReadingAndTheNumberStoredIsKept) {
  static constexpr Setting font = text_setting("Main Font", "Tahoma");
  static constexpr Setting scale = bounded_number("Scale 2", 100, 10, 400);
  static constexpr Setting sort = fallback_number("Watch Variables Sort", 0, 0, 7);
  static constexpr Setting geometry = bounded_number("_height", 0, 0, 1 << 18);
  EXPECT_EQ(store_.get_setting(font), "Tahoma");
  EXPECT_EQ(fresh_store().get_setting(font, "Arial"), "Tahoma");
  EXPECT_EQ(store_.get_setting_num(scale), 100);
  store_.save_setting_num(scale, 5000);
  EXPECT_EQ(store_.get_setting_num(scale), 400);
  store_.save_setting_num(sort, 9);
  EXPECT_EQ(store_.get_setting_num(sort, 2), 2);
  const SettingKey height = SettingKey::member(geometry, "Form2\\Form2_height");
  store_.save_setting_num(height, -7);
  EXPECT_EQ(store_.get_setting_num(height, 50), 0);
  EXPECT_EQ(stored_setting_number(path(), QStringLiteral("Scale 2")), 5000);
  EXPECT_EQ(stored_setting_number(path(), QStringLiteral("Form2\\Form2_height")), -7);
  EXPECT_EQ(store_.find_setting(font), "Tahoma");
}

// Many numbers at once, as a window keeps its design values: keep stores a default only where no
// number is stored (a text that holds one counts, one that holds none does not), save only what
// is not the number stored; a call that changes nothing leaves the file as it was.
TEST_F(SettingsStoreTest, ManyNumbersAreWrittenOnlyWhereTheyChange) {
  static constexpr Setting count = number_as_stored("Count", 0);
  const auto design = [](const char* name) { return SettingKey::member(design_left, name); };
  store_.save_setting_num("Form2\\a_left", 1);
  store_.save_subkey_setting("Form2", "b_left", "5");
  store_.save_subkey_setting("Form2", "c_left", "wide");
  const std::vector<NumberSetting> defaults = {{design("Form2\\a_left"), 9},
                                               {design("FORM2\\b_left"), 9},
                                               {design("Form2\\c_left"), 9},
                                               {design("Form3\\d_left"), 4},
                                               {count, 7}};
  store_.keep_settings_num(defaults);
  SettingsStore other = fresh_store();
  EXPECT_EQ(other.get_setting_num("Form2\\a_left", 0), 1);
  EXPECT_EQ(other.find_subkey_setting("Form2", "b_left"), "5");
  EXPECT_EQ(other.get_setting_num("Form2\\c_left", 0), 9);
  EXPECT_EQ(other.get_setting_num("Form3\\d_left", 0), 4);
  EXPECT_EQ(other.get_setting_num("Count", 0), 7);
  FileWrites writes(path());
  store_.keep_settings_num(defaults);
  EXPECT_EQ(writes.count(), 0);

  const std::vector<NumberSetting> values = {
      {design("Form2\\a_left"), 1}, {design("Form2\\b_left"), 5}, {design("Form3\\d_left"), 6}};
  store_.save_settings_num(values);
  EXPECT_EQ(other.get_setting_num("Form3\\d_left", 0), 6);
  QSettings raw(path(), QSettings::IniFormat);
  raw.beginGroup("Form2");
  EXPECT_EQ(raw.value("b_left").typeId(), QMetaType::QByteArray);  // the text became the number
  EXPECT_EQ(raw.childKeys().size(), 3);
  EXPECT_EQ(writes.count(), 1);
  store_.save_settings_num(values);
  EXPECT_EQ(writes.count(), 1);
}

// A batch holds back the writes of any store of its file and writes them together when the
// outermost batch ends; reads meanwhile see them, and a line that is not UTF-8 keeps its bytes.
TEST_F(SettingsStoreTest, ABatchWritesTheFileOnceWhenItEnds) {
  const QByteArray latin1_line = "TASM%20Path=/nonexistent/\xE9\xFF";
  write_file("[General]\n" + latin1_line + "\nKept=before\n");
  FileWrites writes(path());
  {
    const SettingsBatch batch(store_);
    EXPECT_EQ(store_.get_setting("Main Font", "Tahoma"), "Tahoma");
    store_.save_setting_num("Form5\\Left", 120);
    {
      const SettingsBatch inner(store_);
      store_.save_setting("Kept", "after");
      store_.keep_settings_num({{SettingKey::member(design_left, "Form5\\Label1_left"), 15}});
    }
    EXPECT_EQ(store_.get_setting("Kept", ""), "after");
    EXPECT_EQ(store_.get_setting_num("Form5\\Left", 0), 120);
    EXPECT_EQ(store_.get_setting("Main Font", "Arial"), "Tahoma");
    EXPECT_EQ(fresh_store().get_setting("Kept", ""), "after");
    EXPECT_EQ(writes.count(), 0);
  }
  // The values in one save, the line that is not UTF-8 put back as it was.
  EXPECT_EQ(writes.count(), 1);
  SettingsStore other = fresh_store();
  EXPECT_EQ(other.get_setting("Main Font", "Arial"), "Tahoma");
  EXPECT_EQ(other.get_setting_num("Form5\\Left", 0), 120);
  EXPECT_EQ(other.get_setting_num("Form5\\Label1_left", 0), 15);
  EXPECT_EQ(other.get_setting("Kept", ""), "after");
  EXPECT_TRUE(file_content().contains(latin1_line));
}

TEST_F(SettingsStoreTest, StoredEmptyTextIsNotReplacedByDefault) {
  store_.save_setting("Last Path", "");
  EXPECT_EQ(fresh_store().get_setting("Last Path", "c:\\"), "");
}

TEST_F(SettingsStoreTest, LongTextIsReadWhole) {
  const QString long_text(1000, u'x');
  store_.save_setting("Recent File 1", long_text);
  EXPECT_EQ(fresh_store().get_setting("Recent File 1", "none"), long_text);
}

TEST_F(SettingsStoreTest, MissingNumberReturnsDefaultAndKeepsIt) {
  const int32_t defaults[] = {0, -1, 1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  for (const int32_t value : defaults) {
    const QString name = "Number " + QString::number(value);
    EXPECT_EQ(store_.get_setting_num(name, value), value);
    EXPECT_EQ(fresh_store().get_setting_num(name, 12345), value);
  }
}

TEST_F(SettingsStoreTest, NumberBeforeBackslashLivesInSubkey) {
  EXPECT_EQ(store_.get_setting_num("Form17\\QuillmoorSci1_height", 0), 0);
  QSettings raw(path(), QSettings::IniFormat);
  EXPECT_EQ(raw.childGroups(), QStringList{"Form17"});
  EXPECT_TRUE(raw.childKeys().isEmpty());
}

TEST_F(SettingsStoreTest, OnlyFirstBackslashSplitsNumberName) {
  store_.save_setting_num("A\\B\\C", 5);
  EXPECT_EQ(fresh_store().get_setting_num("A\\B\\C", 0), 5);
  QSettings raw(path(), QSettings::IniFormat);
  raw.beginGroup("A");
  EXPECT_EQ(raw.childKeys(), QStringList{"B\\C"});
}

TEST_F(SettingsStoreTest, BackslashInTextNameIsPartOfTheName) {
  store_.save_setting("A\\B", "text");
  EXPECT_EQ(store_.get_setting_num("A\\B", 7), 7);  // a number A\B is B in subkey A
  EXPECT_EQ(fresh_store().get_setting("A\\B", "none"), "text");
  EXPECT_EQ(store_.delete_setting_subkeys(), 1);
  EXPECT_EQ(store_.get_setting("A\\B", "none"), "text");
}

// Also in a batch, which looks names up in what it read once and learns the names it writes.
TEST_F(SettingsStoreTest, NamesIgnoreCase) {
  for (const bool in_batch : {false, true}) {
    SCOPED_TRACE(in_batch ? "in a batch" : "one call at a time");
    store_.delete_all_settings();
    {
      std::optional<SettingsBatch> batch;
      if (in_batch) batch.emplace(store_);
      store_.save_setting("Main Font", "Courier");
      EXPECT_EQ(store_.get_setting("MAIN FONT", "Tahoma"), "Courier");
      store_.save_setting("main font", "Arial");
      store_.save_setting_num("form17\\Left", 3);
      store_.save_setting_num("FORM17\\top", 4);
      EXPECT_EQ(store_.get_setting_num("FORM17\\LEFT", 0), 3);
      EXPECT_EQ(store_.find_subkey_setting("Form17", "TOP"), "4");
    }
    EXPECT_EQ(store_.dump_settings(), "0\tMain Font\tArial\r\n");
    EXPECT_EQ(fresh_store().get_setting_num("Form17\\Top", 0), 4);
    EXPECT_EQ(store_.delete_setting_subkeys(), 1);
  }
}

// Options, Clear App Registry Settings while a batch holds writes (a click during the start):
// the batch's end brought every setting back.
TEST_F(SettingsStoreTest, SettingsClearedDuringABatchStayCleared) {
  store_.save_setting("Main Font", "Courier");
  {
    const SettingsBatch batch(store_);
    store_.save_setting("Theme", "Dark");
    EXPECT_EQ(store_.delete_all_settings(), 0);
    EXPECT_EQ(store_.get_setting("Main Font", "Tahoma"), "Tahoma");
  }
  EXPECT_EQ(fresh_store().dump_settings(), "0\tMain Font\tTahoma\r\n");
}

// The module registry and the modules' refusals are subkeys of texts: a look-up writes nothing,
// and deleting the window layouts leaves them.
TEST_F(SettingsStoreTest, ModuleSubkeysOutliveLayoutReset) {
  EXPECT_EQ(store_.find_subkey_setting(module_libraries_subkey, "Leds"), "");
  EXPECT_TRUE(QSettings(path(), QSettings::IniFormat).allKeys().isEmpty());
  store_.save_subkey_setting(module_libraries_subkey, "Leds", "/opt/Mods/libleds.so");
  store_.save_subkey_setting(module_refusals_subkey, "/opt/Mods/libhangs.so", "1 2\trefused");
  store_.save_setting_num("Form17\\Left", 3);
  EXPECT_EQ(fresh_store().find_subkey_setting("external module libraries", "LEDS"), "/opt/Mods/libleds.so");
  EXPECT_EQ(store_.delete_setting_subkeys(), 1);
  EXPECT_EQ(store_.find_subkey_setting(module_libraries_subkey, "Leds"), "/opt/Mods/libleds.so");
  EXPECT_EQ(store_.find_subkey_setting(module_libraries_subkey, "Other"), "");
  EXPECT_EQ(store_.find_subkey_setting(module_refusals_subkey, "/opt/Mods/libhangs.so"), "1 2\trefused");
}

TEST_F(SettingsStoreTest, TextsAndNumbersKeepTheirKind) {
  store_.save_setting("Looks Like Number", "5");
  store_.save_setting("Looks Like Tag", "@ByteArray(5)");
  store_.save_setting_num("Is Number", 5);
  SettingsStore other = fresh_store();
  EXPECT_EQ(other.get_setting("Looks Like Tag", "none"), "@ByteArray(5)");
  EXPECT_EQ(other.get_setting_num("Looks Like Tag", -7), -7);
  EXPECT_EQ(other.get_setting("Looks Like Tag", "none"), "-7");  // replaced by the number
  EXPECT_EQ(other.get_setting_num("Looks Like Number", 0), 5);
  EXPECT_EQ(other.get_setting("Looks Like Number", "none"), "5");
  EXPECT_EQ(other.get_setting("Is Number", "none"), "5");
  QSettings raw(path(), QSettings::IniFormat);
  EXPECT_EQ(raw.value("Looks Like Number").typeId(), QMetaType::QString);
  EXPECT_EQ(raw.value("Is Number").typeId(), QMetaType::QByteArray);
}

TEST_F(SettingsStoreTest, HandWrittenValuesAreRead) {
  write_file(
      "[General]\nMessages%20Duration=4\nMain%20Font=Courier New, bold\n"
      "\n[Form17]\nLeft=-20\n");
  EXPECT_EQ(store_.get_setting_num("Messages Duration", 1), 4);
  EXPECT_EQ(store_.get_setting("Main Font", "Tahoma"), "Courier New, bold");
  EXPECT_EQ(store_.get_setting_num("Form17\\Left", 0), -20);
}

TEST_F(SettingsStoreTest, FileChangedOutsideIsReadAgain) {
  EXPECT_EQ(store_.get_setting("Theme", "Dark"), "Dark");
  write_file("[General]\nTheme=Dark Blue\n");
  EXPECT_EQ(store_.get_setting("Theme", "Dark"), "Dark Blue");
  write_file("");
  EXPECT_EQ(store_.get_setting("Theme", "Light"), "Light");
}

TEST_F(SettingsStoreTest, DumpListsTextsAndNumbersOfProductKeyOnly) {
  store_.save_setting("Gen Hex", "OFF");
  store_.save_setting_num("Rate", -3);
  store_.save_setting_num("Form2\\Top", 100);
  {
    QSettings raw(path(), QSettings::IniFormat);
    raw.setValue("Box", QRect(1, 2, 3, 4));  // neither text nor number
  }
  EXPECT_EQ(fresh_store().dump_settings(), "1\tGen Hex\tOFF\r\n2\tRate\t-3\r\n");
}

TEST_F(SettingsStoreTest, DumpOfMissingFileIsEmpty) { EXPECT_EQ(store_.dump_settings(), ""); }

TEST_F(SettingsStoreTest, DeleteSubkeysKeepsProductValues) {
  store_.save_setting("Main Font", "Tahoma");
  store_.save_setting_num("Top Level", 1);
  for (const char* name : {"Form1\\Left", "Form2\\Left", "Form3\\Left", "Form3\\Top"}) {
    store_.save_setting_num(name, 9);
  }
  EXPECT_EQ(store_.delete_setting_subkeys(), 3);
  SettingsStore other = fresh_store();
  EXPECT_EQ(other.get_setting_num("Form3\\Top", -1), -1);
  EXPECT_EQ(other.get_setting("Main Font", "none"), "Tahoma");
  EXPECT_EQ(other.get_setting_num("Top Level", 0), 1);
  EXPECT_EQ(other.delete_setting_subkeys(), 1);  // Form3 again, made by the read above
  EXPECT_EQ(other.delete_setting_subkeys(), 0);
}

TEST_F(SettingsStoreTest, DeleteAllSettings) {
  EXPECT_EQ(store_.delete_all_settings(), 2);
  store_.save_setting("Main Font", "Courier");
  store_.save_setting_num("Form1\\Left", 3);
  EXPECT_EQ(store_.delete_all_settings(), 0);
  EXPECT_FALSE(QFile::exists(path()));
  EXPECT_EQ(fresh_store().get_setting("Main Font", "Tahoma"), "Tahoma");
  EXPECT_EQ(store_.get_setting_num("Form1\\Left", 0), 0);
  EXPECT_EQ(store_.delete_all_settings(), 0);
  EXPECT_EQ(store_.delete_all_settings(), 2);
}

TEST_F(SettingsStoreTest, TwoStoresOnOneFileSeeEachOthersWrites) {
  SettingsStore other = fresh_store();
  store_.save_setting("Theme", "Dark");
  EXPECT_EQ(other.get_setting("Theme", "Light"), "Dark");
  other.save_setting("Theme", "Blue");
  other.save_setting_num("Form9\\Width", 640);
  EXPECT_EQ(store_.get_setting("Theme", "Light"), "Blue");
  EXPECT_EQ(store_.get_setting_num("Form9\\Width", 0), 640);
  store_.delete_all_settings();
  EXPECT_EQ(other.get_setting("Theme", "Light"), "Light");
}

TEST_F(SettingsStoreTest, AwkwardNamesAndValuesRoundTrip) {
  const QString names[] = {"",      "a/b", "/lead", "a//b",    "50%",    "%2F",
                           "%",     "x;y", "k=v",   " lead",   "trail ", "#hash",
                           "[sec]", "a,b", "\"q\"", "General", "tab\tx", QString::fromUtf8("Ünïcödé €")};
  for (const QString& name : names) {
    store_.save_setting(name, name + " value");
    store_.save_setting_num(name + "\\n", 7);  // "" + "\\n" is n in the product key
  }
  SettingsStore other = fresh_store();
  for (const QString& name : names) {
    EXPECT_EQ(other.get_setting(name, "missing"), name + " value");
    EXPECT_EQ(other.get_setting_num(name + "\\n", 0), 7) << name.toStdString();
  }
  EXPECT_EQ(other.dump_settings().count("\r\n"), std::size(names) + 1);
  EXPECT_EQ(other.delete_setting_subkeys(), static_cast<int32_t>(std::size(names) - 1));
}

// A hand-edited file may hold a line "=x": its empty key is neither read nor written through
// QSettings, so the empty name keeps its own key.
TEST_F(SettingsStoreTest, AnEmptyKeyOfAHandEditedFileLeavesTheEmptyNameWorking) {
  write_file("[General]\n=x\n");
  EXPECT_EQ(store_.get_setting("", "default"), "default");
  store_.save_setting("", "typed");
  EXPECT_EQ(fresh_store().get_setting("", "other"), "typed");
}

// A key of a section named "" that no look-up finds ("/%"): the INI writer wrote it as the empty
// name's key in the place of the value just written, and the write failed as if the disk had.
TEST_F(SettingsStoreTest, AKeyNoLookUpFindsIsNotWrittenInThePlaceOfTheEmptyName) {
  write_file("[]\n%=x\n");
  store_.save_setting("", "typed");
  EXPECT_EQ(store_.not_kept_message(), "");
  EXPECT_EQ(fresh_store().get_setting("", "other"), "typed");
}

TEST_F(SettingsStoreTest, ValuesWithLineBreaksAndLeadingAtRoundTrip) {
  const QString values[] = {"line1\r\nline2", "@@", "@Variant(x)", "  padded  ", "a, b", ";c"};
  for (const QString& value : values) {
    store_.save_setting("Value", value);
    EXPECT_EQ(fresh_store().get_setting("Value", "missing"), value);
  }
}

TEST_F(SettingsStoreTest, StoreCreatesItsFolder) {
  SettingsStore nested(dir_.filePath("Quillmoor/deeper/Corvanta.ini"));
  nested.save_setting_num("Rate", 4);
  EXPECT_EQ(SettingsStore(nested.file_path()).get_setting_num("Rate", 0), 4);
}

TEST_F(SettingsStoreTest, FolderInPlaceOfFileGivesDefaultsAndLosesNothing) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("Corvanta.ini"));
  EXPECT_EQ(store_.get_setting("Main Font", "Tahoma"), "Tahoma");
  EXPECT_EQ(store_.get_setting_num("Rate", 3), 3);
  store_.save_setting("Main Font", "Courier");
  EXPECT_EQ(store_.delete_all_settings(), 2);
  EXPECT_TRUE(QFileInfo(path()).isDir());
}

// A named pipe there hung the start in the reader; a device would feed it without end. The file
// is never opened, nor held open by a batch: the defaults are read, nothing is written or
// deleted, and the message names it.
TEST_F(SettingsStoreTest, NoRegularFileAtTheFilesNameIsOpened) {
  for (const OddKind kind : all_odd_kinds) {
    SCOPED_TRACE(odd_kind_name(kind));
    QTemporaryDir dir;
    OddFiles odd;
    const std::filesystem::path at = odd.make(kind, dir.filePath("Corvanta.ini").toStdString());
    SettingsStore store(QString::fromStdString(at.string()));
    QString message;
    EXPECT_TRUE(odd.returns_in_time([&] {
      EXPECT_EQ(store.get_setting("Main Font", "Tahoma"), "Tahoma");
      EXPECT_EQ(store.get_setting_num("Form1\\Left", 3), 3);
      store.save_setting("Main Font", "Courier");
      store.save_subkey_setting(module_libraries_subkey, "Leds", "/opt/libleds.so");
      EXPECT_EQ(store.get_setting("Main Font", "Tahoma"), "Tahoma");
      EXPECT_EQ(store.find_subkey_setting(module_libraries_subkey, "Leds"), "");
      EXPECT_EQ(store.dump_settings(), "");
      EXPECT_EQ(store.delete_setting_subkeys(), 0);
      EXPECT_EQ(store.delete_all_settings(), 2);
      message = store.not_kept_message();
    }));
    EXPECT_TRUE(odd.returns_in_time([&] {
      const SettingsBatch batch(store);
      store.save_setting("Main Font", "Courier");
      EXPECT_EQ(store.get_setting("Main Font", "Tahoma"), "Tahoma");
      store.keep_settings_num({{SettingKey::member(design_left, "Form5\\Label1_left"), 15}});
    }));
    EXPECT_TRUE(message.startsWith("Settings are not kept this session: ")) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromStdString("\"" + at.string() + "\""))) << message.toStdString();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(at)));
  }
}

// A settings file of 2 GB was read whole at every call (22 s to the window, 3.5 GB of memory)
// and then replaced by a fresh one holding the defaults alone.
TEST_F(SettingsStoreTest, AnOversizedFileIsNeitherReadNorReplaced) {
  const qint64 size = qint64{2} << 30;
  {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));
  }
  EXPECT_EQ(store_.get_setting("Main Font", "Tahoma"), "Tahoma");
  EXPECT_EQ(store_.get_setting_num("Form1\\Left", 3), 3);
  store_.save_setting("Main Font", "Courier");
  EXPECT_EQ(store_.get_setting("Main Font", "Tahoma"), "Tahoma");
  EXPECT_EQ(store_.dump_settings(), "");
  EXPECT_EQ(store_.delete_all_settings(), 2);
  EXPECT_EQ(store_.not_kept_message(),
            "Settings are not kept this session: the settings file \"" + path() +
                "\" is larger than 1 MB. Remove or rename it, then start the program again.");
  EXPECT_EQ(QFileInfo(path()).size(), size);
}

// The settings file replaced while the program runs, by hand or by another program, with what the
// store does not open: every change after it was dropped without a word. It is said once, and
// what stands there is left as it is.
struct ReplacedSettingsFile {
  const char* what;
  std::optional<OddKind> kind;  // none: the file grown past the bound
};

const ReplacedSettingsFile replaced_settings_files[] = {
    {"named pipe", OddKind::pipe},
    {"folder", OddKind::folder},
    {"link to /dev/zero", OddKind::link_to_device},
    {"link loop", OddKind::link_loop},
    {"file past the bound", std::nullopt},
};

TEST(SettingsStoreReplacedFile, WhatTookTheFilesPlaceIsSaidOnceAndLeftAlone) {
  for (const ReplacedSettingsFile& replaced : replaced_settings_files) {
    SCOPED_TRACE(replaced.what);
    QTemporaryDir dir;
    const std::filesystem::path at = dir.filePath("Corvanta.ini").toStdString();
    SettingsStore store(QString::fromStdString(at.string()));
    QStringList told;
    store.tell_when_not_kept([&told](const QString& message) { told << message; });
    store.save_setting("Main Font", "Courier");
    OddFiles odd;
    if (replaced.kind) {
      std::filesystem::remove(at);
      odd.make(*replaced.kind, at);
    } else {
      std::filesystem::resize_file(at, settings_file_limit + 1);
    }
    const auto type = std::filesystem::symlink_status(at).type();
    EXPECT_TRUE(odd.returns_in_time([&] {
      store.save_setting("Main Font", "Arial");
      const SettingsBatch batch(store);
      store.save_setting_num("Form1\\Left", 5);
    }));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Settings are not kept this session: ")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("\"" + QString::fromStdString(at.string()) + "\"")) << told[0].toStdString();
    EXPECT_EQ(std::filesystem::symlink_status(at).type(), type);
  }
}

// The store wrote its file past the bound it reads (a tool window's places added to a file just
// under it), and the next start refused the file with every setting in it. Such a write fails as
// one on a full disk does: the file keeps what it held and can be read at the next start.
TEST_F(SettingsStoreTest, AWriteThatWouldPassTheBoundLeavesTheFileReadable) {
  QByteArray content("[General]\n");
  while (static_cast<uintmax_t>(content.size()) < settings_file_limit - 64)
    content += "k" + QByteArray::number(content.size()) + "=1\n";
  write_file(content);
  QStringList told;
  store_.tell_when_not_kept([&told](const QString& message) { told << message; });
  store_.save_setting("Main Font", "Courier");
  const QByteArray fitting = file_content();
  store_.save_setting("Last Path", QString(100, 'x'));
  store_.save_setting("Theme", "Dark");
  EXPECT_EQ(told, QStringList{"Settings are not kept this session: the settings file \"" + path() +
                              "\" could not be written (it would be larger than 1 MB); it keeps the settings it had."});
  EXPECT_EQ(file_content(), fitting);
  EXPECT_EQ(fresh_store().not_kept_message(), "");
  EXPECT_EQ(fresh_store().get_setting("Main Font", "Tahoma"), "Courier");
}

TEST_F(SettingsStoreTest, ARegularFileOrALinkToOneIsKept) {
  EXPECT_EQ(store_.not_kept_message(), "");
  store_.save_setting("Main Font", "Courier");
  const QString link = dir_.filePath("link.ini");
  ASSERT_TRUE(QFile::link(path(), link));
  SettingsStore linked(link);
  EXPECT_EQ(linked.not_kept_message(), "");
  EXPECT_EQ(linked.get_setting("Main Font", "Tahoma"), "Courier");
  linked.save_setting("Theme", "Dark");
  EXPECT_EQ(fresh_store().get_setting("Theme", "Light"), "Dark");
  EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// The lock's own reader waits half a minute for a lock it cannot read (300 random bytes took
// 33 s) and blocks on a named pipe; such a thing at the lock's name is no lock a writer left
// and goes, a link without its target being touched.
TEST_F(SettingsStoreTest, WhatNoWriterLeftAtTheLocksNameIsClearedAtTheWrite) {
  QByteArray garbage(300, '\0');
  QRandomGenerator random(76);
  for (char& byte : garbage) byte = static_cast<char>(random.bounded(256));
  garbage[0] = 'x';  // never a process number by chance
  const std::filesystem::path lock = (path() + ".lock").toStdString();
  const std::filesystem::path target = (path() + ".target").toStdString();
  struct Row {
    const char* name;
    std::function<void(OddFiles&)> make;
  };
  const Row rows[] = {
      {"300 random bytes", [&](OddFiles&) { std::ofstream(lock, std::ios::binary) << garbage.toStdString(); }},
      {"a lock without its last line end", [&](OddFiles&) { std::ofstream(lock, std::ios::binary) << "12"; }},
      {"named pipe", [&](OddFiles& odd) { odd.make(OddKind::pipe, lock); }},
      {"link to a named pipe", [&](OddFiles& odd) { odd.make(OddKind::link_to_pipe, lock); }},
      {"socket", [&](OddFiles& odd) { odd.make(OddKind::socket, lock); }},
      {"link to nothing", [&](OddFiles&) { std::filesystem::create_symlink("nowhere", lock); }},
      {"link to a file",
       [&](OddFiles&) {
         std::ofstream(target) << "kept";
         std::filesystem::create_symlink(target, lock);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OddFiles odd;
    row.make(odd);
    EXPECT_TRUE(odd.returns_in_time([&] { store_.save_setting("Main Font", row.name); }));
    EXPECT_EQ(fresh_store().get_setting("Main Font", "Tahoma"), row.name);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(lock)));
    EXPECT_EQ(store_.not_kept_message(), "");
  }
  std::ifstream kept(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

// No answer in 70 s: a folder cannot be taken over. The values stored stay readable, nothing is
// written, and the message names the folder.
TEST_F(SettingsStoreTest, AFolderAtTheLocksNameLeavesTheValuesReadAndWritesNothing) {
  store_.save_setting("Main Font", "Courier");
  const QString lock = path() + ".lock";
  ASSERT_TRUE(QDir().mkdir(lock));
  const QByteArray before = file_content();
  store_.save_setting("Main Font", "Arial");
  EXPECT_EQ(store_.get_setting_num("Rate", 3), 3);
  EXPECT_EQ(fresh_store().get_setting("Main Font", "Tahoma"), "Courier");
  EXPECT_EQ(file_content(), before);
  EXPECT_EQ(store_.not_kept_message(),
            "Settings are not kept this session: a folder has the name of the settings file's lock, \"" + lock +
                "\". Remove or rename that folder, then start the program again.");
  EXPECT_TRUE(QFileInfo(lock).isDir());
}

// "TASM Path" written in Latin-1 came back as two replacement characters at the first write of
// any other value. Its line keeps its bytes while the program leaves it as it read it (in the
// code page), and becomes UTF-8 only when the program sets another value.
TEST_F(SettingsStoreTest, AValueThatIsNotUtf8KeepsItsBytesThroughOtherWrites) {
  const QByteArray path_line = "TASM%20Path=/nonexistent/\xE9\xFF";
  const QByteArray name_line = "Name = caf\xE9, \"quoted\"";
  write_file("[General]\n" + path_line + "\nMain%20Font=Tahoma\n\n[Form17]\n" + name_line + "\n");
  store_.save_setting("Main Font", "Courier");
  store_.save_setting_num("Form17\\Left", 3);
  EXPECT_EQ(store_.get_setting("Theme", "Light"), "Light");
  for (const QByteArray& line : {path_line, name_line})
    EXPECT_TRUE(file_content().contains("\n" + line + "\n")) << file_content().toStdString();
  EXPECT_EQ(fresh_store().get_setting("Main Font", "Tahoma"), "Courier");
  EXPECT_EQ(fresh_store().get_setting_num("Form17\\Left", 0), 3);

  const QString read = store_.get_setting("TASM Path", "");
  EXPECT_EQ(read, QString::fromUtf8("/nonexistent/\u00E9\u00FF"));
  EXPECT_EQ(store_.find_setting("TASM Path"), read);
  store_.save_setting("TASM Path", read);
  EXPECT_TRUE(file_content().contains("\n" + path_line + "\n"));
  store_.save_setting("TASM Path", "/new/\u00E9");
  EXPECT_EQ(fresh_store().get_setting("TASM Path", ""), QString::fromUtf8("/new/\u00E9"));
  EXPECT_FALSE(file_content().contains(path_line));
  EXPECT_TRUE(file_content().contains("\n" + name_line + "\n"));
}

// A write that fails part way: the INI writer renamed the cut file into place (a 3.9 KB file cut
// to 1,024 bytes in the middle of a key, 70 keys lost) and said nothing. Now the file keeps what
// it held, the store says once why, and writes no more this session while the values stored
// read on. A file larger than the writer's buffer fails earlier in its writing, a batch at its
// end; a full disk (a memory disk of the test's own, where it may mount one) as the limit does.
struct FailingSettingsWrite {
  const char* what;
  int keys;  // of about 40 bytes each
  bool in_batch;
  bool on_full_disk;
};

const FailingSettingsWrite failing_settings_writes[] = {
    {"a small file under a file size limit", 100, false, false},
    {"a file larger than the writer's buffer", 2000, false, false},
    {"a batch under a file size limit", 100, true, false},
    {"a small file on a full disk", 100, false, true},
};

TEST(SettingsStoreFailingWrite, KeepsTheOldFileWholeAndSaysOnceWhy) {
  for (const FailingSettingsWrite& c : failing_settings_writes) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString folder = dir.filePath("disk");
    ASSERT_TRUE(QDir().mkpath(folder));
    std::optional<SmallDisk> disk;
    if (c.on_full_disk) {
      disk.emplace(QFile::encodeName(folder).toStdString(), "size=64k");
      if (!disk->mounted()) {
        std::cout << "skipped: this process may not mount a disk of its own\n";
        continue;
      }
    }
    const QString path = folder + "/Corvanta.ini";
    SettingsStore store(path);
    {
      const SettingsBatch filling(store);
      for (int key = 0; key < c.keys; ++key)
        store.save_setting(QString("Key %1").arg(key, 4, 10, QChar('0')), "value number " + QString::number(key));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QStringList told;
    QStringList entries_when_told;
    store.tell_when_not_kept([&](const QString& message) {
      told << message;
      entries_when_told = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
      entries_when_told.removeOne("filler");
    });
    const QString changed = QString(200, 'x');
    int reason = EFBIG;
    {
      std::optional<FullDisk> limited;
      if (disk) {
        // What room the file leaves is taken by another.
        std::ofstream filler((folder + "/filler").toStdString(), std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size())) filler.flush();
        reason = ENOSPC;
      } else {
        limited.emplace(before.size() / 2);
      }
      if (c.in_batch) {
        const SettingsBatch batch(store);
        store.save_setting("Key 0000", changed);
        store.save_setting_num("Form1\\Left", 5);
      } else {
        store.save_setting("Key 0000", changed);
      }
      store.save_setting("Key 0001", changed);
    }
    if (disk) QFile::remove(folder + "/filler");
    store.save_setting("Key 0002", changed);

    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0], "Settings are not kept this session: the settings file \"" + path + "\" could not be written (" +
                           QString::fromLocal8Bit(std::strerror(reason)) + "); it keeps the settings it had.");
    EXPECT_EQ(store.not_kept_message(), told[0]);
    // The message waits for the user, who may end the program meanwhile: nothing of the write's
    // is left beside the file by then.
    EXPECT_EQ(entries_when_told, QStringList{"Corvanta.ini"});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Corvanta.ini"});
    EXPECT_EQ(store.get_setting("Key 0000", ""), "value number 0");
    EXPECT_EQ(store.get_setting_num("Form1\\Left", 3), 3);
  }
}

// A file edited by hand, with a line the reader takes for a format error and keys it cannot
// name as they stand (empty, two separators): the write reads back as the writer makes it, and
// the settings are still kept.
TEST_F(SettingsStoreTest, AFileEditedByHandIsWrittenAsBefore) {
  write_file("[General]\n=\n%=x\n\\\\=\xff\xfe\nno equals sign\nTheme=Dark\n");
  store_.save_setting("Main Font", "Courier");
  EXPECT_EQ(fresh_store().get_setting("Main Font", "Tahoma"), "Courier");
  EXPECT_EQ(fresh_store().get_setting("Theme", "Light"), "Dark");
  EXPECT_EQ(store_.not_kept_message(), "");
}

// Hand-edited lines that the INI writer reads back as another value (a list with an "@" or a NUL
// in it, which it writes as another kind of list): every write failed as if the disk had
// ("Input/output error"), and the settings were not kept from then on. Now each line the program
// does not change stays as the user wrote it, and the program's values are written and read back.
struct HandEditedFile {
  const char* what;
  QByteArray file;
  QByteArray kept;  // stays in the file byte for byte
};

const HandEditedFile hand_edited_files[] = {
    {"an \"@\" before a comma", "[General]\nx=@,\n", "\nx=@,\n"},
    {"an \"@\" after a comma", "[General]\nx=a, @b\n", "\nx=a, @b\n"},
    {"a NUL in a list", QByteArray("[General]\nx=a,\0b\n", 17), QByteArray("\nx=a,\0b\n", 8)},
    {"no section heading", "x=@,", "x=@,"},
    {"a comment after the value", "[General]\nx=@, ; mine\n", "\nx=@, "},
    {"a quoted list over two lines", QByteArray("[General]\nx=\"a\nb\", \"@c\0\"\ny=1\n", 29),
     QByteArray("\nx=\"a\nb\", \"@c\0\"\n", 16)},
    {"a quote the file's end leaves open", QByteArray("[General]\nx=a, \"b\0\nc", 20), QByteArray("x=a, \"b\0\nc", 10)},
    {"a subkey's line in [General]", QByteArray("[General]\nForm9\\x=a,\0b\n", 23),
     QByteArray("[General]\nForm9\\x=a,\0b\n", 23)},
    {"a section the writer splits", "[Form9\\Grid]\nx=@,\n", "[Form9\\Grid]\nx=@,\n"},
};

TEST_F(SettingsStoreTest, HandEditedLinesTheWriterCannotWriteAgainStayAsWritten) {
  for (const HandEditedFile& c : hand_edited_files) {
    SCOPED_TRACE(c.what);
    write_file(c.file);
    SettingsStore store = fresh_store();  // one that has not stopped keeping the settings
    store.save_setting("Main Font", "Courier");
    store.save_setting_num("Form9\\Left", 3);
    EXPECT_EQ(store.not_kept_message(), "");
    EXPECT_EQ(fresh_store().get_setting("Main Font", "Tahoma"), "Courier");
    EXPECT_EQ(fresh_store().get_setting_num("Form9\\Left", 0), 3);
    EXPECT_TRUE(file_content().contains(c.kept)) << file_content().toStdString();
  }
}

// XDG_CONFIG_HOME naming a file, or a home the user may not write: the defaults or the values
// stored were read and every write dropped without a word. Now the start's message says why;
// nothing in the way is touched.
TEST_F(SettingsStoreTest, AFileInThePlaceOfTheSettingsFolderIsSaid) {
  QFile config(dir_.filePath("config"));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write("mine");
  config.close();
  SettingsStore store(dir_.filePath("config/Quillmoor/Corvanta.ini"));
  const QString message = "Settings are not kept this session: the settings file \"" + store.file_path() +
                          "\" cannot be written (Not a directory).";
  EXPECT_EQ(store.not_kept_message(), message);
  QStringList told;
  store.tell_when_not_kept([&told](const QString& said) { told << said; });
  EXPECT_EQ(store.get_setting("Main Font", "Tahoma"), "Tahoma");
  store.save_setting("Main Font", "Courier");
  {
    const SettingsBatch batch(store);
    store.save_setting_num("Form1\\Left", 5);
  }
  EXPECT_EQ(told, QStringList());  // the start says it
  EXPECT_EQ(store.not_kept_message(), message);
  ASSERT_TRUE(config.open(QIODevice::ReadOnly));
  EXPECT_EQ(config.readAll(), "mine");
}

// A write replaces the file, which the INI reader takes for the one it read when its size and
// time are the same: writes of the same length within one millisecond, which a memory-backed
// folder makes, must still be read, also by a reader that takes the file by its name.
// A folder in memory where the system has one, where files are written within microseconds.
QString quick_folder_template() {
  const QFileInfo shm("/dev/shm");
  return (shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath()) + "/corvanta-XXXXXX";
}

TEST(SettingsStoreQuickWrites, EveryWriteIsReadBackAtOnce) {
  QTemporaryDir dir(quick_folder_template());
  SettingsStore store(dir.filePath("Corvanta.ini"));
  for (int round = 0; round < 200; ++round) {
    store.save_setting_num("Counter", round % 10);
    ASSERT_EQ(SettingsStore(store.file_path()).get_setting_num("Counter", -1), round % 10) << round;
    ASSERT_EQ(stored_setting_number(store.file_path(), "Counter"), round % 10) << round;
  }
}

// The INI reader keeps every file it read by its name and takes a file of the same size and
// time, to the millisecond, for the one it read. A file removed and written anew (Clear App
// Registry Settings, a test's fresh start) or put there by another program, with a value of the
// same length within that millisecond, read as the file gone: a window's design geometry came
// back from the test before.
struct SettingsFileChange {
  const char* what;
  void (*change)(SettingsStore& store, int value);
};

void write_counter_file(const QString& path, int value) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[General]\nCounter=" + QByteArray::number(value) + "\n");
}

const SettingsFileChange settings_file_changes[] = {
    {"removed and written anew by the store",
     [](SettingsStore& store, int value) {
       QFile::remove(store.file_path());
       store.save_setting_num("Counter", value);
     }},
    {"cleared and written anew by the store",
     [](SettingsStore& store, int value) {
       store.delete_all_settings();
       store.save_setting_num("Counter", value);
     }},
    {"replaced by another program",
     [](SettingsStore& store, int value) {
       const QString beside = store.file_path() + ".new";
       write_counter_file(beside, value);
       std::filesystem::rename(QFile::encodeName(beside).toStdString(),
                               QFile::encodeName(store.file_path()).toStdString());
     }},
    {"written over in place by another program",
     [](SettingsStore& store, int value) { write_counter_file(store.file_path(), value); }},
};

TEST(SettingsStoreQuickWrites, AFileRemovedOrReplacedIsNeverReadAsTheOneBefore) {
  for (const SettingsFileChange& c : settings_file_changes) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir(quick_folder_template());
    SettingsStore store(dir.filePath("Corvanta.ini"));
    for (int round = 0; round < 200; ++round) {
      c.change(store, round % 10);
      ASSERT_EQ(store.get_setting_num("Counter", -1), round % 10) << round;
    }
  }
}

// Permission cases; root passes every permission check, so they run for ordinary users only.
class SettingsStorePermissionTest : public SettingsStoreTest {
 protected:
  void SetUp() override {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
  }
  void TearDown() override {
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
};

TEST_F(SettingsStorePermissionTest, ReadOnlyFileIsReadAndLeftAlone) {
  store_.save_setting("Main Font", "Courier");
  store_.save_setting_num("Form1\\Left", 5);
  const QByteArray before = file_content();
  QFile::setPermissions(path(), QFileDevice::ReadOwner);
  store_.save_setting("Main Font", "Arial");
  EXPECT_EQ(store_.get_setting_num("Rate", 3), 3);
  EXPECT_EQ(store_.delete_setting_subkeys(), 0);
  EXPECT_EQ(fresh_store().get_setting("Main Font", "Tahoma"), "Courier");
  EXPECT_EQ(fresh_store().get_setting_num("Form1\\Left", 0), 5);
  EXPECT_EQ(file_content(), before);
}

TEST_F(SettingsStorePermissionTest, UnreadableFileIsNotOverwritten) {
  store_.save_setting("Main Font", "Courier");
  QFile::setPermissions(path(), QFileDevice::WriteOwner);
  store_.get_setting("Theme", "Light");  // a missing value would be written back
  store_.save_setting_num("Rate", 4);
  QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(fresh_store().get_setting("Main Font", "Tahoma"), "Courier");
  EXPECT_EQ(fresh_store().dump_settings(), "0\tMain Font\tCourier\r\n");
}

TEST_F(SettingsStorePermissionTest, ReadOnlyFolderGetsNoFile) {
  QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(store_.get_setting("Main Font", "Tahoma"), "Tahoma");
  store_.save_setting("Main Font", "Courier");
  EXPECT_FALSE(QFile::exists(path()));
  EXPECT_EQ(fresh_store().get_setting("Main Font", "Tahoma"), "Tahoma");
}

// A read-only home that already holds settings: they were read and every change dropped without
// a word; the start now says why.
TEST_F(SettingsStorePermissionTest, AReadOnlyFolderHoldingSettingsIsSaid) {
  store_.save_setting("Main Font", "Courier");
  const QByteArray before = file_content();
  QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(fresh_store().not_kept_message(), "Settings are not kept this session: the settings file \"" + path() +
                                                  "\" cannot be written (Permission denied).");
  store_.save_setting("Main Font", "Arial");
  EXPECT_EQ(fresh_store().get_setting("Main Font", "Tahoma"), "Courier");
  EXPECT_EQ(file_content(), before);
}

TEST(SettingsFilePath, FollowsEnvironmentVariable) {
  const QByteArray saved = qgetenv("CORVANTA_SETTINGS_FILE");
  qputenv("CORVANTA_SETTINGS_FILE", "/tmp/elsewhere/test.ini");
  EXPECT_EQ(settings_file_path(), "/tmp/elsewhere/test.ini");
  qunsetenv("CORVANTA_SETTINGS_FILE");
  EXPECT_TRUE(settings_file_path().endsWith("/Quillmoor/Corvanta.ini"));
  if (!saved.isEmpty()) qputenv("CORVANTA_SETTINGS_FILE", saved);
}

}  // namespace
}  // namespace corvanta
