// Waits on a started program in its own time (foundation/tests/thread_clock.h): the wall clock
// less what its main thread waited for a processor. A start or an answer held up by the program's
// work or its waiting fails the same bound on an idle machine and on one loaded many times over.
#pragma once

#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <deque>
#include <utility>

#include "foundation/tests/thread_clock.h"

namespace corvanta {

inline ThreadClock program_clock(const QProcess& program) {
  return ThreadClock::of_process(static_cast<pid_t>(program.processId()));
}

// Whether `done()` comes true within `most_ms` of the program's time, checked every few
// milliseconds while the test's events run; false as soon as the program has ended without it.
template <typename Done>
bool comes_true(const QProcess& program, qint64 most_ms, Done done) {
  const ThreadClock clock = program_clock(program);
  while (!done()) {
    if (program.state() != QProcess::Running || clock.elapsed() > std::chrono::milliseconds(most_ms)) return false;
    QTest::qWait(5);
  }
  return true;
}

// Lets `ms` of the program's time pass: what it does in that time on an idle machine (show a
// message it is about to show) it has done by then on a loaded one.
inline void let_run(const QProcess& program, qint64 ms) {
  comes_true(program, ms, [] { return false; });
}

// Whether, within `most_ms` of the program's time, `settled` comes true of the share of the last
// `span` of that time that its main thread ran on a processor, and of whether it runs or waits for
// one now. A wait for a processor counts in the program's time only once the thread runs again: a
// thread kept waiting looks idle meanwhile, and its time then steps back past the samples taken
// in the wait, which are dropped.
template <typename Settled>
bool runs_a_share(const QProcess& program, qint64 most_ms, std::chrono::milliseconds span, Settled settled) {
  const ThreadClock clock = program_clock(program);
  std::deque<std::pair<std::chrono::milliseconds, std::chrono::nanoseconds>> samples;  // time, ran
  return comes_true(program, most_ms, [&] {
    const bool runnable = clock.runnable();
    const std::chrono::milliseconds now = clock.elapsed();
    while (!samples.empty() && now < samples.back().first) samples.pop_back();
    samples.emplace_back(now, clock.ran());
    while (samples.size() > 1 && samples.back().first - samples[1].first >= span) samples.pop_front();
    const auto time = samples.back().first - samples.front().first;
    return time >= span && settled(std::chrono::duration<double>(samples.back().second - samples.front().second) /
                                       std::chrono::duration<double>(time),
                                   runnable);
  });
}

// Whether the program gets busy with work within `most_ms` of its time: it ran for nine tenths
// of the last 100 ms.
inline bool gets_busy(const QProcess& program, qint64 most_ms) {
  return runs_a_share(program, most_ms, std::chrono::milliseconds(100), [](double share, bool) { return share > 0.9; });
}

// Whether the program comes to rest within `most_ms` of its time: its work is done and it waits
// for the user, say in a message box. It ran for less than a tenth of the last 500 ms, and waits
// for an event now, not for a processor.
inline bool comes_to_rest(const QProcess& program, qint64 most_ms) {
  return runs_a_share(program, most_ms, std::chrono::milliseconds(500),
                      [](double share, bool runnable) { return share < 0.1 && !runnable; });
}

// Whether the program has ended within `most_ms` of its time.
inline bool ends_within(const QProcess& program, qint64 most_ms) {
  return comes_true(program, most_ms, [&] { return program.state() == QProcess::NotRunning; });
}

// Whether the program listens on its socket at `socket`, within `most_ms` of its time. The
// socket's file comes a moment before it takes connections, a moment a loaded machine can stretch
// past a caller's start.
inline bool listens_on(const QProcess& program, const QString& socket, qint64 most_ms) {
  return comes_true(program, most_ms, [&] {
    QLocalSocket probe;
    probe.connectToServer(socket);
    return probe.waitForConnected(1000);
  });
}

}  // namespace corvanta
