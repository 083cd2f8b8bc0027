// The names of the numbers the program reads, collected from the code rather than listed, so a
// number read by new code cannot be missed by the tests of the range table:
// - numeric_setting_names_in_sources: every number a catalogue of the sources declares
//   (`bounded_number("Scale X", ...)`), a family by its pattern ("EC Color*");
// - numeric_setting_names_in_file: every number a settings file holds. The store writes a
//   missing number back with its default, so a run started on an empty file leaves there every
//   number it read, names put together at run time ("EC " + "FontSize") included.
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QString>
#include <optional>
#include <set>

#include "foundation/setting_names.h"

namespace corvanta {

inline std::set<QString> numeric_setting_names_in_source(const QString& text) {
  static const QRegularExpression number_entry(
      QStringLiteral("\\b(?:number_as_stored|on_off_setting|bounded_number|fallback_number)\\(\\s*\"([^\"]+)\""));
  std::set<QString> names;
  for (const QRegularExpressionMatch& entry : number_entry.globalMatch(text)) names.insert(entry.captured(1));
  return names;
}

// The program's sources below `root`: its tests, fuzz targets, benchmarks and build folders left out.
inline std::set<QString> numeric_setting_names_in_sources(const QString& root) {
  std::set<QString> names;
  QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
  static const QRegularExpression left_out(QStringLiteral("/(tests|fuzz|bench|build[^/]*|\\.[^/]*)/"));
  while (files.hasNext()) {
    const QString path = files.next();
    if (left_out.match(path.mid(root.size())).hasMatch()) continue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    names.merge(numeric_setting_names_in_source(QString::fromUtf8(file.readAll())));
  }
  return names;
}

// The numbers of the product key by name, those of a subkey as "subkey\name".
inline std::set<QString> numeric_setting_names_in_file(const QString& path) {
  QSettings settings(path, QSettings::IniFormat);
  std::set<QString> names;
  const auto add_numbers = [&](const QString& prefix) {
    for (const QString& key : settings.childKeys())
      if (settings.value(key).typeId() == QMetaType::QByteArray) names.insert(prefix + unescape_setting_name(key));
  };
  add_numbers({});
  for (const QString& subkey : settings.childGroups()) {
    settings.beginGroup(subkey);
    add_numbers(unescape_setting_name(subkey) + u'\\');
    settings.endGroup();
  }
  return names;
}

// The number a settings file holds for a name ("subkey\\name" in a subkey), read past the store.
inline std::optional<int32_t> stored_setting_number(const QString& path, const QString& name) {
  QSettings raw(path, QSettings::IniFormat);
  const qsizetype backslash = name.indexOf(u'\\');
  if (backslash >= 0) raw.beginGroup(escape_setting_name(name.left(backslash)));
  const QVariant value = raw.value(escape_setting_name(backslash >= 0 ? name.mid(backslash + 1) : name));
  bool ok = false;
  const int32_t number = value.toByteArray().toInt(&ok);
  return ok ? std::optional(number) : std::nullopt;
}

}  // namespace corvanta
