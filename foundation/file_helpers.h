// The file-exists test used everywhere, the quiet delete and the one file reader and writer on
// Qt's types.
#pragma once

#include <QByteArray>
#include <QString>

#include "input_file.h"

namespace corvanta {

// The name (without folder) of the file at `path`, or of the first file matching it when its
// name holds the wildcards * or ? (matched without regard to case, dot files left out); ""
// when there is none, when `path` ends in "/" (a folder is not a file) or has blanks at
// either end. Callers take a non-empty result to mean that the file exists.
QString existing_file_name(const QString& path);

// The two paths name one file: they are equal, or both lead to the same file on disk (through a
// link, "..", or a letter case the file system ignores). Names that differ only in letter case
// are two files where the file system tells them apart.
bool same_file(const QString& a, const QString& b);

// The two paths name one file where letter case does not matter, as a loaded program's BASIC
// source is compared with the BASIC window's: same_file, or names that differ only in letter
// case where no two files have them: neither is there, or the one that is not finds the other
// with letter case ignored (path_without_case.h). Two files of such names stay two.
bool same_file_ignoring_case(const QString& a, const QString& b);

// nothing_at (input_file.h) for a window's path.
bool nothing_at(const QString& path);

// Deletes the file; a missing file or a failed delete is ignored.
void delete_file(const QString& path);

// read_input_file, read_input_file_head and read_source_file (input_file.h) for a window's path.
InputFile read_input_file(const QString& path, size_t limit);
InputFile read_input_file_head(const QString& path, size_t limit);
InputFile read_source_file(const QString& path);

// write_file_atomically (output_file.h) for a window's path and bytes: "" when the file is
// written, else the message that names it and says why.
QString write_file_atomically(const QString& path, const QByteArray& content);

}  // namespace corvanta
