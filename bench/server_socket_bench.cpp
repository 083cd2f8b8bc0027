// Round trips through the socket on which outside programs call `server`: a client on its own
// thread makes 100,000 getmem calls, each waiting for its answer, against the server on the
// main thread's event loop as in the program (calls per second).
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "peripherals/server_socket.h"
#include "peripherals/tests/bare_server_host.h"

namespace {

constexpr int round_trips = 100000;

// One call at a time, each answer read before the next request; false when an answer is not
// the one expected.
bool make_calls(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  static constexpr char request[] = "getmem 16384\n";
  static constexpr char expected[] = "ok 201\n";
  char answer[64];
  for (int i = 0; answered && i < round_trips; ++i) {
    answered = ::send(fd, request, sizeof request - 1, MSG_NOSIGNAL) == sizeof request - 1;
    size_t got = 0;
    while (answered && (got == 0 || answer[got - 1] != '\n')) {
      const ssize_t n = ::read(fd, answer + got, sizeof answer - got);
      answered = n > 0 && got + static_cast<size_t>(n) < sizeof answer;
      if (answered) got += static_cast<size_t>(n);
    }
    answered = answered && std::string_view(answer, got) == expected;
  }
  ::close(fd);
  return answered;
}

void BM_GetmemRoundTrips(benchmark::State& state) {
  corvanta::BareServerHost host;
  host.m->memory[0x4000] = 201;
  QTemporaryDir runtime;
  const std::string path = runtime.filePath(QStringLiteral("corvanta/server")).toStdString();
  corvanta::ServerSocket server(host.api);
  if (!server.listen(path)) {
    state.SkipWithError(server.error().c_str());
    return;
  }
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  for (auto _ : state) {
    std::atomic<bool> done = false;
    bool answered = false;
    std::thread client([&] {
      answered = make_calls(path);
      done = true;
      dispatcher->wakeUp();
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    client.join();
    if (!answered) state.SkipWithError("a call was not answered as expected");
  }
  state.counters["calls_per_second"] = benchmark::Counter(
      static_cast<double>(round_trips) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GetmemRoundTrips)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
