// The main of the benchmarks that need Qt widgets: offscreen unless QT_QPA_PLATFORM names another
// platform (xcb on a display shows what only a desktop costs, as the selection every program may
// paste), with a settings file of their own, so that no benchmark touches the user's settings.
#pragma once

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

inline int run_qt_benchmarks(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir settings;
  qputenv("CORVANTA_SETTINGS_FILE", settings.filePath(QStringLiteral("settings.ini")).toUtf8());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
