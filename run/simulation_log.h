// The file log.txt of one run: made anew with its header at Start (a link at its name is
// replaced, never followed), one line per row or RESET, the trailer and close at Stop. A file
// that cannot be written, or a name that holds no regular file (a named pipe, a folder), ends
// the logging of that run with a message, and a disk that fills leaves the file ending after
// its last whole row; the run itself goes on. A run at Ultimate writes some 200 MB a second, so
// the rows stop at a size limit with a line saying the log was cut there.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "foundation/line_writer.h"

namespace corvanta {

class SettingsStore;

class SimulationLog {
 public:
  // Replaces folder + "log.txt" and writes the start line, the column header and an empty
  // line; the rows may fill it up to `limit_bytes`. Returns false, with error() saying why, when
  // the file cannot be written.
  bool open(const QString& folder, int64_t limit_bytes);
  bool is_open() const { return open_; }
  // Open and not yet cut: the run has rows to build for it.
  bool takes_lines() const { return open_ && !cut_; }
  bool was_cut() const { return cut_; }
  int64_t limit() const { return limit_; }
  // Appends one line; a line that would pass the limit is replaced by the cut line, and later
  // lines are dropped. A failed write closes the file and returns false.
  bool write_line(const std::string& line);
  // Writes the trailer and closes the file. Returns why this run's log could not be written
  // ("" when it could), for Stop's summary, and forgets it for the next run.
  QString close(const std::string& elapsed, const QString& duration);
  QString path() const { return path_; }
  // The notice of a failure: failure() and what the run does without the log.
  QString error() const;
  // "The simulation log file <path> can not be written (<reason>)."; "" while it can.
  const QString& failure() const { return failure_; }

 private:
  bool write_text(const std::string& text);
  bool fail(const std::string& reason);
  QString path_;
  LineWriter file_;
  bool open_ = false;  // asked after every instruction, so kept apart from the file
  bool cut_ = false;
  int64_t limit_ = 0;
  int64_t written_ = 0;
  QString failure_;
};

// The stored limit of the log's size, "Simulation Log Limit MB", in bytes: 1 MB to 1 TB
// (its catalogue entry), default 1024 MB.
int64_t simulation_log_limit(SettingsStore& store);
// The notice at Stop of a run whose log was cut.
QString log_cut_notice(int64_t limit_bytes);

}  // namespace corvanta
