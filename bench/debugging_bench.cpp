// The Simulation Log Viewer's limits: a 450,000-row .log file must open in under 0.5 s, and a
// redraw must cost the same for any number of rows.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>

#include "debugging/log_file.h"
#include "debugging/simulation_log_viewer.h"
#include "qt_bench_main.h"

namespace {

std::string numbered_row(int32_t n) {
  std::string row = std::to_string(n);
  row.resize(corvanta::log_row_length, ' ');
  return row;
}

void BM_OpenLogFile(benchmark::State& state) {
  QTemporaryDir folder;
  const std::string path = folder.filePath(QStringLiteral("full.log")).toStdString();
  {
    std::ofstream file(path, std::ios::binary);
    for (int32_t n = 0; n < corvanta::log_row_limit; ++n) file << numbered_row(n) << "\r\n";
  }
  // The viewer keeps its buffer from one file or run to the next, as this store does.
  corvanta::LogRowStore rows;
  rows.reserve(corvanta::log_row_limit);
  for (auto _ : state) {
    rows.clear();
    if (corvanta::read_log_file(path, rows, true) != corvanta::LogFileRead::loaded) state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(rows.log_row_count());
  }
}
BENCHMARK(BM_OpenLogFile)->Unit(benchmark::kMillisecond);

void BM_LogViewerRedraw(benchmark::State& state) {
  corvanta::LogViewerState viewer_state;
  QString last_path = QDir::tempPath();
  corvanta::SimulationLogViewer viewer(viewer_state, last_path);
  viewer.Form_Load();
  for (int32_t n = 0; n < state.range(0); ++n) viewer.logadd(numbered_row(n));
  viewer.Check2->setChecked(true);
  for (auto _ : state) benchmark::DoNotOptimize(viewer.linija->grab());
}
BENCHMARK(BM_LogViewerRedraw)->Arg(100)->Arg(450000)->ArgNames({"rows"})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
