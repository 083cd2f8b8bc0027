// The settings file's lines as the user wrote them, kept through the writes that leave their
// values. The INI writer rewrites the whole file at each write, every line in its own form, and
// reads some of a hand-edited file's lines back as another value: "x=@," as a list of one kind,
// written again as one of another. And it decodes every value as UTF-8, so a path typed in Latin-1
// or the Windows code page would turn into replacement characters at the first write of any other
// value. A write here is followed by putting each line of the file before it back, byte for byte,
// wherever the write left its value as it was; and a line that is not UTF-8 reads in the Windows
// code page.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace corvanta {

// A value line of an INI text as the INI reader cuts it: a quoted value may carry it over several
// lines of the text.
struct SettingsLine {
  QString key;         // as the INI reader names it: "Section/name", or "name" in [General]
  QByteArray line;     // the line's bytes, without its line end or a comment after it
  QByteArray value;    // the bytes after its first "="
  QByteArray heading;  // the line of the section it is in, "" before the first
  // Its bytes read as that key and value where the INI writer puts the key: in the section the
  // writer gives it ("[A]" for "A/B/k" of "[A\B]"), and not cut by the text's end.
  bool in_place = false;
  // Cut by the text's end in quotes or after a "\": nothing may follow it.
  bool cut_at_end = false;
};

// The value lines, the last one of each key only (the one the reader takes).
std::vector<SettingsLine> settings_lines(QByteArrayView ini);

// Those of them that are not UTF-8.
std::vector<SettingsLine> undecoded_lines(QByteArrayView ini);

// `ini` with the line of each key of `kept` replaced by that line's bytes, or for a line not in
// place left out there and put at the end under its own section's line (the one cut at the end
// last of all).
QByteArray with_lines_put_back(QByteArrayView ini, const std::vector<SettingsLine>& kept);

// The value read in the Windows code page, for a plain value (no quotes, escapes, list commas or
// "@" types); nothing for any other.
std::optional<QString> code_page_reading(const SettingsLine& line);

// The code-page reading of the settings file's value of `key` when its line is not UTF-8.
std::optional<QString> code_page_value(const QString& file_path, const QString& key);

// Whether the INI reader's look-up finds `key` as it stands: one that is empty, or begins or ends
// with a separator or holds two in a row (a hand-edited file's), is looked up as another.
bool is_plain_setting_key(const QString& key);

// Every value of the settings by its key, as the INI reader reads them.
using SettingsValues = QHash<QString, QVariant>;
SettingsValues settings_values(const QSettings& settings);

// The settings file's lines through one write: noted from its bytes before the write.
class SettingsLinesKept {
 public:
  explicit SettingsLinesKept(QByteArrayView ini) : lines_(settings_lines(ini)) {}

  // The text the write made with each line back, byte for byte, where the write left its value
  // as it was (`before` against `now`) or set it to its code-page reading; `kept` gets their
  // keys, which read as they did before.
  QByteArray put_back(const QByteArray& written, const SettingsValues& before, const QSettings& now,
                      QSet<QString>& kept) const;

 private:
  std::vector<SettingsLine> lines_;
};

}  // namespace corvanta
