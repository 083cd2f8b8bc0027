#include "outside_assembler_run.h"

#include <signal.h>

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace corvanta {

OutsideRunResult run_outside_assembler(const QString& program, const QStringList& arguments,
                                       const QString& working_folder, int timeout_ms) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setWorkingDirectory(working_folder);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  // The program ignores a write past the file size limit to report it; the assembler takes the
  // default, as it would started from a shell (Qt gives SIGPIPE its default back itself).
  process.setChildProcessModifier([] { ::signal(SIGXFSZ, SIG_DFL); });
  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  bool timed_out = false;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) loop.quit();
  });
  QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
    timed_out = true;
    loop.quit();
  });
  process.start();
  if (timeout_ms <= 0) timed_out = true;
  else limit.start(timeout_ms);
  // The window's menus are off meanwhile; user input is kept out of the loop.
  if (!timed_out && process.state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (process.error() == QProcess::FailedToStart) return OutsideRunResult::not_started;
  if (timed_out && process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished(1000);
    return OutsideRunResult::timed_out;
  }
  return OutsideRunResult::finished;
}

}  // namespace corvanta
