// The file log.txt of one run: opened with its header at Start, one line per row or RESET,
// the trailer and close at Stop. A file that cannot be written ends the logging of that run
// with a message; the run itself goes on.
#pragma once

#include <QFile>
#include <QString>
#include <cstdint>
#include <string>

namespace corvanta {

class SimulationLog {
 public:
  // Replaces folder + "log.txt" and writes the start line, the column header and an empty
  // line. Returns false, with error() saying why, when the file cannot be written.
  bool open(const QString& folder);
  bool is_open() const { return open_; }
  // Appends one line; a failed write closes the file and returns false.
  bool write_line(const std::string& line);
  // Writes the trailer and closes the file.
  void close(const std::string& elapsed, const QString& duration);
  QString path() const { return file_.fileName(); }
  const QString& error() const { return error_; }

 private:
  bool write_text(const QByteArray& text);
  bool fail();
  QFile file_;
  bool open_ = false;  // asked after every instruction, so kept apart from the file
  QString error_;
};

// "<date> <time>" in the user's short formats.
QString log_time_stamp();

}  // namespace corvanta
