// The source file as the outside assembler reads it: without the editors' marks line, which is no
// source to it. The line is left out of the file only while the outside assembler runs, so that
// its listing and object take the source's own name and its errors the source's own line
// numbers; then the file gets back the bytes it had, its marks line with them.
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>

namespace corvanta {

class MarksLineLeftOut {
 public:
  explicit MarksLineLeftOut(QString path) : path_(std::move(path)) {}
  MarksLineLeftOut(const MarksLineLeftOut&) = delete;
  MarksLineLeftOut& operator=(const MarksLineLeftOut&) = delete;

  // Rewrites the file without its marks line, when it ends in one; "" when done (or when there is
  // none), else the message that says why the file could not be read or written.
  QString leave_out();

  // Gives the file its marks line back; "" when done. A file that another writer changed in the
  // meantime is theirs and left as it is, and the message says so.
  QString put_back();

 private:
  QString path_;
  QByteArray whole_;          // the file's bytes with the marks line; empty when nothing was left out
  qsizetype source_end_ = 0;  // the bytes before the marks line, which the outside assembler reads
};

}  // namespace corvanta
