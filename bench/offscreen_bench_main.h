// The main() of a benchmark that drives windows: offscreen, with settings in a temporary file
// so that no run touches the user's own.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

inline int run_offscreen_benchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir settings;
  qputenv("CORVANTA_SETTINGS_FILE", settings.filePath(QStringLiteral("settings.ini")).toUtf8());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
