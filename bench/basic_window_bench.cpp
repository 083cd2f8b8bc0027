// The BASIC Compiler window opening a 10,000-line source: reading the file into the editor and
// colouring every line must stay under 0.5 s. And the window as a start opens it with the
// largest source it accepts, 64 MB in 250,000 lines, or 250,000 empty lines: it must answer
// within 5 s (the editor wraps the lines afterwards, a part at a time).
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include "basicwindows/basic_compiler_window.h"
#include "basicwindows/basic_window_context.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "largest_source.h"
#include "qt_bench_main.h"

namespace {

QByteArray ten_thousand_lines() {
  QByteArray text;
  for (int i = 0; i < 2000; ++i) {
    const QByteArray n = QByteArray::number(i);
    text += "Dim value" + n + " As Integer  ' counter " + n + "\r\n";
    text += "value" + n + " = value" + n + " + " + n + "\r\n";
    text += "If value" + n + " > 100 Then Print \"value " + n + " is large\"\r\n";
    text += "ASM: ld a," + QByteArray::number(i % 256) + "\r\n";
    text += "\tGosub routine" + n + "\r\n";
  }
  return text;
}

void BM_OpenColouredTenThousandLines(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("big.bas"));
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(ten_thousand_lines());
  file.close();
  corvanta::ProgramFolders folders;
  corvanta::SettingsStore& store = corvanta::SettingsStore::instance();
  store.save_setting_num("Basic Compiler Auto Save", 0);
  corvanta::BasicWindowContext context(store, folders);
  corvanta::BasicCompilerWindow window(context);
  window.choose_open_path = [&path](const QString&, const QString&) { return path; };
  window.Form_Load();
  QsciScintilla* sci = window.QuillmoorSci1->scintilla();
  for (auto _ : state) {
    window.menuopen->trigger();
    sci->SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
    benchmark::DoNotOptimize(sci->SendScintilla(QsciScintilla::SCI_GETENDSTYLED));
  }
  state.counters["lines"] = window.QuillmoorSci1->line_count();
  state.counters["keywords"] = window.QuillmoorSci1->keyword_count();
}
BENCHMARK(BM_OpenColouredTenThousandLines)->Unit(benchmark::kMillisecond);

void BM_StartWithTheLargestAcceptedSource(benchmark::State& state) {
  start_with_the_largest_accepted_source<corvanta::BasicCompilerWindow, corvanta::BasicWindowContext>(
      state, {"largest.bas", "' ", "Basic Compiler Auto Save", "Auto Start Bas File"});
}
BENCHMARK(BM_StartWithTheLargestAcceptedSource)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
