#include "simulation_log.h"

#include <unistd.h>

#include "foundation/date_time_text.h"
#include "foundation/settings_store.h"
#include "foundation/write_target.h"
#include "log_texts.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

constexpr int64_t megabyte = 1024 * 1024;

}  // namespace

int64_t simulation_log_limit(SettingsStore& store) {
  return megabyte * store.get_setting_num(run_settings::log_limit_mb);
}

QString log_cut_notice(int64_t limit_bytes) {
  return QStringLiteral(
             "The simulation log reached its limit of %1 MB and was cut there (setting \"Simulation Log "
             "Limit MB\").")
      .arg(limit_bytes / megabyte);
}

bool SimulationLog::open(const QString& folder, int64_t limit_bytes) {
  file_.close();
  open_ = false;
  cut_ = false;
  limit_ = limit_bytes;
  written_ = 0;
  error_.clear();
  path_ = folder + QStringLiteral("log.txt");
  // Made anew: a link at the name, to the user's notes say, is replaced, not written through;
  // a log the user marked read-only is refused.
  const WriteTarget target = open_write_target(QFile::encodeName(path_).toStdString(), WriteOpening::anew);
  if (target.fd < 0) return fail(QString::fromLocal8Bit(target.reason));
  if (!file_.open(target.fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(target.fd);
    return fail(file_.errorString());
  }
  open_ = true;
  const std::string head = "Simulation started at " + date_time_text_now() + ".\r\n" + log_column_header + "\r\n\r\n";
  return write_text(QByteArray::fromStdString(head));
}

bool SimulationLog::write_line(const std::string& line) {
  if (!open_) return false;
  if (cut_) return true;
  if (written_ + static_cast<int64_t>(line.size()) + 2 > limit_) {
    cut_ = true;
    return write_text(QByteArray::fromStdString("The log was cut here: it reached its limit of " +
                                                std::to_string(limit_ / megabyte) + " MB.\r\n"));
  }
  return write_text(QByteArray::fromStdString(line + "\r\n"));
}

void SimulationLog::close(const std::string& elapsed, const QString& duration) {
  if (!open_) return;
  const QString trailer = QStringLiteral("Simulation stopped at ") + QString::fromStdString(date_time_text_now()) +
                          QStringLiteral(".\r\n") + QString::fromStdString(elapsed) +
                          QStringLiteral(" seconds elapsed.\r\n") + duration + QStringLiteral("\r\n");
  write_text(trailer.toUtf8());
  file_.close();
  open_ = false;
}

bool SimulationLog::write_text(const QByteArray& text) {
  written_ += text.size();
  if (file_.write(text) == text.size()) return true;
  return fail(file_.errorString());
}

bool SimulationLog::fail(const QString& reason) {
  error_ = QStringLiteral("The simulation log file ") + path_ + QStringLiteral(" can not be written (") + reason +
           QStringLiteral("). The simulation goes on without logging.");
  file_.close();
  open_ = false;
  return false;
}

}  // namespace corvanta
