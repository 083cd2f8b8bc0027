// Runs the outside assembler as a child process (program and argument list, no shell) in the
// given folder, and waits for it with the window's events still running. A process that is
// still running at the time-out is killed.
#pragma once

#include <QString>
#include <QStringList>

namespace corvanta {

enum class OutsideRunResult { finished, timed_out, not_started };

OutsideRunResult run_outside_assembler(const QString& program, const QStringList& arguments,
                                       const QString& working_folder, int timeout_ms);

}  // namespace corvanta
