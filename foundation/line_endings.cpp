#include "line_endings.h"

#include <QFile>
#include <QFileInfo>

#include "file_helpers.h"

namespace corvanta {

QByteArray crlf_line_endings(const QByteArray& text) {
  QByteArray result;
  result.reserve(text.size() + text.size() / 16);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      result += "\r\n";
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      result += c;
    }
  }
  return result;
}

QString line_endings_backup_path(const QString& path) {
  const qsizetype name_start = path.lastIndexOf(u'/') + 1;
  const qsizetype dot = path.lastIndexOf(u'.');
  const qsizetype insert_at = dot > name_start ? dot : path.size();
  return path.left(insert_at) + QStringLiteral("_lf_orig") + path.mid(insert_at);
}

LineEndingsResult normalize_line_endings(const QString& path) {
  if (existing_file_name(path).isEmpty()) return LineEndingsResult::kNoFile;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return LineEndingsResult::kReadFailed;
  const QByteArray original = file.readAll();
  if (file.error() != QFileDevice::NoError) return LineEndingsResult::kReadFailed;
  file.close();

  const QByteArray converted = crlf_line_endings(original);
  if (converted == original) return LineEndingsResult::kAlreadyCrLf;
  if (!write_file_atomically(line_endings_backup_path(path), original).isEmpty()) {
    return LineEndingsResult::kBackupFailed;
  }
  if (!write_file_atomically(path, converted).isEmpty()) return LineEndingsResult::kWriteFailed;
  return LineEndingsResult::kConverted;
}

}  // namespace corvanta
