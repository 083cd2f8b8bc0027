#include "file_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <filesystem>
#include <system_error>

#include "output_file.h"
#include "path_without_case.h"

namespace corvanta {
namespace {

bool has_wildcards(const QString& name) { return name.contains(u'*') || name.contains(u'?'); }

// Only * and ? are wildcards ("[" is an ordinary character in file names here); a trailing
// ".*" also matches a name without any dot, so that "*.*" means every file.
QRegularExpression wildcard_expression(QString pattern) {
  const bool dot_star_at_end = pattern.endsWith(QStringLiteral(".*"));
  if (dot_star_at_end) pattern.chop(2);
  QString expression;
  for (const QChar c : pattern) {
    if (c == u'*') {
      expression += QStringLiteral(".*");
    } else if (c == u'?') {
      expression += u'.';
    } else {
      expression += QRegularExpression::escape(QString(c));
    }
  }
  if (dot_star_at_end) expression += QStringLiteral("(\\..*)?");
  return QRegularExpression(QRegularExpression::anchoredPattern(expression), QRegularExpression::CaseInsensitiveOption);
}

}  // namespace

QString existing_file_name(const QString& path) {
  if (path.isEmpty() || path.endsWith(u'/')) return {};
  if (path.startsWith(u' ') || path.endsWith(u' ')) return {};
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (!has_wildcards(name)) return info.isFile() ? name : QString();
  const QRegularExpression matcher = wildcard_expression(name);
  const QStringList files = info.dir().entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& file : files) {
    if (matcher.match(file).hasMatch()) return file;
  }
  return {};
}

namespace {

std::filesystem::path file_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

bool same_file(const QString& a, const QString& b) {
  if (a == b) return true;
  if (a.isEmpty() || b.isEmpty()) return false;
  std::error_code error;
  return std::filesystem::equivalent(file_path(a), file_path(b), error) && !error;
}

bool same_file_ignoring_case(const QString& a, const QString& b) {
  if (same_file(a, b)) return true;
  if (a.compare(b, Qt::CaseInsensitive) != 0) return false;
  // Two that are there are two; a name that is not there stands for the one file it finds with
  // letter case ignored; of two names that are not there nothing tells the one from the other.
  const bool a_there = !nothing_at(a), b_there = !nothing_at(b);
  if (a_there == b_there) return !a_there;
  const PathWithoutCase found = find_file_without_case(file_path(a_there ? b : a), LastPart::anything);
  return !found.path.empty() && same_file(QFile::decodeName(found.path.c_str()), a_there ? a : b);
}

bool nothing_at(const QString& path) { return path.isEmpty() || nothing_at(file_path(path)); }

void delete_file(const QString& path) { QFile::remove(path); }

InputFile read_input_file(const QString& path, size_t limit) { return read_input_file(file_path(path), limit); }

InputFile read_input_file_head(const QString& path, size_t limit) {
  return read_input_file_head(file_path(path), limit);
}

InputFile read_source_file(const QString& path) { return read_source_file(file_path(path)); }

QString write_file_atomically(const QString& path, const QByteArray& content) {
  const std::string bytes_path = QFile::encodeName(path).toStdString();
  const std::string error =
      write_file_atomically(bytes_path, std::string_view(content.constData(), static_cast<size_t>(content.size())));
  return QString::fromLocal8Bit(error);
}

}  // namespace corvanta
