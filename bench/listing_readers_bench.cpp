// A listing at a listing's own bounds (2,616,389 lines, 420 MB) through the windows that read it,
// as a user meets it: the assembler window opening prog.asm with prog.lst beside it, which loads
// the listing into its pane and rebuilds the code-tracking maps from it (each alone, and both);
// the Breakpoints Manager opened after Load Program of prog.obj; and the two at once. The goal:
// the first answer within 5 s, done within 10 s, the process under 1 GB. Each row starts in a new
// process (--benchmark_filter one row) for a true peak; first_answer_ms is the time to the window
// answering, peak_MB the process's resident peak from before the command, resident_MB after it.
// The pane shows its first page with that first answer and takes the rest a block at a time while
// the window answers: whole_ms is the time until it holds the whole listing, longest_turn_ms the
// longest the window was held meanwhile.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "asmwindows/asm_window_context.h"
#include "asmwindows/assembler_window.h"
#include "debugging/breakpoints_manager.h"
#include "foundation/editor/editor_control.h"
#include "foundation/input_file.h"
#include "foundation/settings_store.h"
#include "listing_at_the_bounds.h"
#include "mainwindow/debug_windows_link.h"
#include "mainwindow/main_window.h"
#include "process_memory.h"
#include "qt_bench_main.h"

namespace corvanta {
namespace {

enum class Reader : int64_t { pane, tracking, pane_and_tracking, breakpoints_manager, all };
const char* const kReaderNames[] = {"listing pane", "code tracking", "listing pane and code tracking",
                                    "Breakpoints Manager after Load Program", "all three at once"};

// prog.asm, prog.obj and prog.lst at the listing's bounds, in a folder below the one the benchmark
// runs in: /tmp may hold its files in memory.
struct ListingFolder {
  QTemporaryDir folder{QDir::currentPath() + QStringLiteral("/listing_readers_bench_XXXXXX")};
  QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }

  ListingFolder() {
    write("prog.asm", " nop\r\n");
    write("prog.obj", QByteArray(1, '\0'));
    const std::string listing = listing_at_the_bounds(listing_line_limit, listing_file_limit);
    write("prog.lst", QByteArray::fromRawData(listing.data(), static_cast<qsizetype>(listing.size())));
  }
  void write(const char* name, const QByteArray& bytes) const {
    QFile file(path(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
  }
};

// Runs the command, then lets the window answer; the time to that answer.
template <typename Command>
double first_answer_ms(Command command) {
  QElapsedTimer timer;
  timer.start();
  command();
  QApplication::processEvents();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

struct PaneLoad {
  double whole_ms = 0;
  double longest_turn_ms = 0;
};

// Lets the window go on until its pane holds the whole listing.
PaneLoad pane_load_after_answer(const EditorControl& pane) {
  PaneLoad load;
  QElapsedTimer whole;
  whole.start();
  while (pane.loading()) {
    QElapsedTimer turn;
    turn.start();
    QApplication::processEvents(QEventLoop::AllEvents);
    load.longest_turn_ms = std::max(load.longest_turn_ms, static_cast<double>(turn.nsecsElapsed()) / 1e6);
  }
  load.whole_ms = static_cast<double>(whole.nsecsElapsed()) / 1e6;
  return load;
}

void BM_ListingAtItsBoundsThroughItsReaders(benchmark::State& state) {
  const auto reader = static_cast<Reader>(state.range(0));
  state.SetLabel(kReaderNames[state.range(0)]);
  const ListingFolder files;
  SettingsStore& store = SettingsStore::instance();
  store.save_setting_num("Assembler Auto Save", 0);
  store.save_setting_num("Assembler Code Tracking", reader != Reader::pane ? 1 : 0);
  store.save_setting_num("Assembler Auto Load LST File", reader != Reader::tracking ? 1 : 0);
  store.save_setting("Last Path", files.folder.path() + '/');
  ProgramFolders folders;
  AsmWindowContext context(store, folders);
  std::unique_ptr<MainWindow> main_window;
  std::unique_ptr<AssemblerWindow> window;
  const bool assembler_window = reader != Reader::breakpoints_manager;
  const bool manager = reader == Reader::breakpoints_manager || reader == Reader::all;
  if (manager) {
    main_window = std::make_unique<MainWindow>();
    main_window->show();
    // The program settles first: its start loads in steps on a timer of its own.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 100);
  }
  double answer = 0;
  PaneLoad pane;
  for (auto _ : state) {
    reset_peak_resident();
    if (assembler_window) {
      store.save_setting("Auto Start Asm File", files.path("prog.asm"));
      answer += first_answer_ms([&] {
        window = std::make_unique<AssemblerWindow>(context);
        window->Form_Load();
        window->show();
      });
      const double first_answer = answer;
      pane = pane_load_after_answer(*window->QuillmoorSci2);
      pane.whole_ms += first_answer;
      if (reader != Reader::tracking && window->QuillmoorSci2->line_count() < static_cast<int>(listing_line_limit))
        state.SkipWithError("the listing pane does not hold the listing");
    }
    if (manager) {
      answer += first_answer_ms([&] {
        main_window->load_program_file(QStringLiteral("prog.obj"));
        main_window->debug_link().menubreak_Click();
      });
    }
  }
  state.counters["first_answer_ms"] = answer;
  if (reader != Reader::tracking && reader != Reader::breakpoints_manager) {
    state.counters["whole_ms"] = pane.whole_ms;
    state.counters["longest_turn_ms"] = pane.longest_turn_ms;
  }
  state.counters["peak_MB"] = peak_resident_mb();
  state.counters["resident_MB"] = present_resident_mb();
}
BENCHMARK(BM_ListingAtItsBoundsThroughItsReaders)
    ->DenseRange(0, 4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace corvanta

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
