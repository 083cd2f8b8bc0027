// Conversion of text files to CR LF line ends, keeping the file as it was in a backup beside
// it (prog.asm -> prog_lf_orig.asm).
#pragma once

#include <QByteArray>
#include <QString>

namespace corvanta {

enum class LineEndingsResult {
  kNoFile,        // nothing at the path (existing_file_name finds no file)
  kAlreadyCrLf,   // every line end was CR LF already; nothing written
  kConverted,     // backup written, then the file rewritten
  kReadFailed,    // the file could not be read; nothing written
  kBackupFailed,  // the backup could not be written; the file is unchanged
  kWriteFailed,   // the converted file could not be written; the file is unchanged
};

// Every line end (CR LF, a lone LF or a lone CR) as CR LF.
QByteArray crlf_line_endings(const QByteArray& text);

// The path with "_lf_orig" inserted before the extension of the file name; appended when the
// name has no extension (a dot in a folder name or at the start of the name does not count).
QString line_endings_backup_path(const QString& path);

// Rewrites the file with CR LF line ends when it has any other line end. The backup replaces
// an older one only once it is complete, and the file is replaced only once the converted text
// is written, so a failure at any step leaves the file as it was.
LineEndingsResult normalize_line_endings(const QString& path);

}  // namespace corvanta
