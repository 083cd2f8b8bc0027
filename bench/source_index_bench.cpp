// The Source Explorer's index of a generated program (declarations, routines, labels) with two
// included files, and its largest list sorted by name: under 20 ms for 10,000 lines, linear.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "basicwindows/source_index.h"

namespace {

// Lines in groups of ten: a procedure with parameters and locals, a constant, a symbol and
// statements in the main part; the included files hold labelled subroutines and functions.
QString program_lines(int lines, const QString& tag) {
  QString text;
  for (int i = 0; i * 10 < lines; ++i) {
    const QString n = tag + QString::number((i * 7919) % 100003);
    text += "Proc set" + n + "(ByVal a" + n + " As Byte, ByRef b" + n + " As Word)\r\n";
    text += "  Dim x" + n + ", y" + n + " As Integer\r\n";
    text += "  Dim s" + n + "[20] As String\r\n";
    text += "  x" + n + " = a" + n + " + 1\r\n";
    text += "End Proc\r\n";
    text += "Const K" + n + " = " + QString::number(i) + "\r\n";
    text += "Symbol LED" + n + " = PORTB.0\r\n";
    text += "lab" + n + ":\r\n";
    text += "  Print x" + n + "\r\n";
    text += "Return\r\n";
  }
  return text;
}

void BM_IndexAndShowLargestListByName(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  QTemporaryDir folder;
  for (const char* name : {"one.bas", "two.bas"}) {
    QFile file(folder.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(program_lines(lines / 10, name).toUtf8());
  }
  const QString program =
      "Include \"one.bas\"\r\nInclude \"two.bas\"\r\nEnd\r\n" + program_lines(lines - lines / 5, "m");
  const corvanta::IncludeReader reader = corvanta::include_file_reader(folder.path() + "/");
  qsizetype shown = 0;
  for (auto _ : state) {
    const corvanta::SourceExplorerIndex index = corvanta::build_source_explorer(program, reader);
    const QStringList display = corvanta::explorer_display(index.explorer_variables, true);
    shown = display.size();
    benchmark::DoNotOptimize(display.constData());
  }
  state.counters["entries"] = static_cast<double>(shown);
  state.SetComplexityN(lines);
}
BENCHMARK(BM_IndexAndShowLargestListByName)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace
