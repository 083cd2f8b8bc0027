/*
 * Writes the log of one run as CRLF text and remembers the first reason it could not. Every write
 * goes through write_text, which counts the bytes for the size limit and hands a failure to fail;
 * that ends the logging but keeps the message until close returns it or open starts the next run.
 * After a cut the file stays open, so the trailer can still be written.
 */
#include "simulation_log.h"

#include <QFile>
#include <utility>

#include "foundation/date_time_text.h"
#include "foundation/settings_store.h"
#include "foundation/write_target.h"
#include "log_texts.h"
#include "settings_catalogue.h"
#include "simulation_log_start.h"

namespace corvanta {

namespace {

constexpr int64_t megabyte = 1024 * 1024;
// Rows wait in memory up to this much before they are written: a run at Ultimate makes
// millions a second.
constexpr size_t held_bytes = 64 * 1024;

}  // namespace

int64_t simulation_log_limit(SettingsStore& store) {
  // The product is taken in 64 bits: the largest setting, 1048576 MB, is 2^40 bytes and would
  // overflow an int32_t.
  return megabyte * store.get_setting_num(run_settings::log_limit_mb);
}

QString log_cut_notice(int64_t limit_bytes) {
  return QStringLiteral(
             "The simulation log reached its limit of %1 MB and was cut there (setting \"Simulation Log "
             "Limit MB\").")
      .arg(limit_bytes / megabyte);
}

bool SimulationLog::open(const QString& folder, int64_t limit_bytes) {
  // Everything left from the previous run is reset before the first step that can fail, so that a
  // failure reported here belongs to this run.
  file_ = LineWriter();
  open_ = false;
  cut_ = false;
  limit_ = limit_bytes;
  written_ = 0;
  failure_.clear();
  // Joined without a separator, so the folder must end in "/".
  path_ = folder + QStringLiteral("log.txt");
  // Made anew: a link at the name, to the user's notes say, is replaced, not written through;
  // a log the user marked read-only is refused.
  const WriteTarget target = open_write_target(QFile::encodeName(path_).toStdString(), WriteOpening::anew);
  if (target.fd < 0) return fail(target.reason);
  file_ = LineWriter(target.fd, held_bytes);
  // Set before the header is written, because a failed write sets it back to false through fail.
  open_ = true;
  return write_text(std::string(log_started_text) + date_time_text_now() + ".\r\n" + log_column_header + "\r\n\r\n");
}

bool SimulationLog::write_line(const std::string& line) {
  if (!open_) return false;
  // A dropped line still counts as success: false is kept for a log that is not open or has
  // failed.
  if (cut_) return true;
  // The 2 is the line end. With a limit of 1048576 and 1048500 bytes written, a line of 74
  // characters just fits and one of 75 cuts the log.
  if (written_ + static_cast<int64_t>(line.size()) + 2 > limit_) {
    // The cut line and the later trailer are not held to the limit, so the file may end slightly
    // above it.
    cut_ = true;
    return write_text("The log was cut here: it reached its limit of " + std::to_string(limit_ / megabyte) +
                      " MB.\r\n");
  }
  return write_text(line + "\r\n");
}

QString SimulationLog::close(const std::string& elapsed, const QString& duration) {
  if (open_) {
    const std::string trailer = "Simulation stopped at " + date_time_text_now() + ".\r\n" + elapsed +
                                " seconds elapsed.\r\n" + duration.toStdString() + "\r\n";
    // The file is closed here only if the trailer went in; after a failed write, fail has already
    // stored the reason and replaced the writer.
    if (write_text(trailer) && !file_.close()) fail(file_.reason());
    open_ = false;
  }
  // Reached also when the log failed earlier in the run, so that the failure still gets to the
  // summary. cut_ and limit_ stay as they are until the next open.
  return std::exchange(failure_, QString());
}

QString SimulationLog::error() const { return failure_ + QStringLiteral(" The simulation goes on without logging."); }

bool SimulationLog::write_text(const std::string& text) {
  written_ += static_cast<int64_t>(text.size());
  return file_.add(text) || fail(file_.reason());
}

bool SimulationLog::fail(const std::string& reason) {
  // The message is built before file_ is replaced, as the reason may refer to text the old writer
  // holds.
  failure_ = QStringLiteral("The simulation log file ") + path_ + QStringLiteral(" can not be written (") +
             QString::fromLocal8Bit(reason) + QStringLiteral(").");
  file_ = LineWriter();
  open_ = false;
  return false;
}

}  // namespace corvanta
