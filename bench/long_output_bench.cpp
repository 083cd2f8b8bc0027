// A program that writes a byte to Device 5 and to the port terminal's output port without end,
// at the Ultimate rate with Peripheral Devices shown, and with the terminal shown as well: the
// longest the program's window leaves events waiting, the time Stop takes to end the run, and
// socket calls (getinst) made from another thread every 20 ms while it runs. The goal: after 10
// minutes of it, Stop answered within 0.5 s and every socket call within 0.2 s.
//
// Ten minutes at this rate are gigabytes of text; what the windows hold of them is the newest
// OutputText::kept bytes and a quarter more, so the state they reach after 10 minutes is the one
// they reach once that bound has been passed. The run starts from that state: the device's text
// and the terminal's are first filled with twice the bound, shown a frame's worth at a time,
// and then the program runs for 10 s (figures in milliseconds of wall time, on a shared machine).
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/output_text.h"
#include "foundation/settings_store.h"
#include "mainwindow/main_window.h"
#include "peripherals/external_modules.h"
#include "peripherals/output_screen.h"
#include "peripherals/peripheral_devices_window.h"
#include "peripherals/server_socket.h"
#include "peripherals/terminal_window.h"
#include "qt_bench_main.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// IN A,(10h); OUT (0),A; OUT (FFh),A; JR back
const std::vector<uint8_t> program = {0xDB, 0x10, 0xD3, 0x00, 0xD3, 0xFF, 0x18, 0xF8};

// getinst over the socket every 20 ms until told to stop; the longest wait for an answer.
class SocketCaller {
 public:
  explicit SocketCaller(std::string path) : thread_([this, path] { call(path); }) {}
  // The call under way is answered between window events.
  ~SocketCaller() {
    stop_ = true;
    while (!done_) QApplication::processEvents();
    thread_.join();
  }
  double longest_ms() const { return longest_ms_; }
  int calls() const { return calls_; }
  bool failed() const { return failed_; }

 private:
  void call(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) failed_ = true;
    while (!stop_ && !failed_) {
      const Clock::time_point start = Clock::now();
      static constexpr char request[] = "getinst\n";
      failed_ = ::send(fd, request, sizeof request - 1, MSG_NOSIGNAL) != sizeof request - 1;
      char answer[256];
      size_t got = 0;
      while (!failed_ && (got == 0 || answer[got - 1] != '\n')) {
        const ssize_t n = ::read(fd, answer + got, sizeof answer - got);
        failed_ = n <= 0 || got + static_cast<size_t>(n) >= sizeof answer;
        if (!failed_) got += static_cast<size_t>(n);
      }
      longest_ms_ = std::max(longest_ms_.load(), ms_since(start));
      ++calls_;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::close(fd);
    done_ = true;
  }

  std::atomic<bool> stop_ = false;
  std::atomic<bool> done_ = false;
  std::atomic<bool> failed_ = false;
  std::atomic<double> longest_ms_ = 0;
  std::atomic<int> calls_ = 0;
  std::thread thread_;
};

void BM_EndlessOutputAtUltimate(benchmark::State& state) {
  const bool terminal_shown = state.range(0) == 1;
  corvanta::SettingsStore& store = corvanta::SettingsStore::instance();
  store.save_setting_num(QStringLiteral("Prompt Before IN New"), 0);
  store.save_setting(QStringLiteral("Device 1"), QStringLiteral("ON"));
  store.save_setting(QStringLiteral("Device 1 Input"), QStringLiteral("ON"));
  store.save_setting(QStringLiteral("Device 1 Port Number"), QStringLiteral("16"));
  store.save_setting(QStringLiteral("Device 5"), QStringLiteral("ON"));
  store.save_setting(QStringLiteral("Device 5 Port Number"), QStringLiteral("0"));
  corvanta::MainWindow window;
  window.show();
  QTimer closer;  // Stop's summary comes as a message box
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  closer.start(5);
  corvanta::Machine& m = window.context().machine;
  for (size_t i = 0; i < program.size(); ++i) m.memory[i] = program[i];
  corvanta::PeripheralWindows& views = window.peripheral_windows();
  views.open_window(corvanta::ToolWindow::peripheral_devices);
  m.devices.device[1].device_value = 0x41;
  corvanta::TerminalWindow* terminal = nullptr;
  if (terminal_shown) {
    views.open_window(corvanta::ToolWindow::port_terminal);
    terminal = views.terminal_window(corvanta::Terminal::port_mapped);
  }
  // The state of a long run: both texts past their bound twice, shown a frame's worth at a time.
  constexpr size_t frame_bytes = 200000;
  for (size_t shown = 0; shown < 2 * corvanta::OutputText::kept; shown += frame_bytes) {
    for (size_t i = 0; i < frame_bytes; ++i) {
      m.devices.device_output_text.push_back('A');
      if (terminal) terminal->outterm_addbyte('A');
    }
    views.devices_window()->redraw(corvanta::device_bit(corvanta::output_device));
    views.repaint_views();
  }
  QTemporaryDir runtime;
  const std::string path = runtime.filePath(QStringLiteral("server")).toStdString();
  corvanta::ServerSocket server(views.modules().api());
  if (!server.listen(path)) {
    state.SkipWithError(server.error().c_str());
    return;
  }
  double longest_turn_ms = 0, stop_ms = 0, socket_ms = 0;
  std::vector<double> turns;
  uint64_t bytes = 0;
  for (auto _ : state) {
    const uint64_t before = m.devices.device_output_text.dropped() + m.devices.device_output_text.size();
    window.run().select_rate(corvanta::rate_ultimate);
    window.run().start_run();
    {
      SocketCaller caller(path);
      const Clock::time_point start = Clock::now();
      while (ms_since(start) < 10000) {
        const Clock::time_point turn = Clock::now();
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        turns.push_back(ms_since(turn));
      }
      const Clock::time_point stop = Clock::now();
      window.run().stop_run();
      while (window.context().run.sim_running) QApplication::processEvents();
      stop_ms = std::max(stop_ms, ms_since(stop));
      while (caller.calls() == 0 && !caller.failed()) QApplication::processEvents();
      if (caller.failed()) state.SkipWithError("a socket call failed");
      socket_ms = std::max(socket_ms, caller.longest_ms());
    }
    bytes += m.devices.device_output_text.dropped() + m.devices.device_output_text.size() - before;
  }
  longest_turn_ms = turns.empty() ? 0 : *std::max_element(turns.begin(), turns.end());
  state.counters["stop_ms"] = stop_ms;
  state.counters["longest_socket_call_ms"] = socket_ms;
  state.counters["longest_event_turn_ms"] = longest_turn_ms;
  state.counters["device5_bytes/s"] = benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kIsRate);
  state.counters["device5_box_chars"] = static_cast<double>(views.devices_window()->RichTextBox1->toPlainText().size());
}
BENCHMARK(BM_EndlessOutputAtUltimate)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"terminal"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
