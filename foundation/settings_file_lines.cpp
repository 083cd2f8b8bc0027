// The settings file's lines read as the INI reader cuts them into sections and keys: a line a
// quoted value or an escaped line end carries over to the next is one, and a comment after a value
// is no part of it.
#include "settings_file_lines.h"

#include <QFile>
#include <QHash>
#include <QStringView>
#include <algorithm>
#include <filesystem>
#include <string>

#include "input_file.h"
#include "windows_1252_table.h"

namespace corvanta {

namespace {

// Far above any settings file a user has; a larger one is left to the INI reader alone.
constexpr size_t kSettingsFileLimit = size_t{16} << 20;

// A key or section name of the file as the INI reader decodes it: "\" separates subkeys, "%XX"
// and "%UXXXX" are characters, anything else is UTF-8.
QString unescaped_key(QByteArrayView key) {
  const QString decoded = QString::fromUtf8(key);
  QString result;
  qsizetype i = 0;
  while (i < decoded.size()) {
    const QChar ch = decoded[i];
    if (ch == u'\\') {
      result += u'/';
      ++i;
      continue;
    }
    if (ch != u'%' || i == decoded.size() - 1) {
      result += ch;
      ++i;
      continue;
    }
    const bool wide = decoded[i + 1] == u'U';
    const qsizetype first = i + (wide ? 2 : 1);
    const qsizetype digits = wide ? 4 : 2;
    bool ok = false;
    const ushort code =
        first + digits > decoded.size() ? 0 : QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
    if (!ok) {
      result += u'%';
      ++i;
      continue;
    }
    result += QChar(code);
    i = first + digits;
  }
  return result;
}

// The prefix of a section's keys: "" for [General], else the decoded name and "/".
QString section_prefix(QByteArrayView line) {
  qsizetype close = line.indexOf(']');
  if (close < 0) close = line.size();
  const QByteArrayView name = line.first(close).sliced(1).trimmed();
  if (name.compare("general", Qt::CaseInsensitive) == 0) return {};
  if (name.compare("%general", Qt::CaseInsensitive) == 0) return QString::fromLatin1(name.sliced(1)) + u'/';
  return unescaped_key(name) + u'/';
}

// A value line: where it is in the text, the key it sets, and where it may be put (SettingsLine).
struct KeyLine {
  QString key;
  qsizetype begin = 0;
  qsizetype end = 0;  // before the line end or the comment that ends it
  qsizetype equals = 0;
  QByteArrayView heading;
  bool in_place = false;
  bool cut_at_end = false;
};

// One line as the INI reader cuts the text: from `at`, blanks, empty lines and comment lines
// skipped; a quoted value, or a line end after a "\", carries it over to the next line, and a ";"
// outside quotes ends it. False at the text's end.
struct ReaderLine {
  qsizetype begin = 0;
  qsizetype end = 0;
  qsizetype equals = -1;
  bool closed = false;  // not cut by the text's end inside quotes or after a "\"
};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool next_reader_line(QByteArrayView ini, qsizetype& at, ReaderLine& line) {
  const qsizetype size = ini.size();
  qsizetype begin = at;
  while (begin < size && is_blank(ini[begin])) ++begin;
  bool in_quotes = false;
  bool escape_cut = false;
  line.equals = -1;
  qsizetype i = begin;
  while (i < size) {
    const char c = ini[i++];
    if (c == '=') {
      if (!in_quotes && line.equals < 0) line.equals = i - 1;
    } else if (c == '\n' || c == '\r') {
      if (i == begin + 1) {
        ++begin;
      } else if (!in_quotes) {
        --i;
        break;
      }
    } else if (c == '\\') {
      if (i == size) {
        escape_cut = true;
      } else {
        const char escaped = ini[i++];
        if (i < size && ((escaped == '\n' && ini[i] == '\r') || (escaped == '\r' && ini[i] == '\n'))) ++i;
      }
    } else if (c == '"') {
      in_quotes = !in_quotes;
    } else if (c == ';') {
      if (i == begin + 1) {
        while (i < size && ini[i] != '\n' && ini[i] != '\r') ++i;
        while (i < size && is_blank(ini[i])) ++i;
        begin = i;
      } else if (!in_quotes) {
        --i;
        break;
      }
    }
  }
  at = i;
  line.begin = begin;
  line.end = i;
  line.closed = !in_quotes && !escape_cut;
  return i > begin;
}

// The section the INI writer puts a key in: the key up to its first separator.
QStringView writers_section(const QString& key) {
  const qsizetype slash = key.indexOf(u'/');
  return slash < 0 ? QStringView() : QStringView(key).first(slash);
}

// Walks the text as the INI reader does, calling `found` for each value line.
template <class Found>
void for_each_key_line(QByteArrayView ini, Found found) {
  QString prefix;
  QByteArrayView heading;
  qsizetype at = ini.startsWith("\xef\xbb\xbf") ? 3 : 0;
  for (ReaderLine line; next_reader_line(ini, at, line);) {
    const QByteArrayView text = ini.sliced(line.begin, line.end - line.begin);
    if (text.startsWith('[')) {
      prefix = section_prefix(text);
      heading = text;
    } else if (line.equals >= 0) {
      const QString key = prefix + unescaped_key(ini.sliced(line.begin, line.equals - line.begin).trimmed());
      if (!is_plain_setting_key(key)) continue;
      const bool in_writers_section = writers_section(key) == QStringView(prefix).chopped(prefix.isEmpty() ? 0 : 1);
      found(KeyLine{key, line.begin, line.end, line.equals, heading, line.closed && in_writers_section, !line.closed});
    }
  }
}

bool is_utf8_line(QByteArrayView line) { return is_utf8(std::string_view(line.data(), size_t(line.size()))); }

std::filesystem::path native_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

QByteArray file_bytes(const QString& path) {
  const InputFile file = read_input_file(native_path(path), kSettingsFileLimit);
  return file.ok() ? QByteArray::fromStdString(file.bytes) : QByteArray();
}

}  // namespace

std::vector<SettingsLine> settings_lines(QByteArrayView ini) {
  // The last line of each key, in the order of the keys' first lines.
  std::vector<SettingsLine> lines;
  QHash<QString, size_t> index_of;
  for_each_key_line(ini, [&](const KeyLine& found) {
    SettingsLine line{found.key,
                      ini.sliced(found.begin, found.end - found.begin).toByteArray(),
                      ini.sliced(found.equals + 1, found.end - found.equals - 1).toByteArray(),
                      found.heading.toByteArray(),
                      found.in_place,
                      found.cut_at_end};
    const auto known = index_of.constFind(found.key);
    if (known != index_of.constEnd()) {
      lines[*known] = std::move(line);
      return;
    }
    index_of.insert(found.key, lines.size());
    lines.push_back(std::move(line));
  });
  return lines;
}

std::vector<SettingsLine> undecoded_lines(QByteArrayView ini) {
  if (is_utf8_line(ini)) return {};  // the file as the program writes it, read at every read of a text
  std::vector<SettingsLine> lines = settings_lines(ini);
  std::erase_if(lines, [](const SettingsLine& line) { return is_utf8_line(line.line); });
  return lines;
}

QByteArray with_lines_put_back(QByteArrayView ini, const std::vector<SettingsLine>& kept) {
  QHash<QString, const SettingsLine*> by_key;
  for (const SettingsLine& line : kept) by_key.insert(line.key, &line);
  QByteArray result;
  result.reserve(ini.size());
  std::vector<const SettingsLine*> at_end;
  qsizetype copied = 0;
  for_each_key_line(ini, [&](const KeyLine& found) {
    const auto line = by_key.constFind(found.key);
    if (line == by_key.constEnd()) return;
    result += ini.sliced(copied, found.begin - copied);
    copied = found.end;
    if ((*line)->in_place) {
      result += (*line)->line;
      return;
    }
    at_end.push_back(*line);
    if (ini.sliced(copied).startsWith("\r\n")) copied += 2;
    else if (copied < ini.size() && (ini[copied] == '\n' || ini[copied] == '\r')) ++copied;
  });
  result += ini.sliced(copied);
  std::stable_partition(at_end.begin(), at_end.end(), [](const SettingsLine* line) { return !line->cut_at_end; });
  for (const SettingsLine* line : at_end) {
    if (!result.isEmpty() && !result.endsWith('\n') && !result.endsWith('\r')) result += '\n';
    result += line->heading.isEmpty() ? QByteArray("[General]") : line->heading;
    result += '\n';
    result += line->line;
    if (!line->cut_at_end) result += '\n';
  }
  return result;
}

std::optional<QString> code_page_reading(const SettingsLine& line) {
  const QByteArrayView value = QByteArrayView(line.value).trimmed();
  if (value.startsWith('@')) return std::nullopt;
  for (const char c : value)
    if (c == '"' || c == '\\' || c == ',' || c == ';') return std::nullopt;
  return QString::fromStdString(windows_1252_to_utf8(std::string(value.data(), size_t(value.size()))));
}

std::optional<QString> code_page_value(const QString& file_path, const QString& key) {
  for (const SettingsLine& line : undecoded_lines(file_bytes(file_path)))
    if (line.key == key) return code_page_reading(line);
  return std::nullopt;
}

bool is_plain_setting_key(const QString& key) {
  return !key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(QStringLiteral("//"));
}

SettingsValues settings_values(const QSettings& settings) {
  SettingsValues values;
  for (const QString& key : settings.allKeys()) values.insert(key, settings.value(key));
  return values;
}

QByteArray SettingsLinesKept::put_back(const QByteArray& written, const SettingsValues& before, const QSettings& now,
                                       QSet<QString>& kept) const {
  std::vector<SettingsLine> lines;
  for (const SettingsLine& line : lines_) {
    const auto was = before.constFind(line.key);
    if (was == before.constEnd()) continue;
    const QVariant value = now.value(line.key);
    const auto code_page = [&] {
      if (is_utf8_line(line.line)) return false;
      const std::optional<QString> reading = code_page_reading(line);
      return reading && value == QVariant(*reading);
    };
    if (value != *was && !code_page()) continue;
    kept.insert(line.key);
    lines.push_back(line);
  }
  return lines.empty() ? written : with_lines_put_back(written, lines);
}

}  // namespace corvanta
