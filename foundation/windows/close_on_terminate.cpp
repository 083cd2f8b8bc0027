// The signal handler only writes a byte to a pipe, the one thing it may safely do; the event
// loop reads it and closes the window on its own thread.
#include "close_on_terminate.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace corvanta {

namespace {

int terminate_pipe[2] = {-1, -1};

void on_terminate(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(terminate_pipe[1], &byte, 1);
}

}  // namespace

void close_on_terminate(QWidget& window) {
  if (::pipe2(terminate_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(terminate_pipe[0], QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
    char bytes[64];
    while (::read(terminate_pipe[0], bytes, sizeof bytes) > 0) {}
    window.close();
  });
  struct sigaction action {};
  action.sa_handler = on_terminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
}

}  // namespace corvanta
