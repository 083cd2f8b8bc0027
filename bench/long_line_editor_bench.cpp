// An editor showing one long line, as a source window shows a source at the bound on a line's
// length (64 KB), and past it. The goal at the bound: shown in well under the 5 s a start with
// the source remembered may take, scrolling, Find and typing under 0.5 s, and the idle window
// under 2 % of a core (the caret's blink redraws the line it stands in).
#include <sys/resource.h>

#include <Qsci/qsciscintilla.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>
#include <QTimer>

#include "foundation/editor/editor_control.h"
#include "foundation/editor/line_length_bound.h"
#include "qt_bench_main.h"

namespace corvanta {
namespace {

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One comment line of `bytes` between two short lines, the caret on it.
QString text_with_one_line(qsizetype bytes) { return "nop\r\n;" + QString(bytes - 1, u'x') + " end\r\nret\r\n"; }

void show_and_draw(EditorControl& editor) {
  editor.scintilla()->viewport()->repaint();
  QCoreApplication::processEvents();
}

void BM_ShowOneLongLine(benchmark::State& state) {
  const QString text = text_with_one_line(state.range(0));
  for (auto _ : state) {
    EditorControl editor;
    editor.resize(800, 600);
    editor.load_text(text, TextFileFormat{});
    editor.set_caret(2, 0);
    editor.show();
    show_and_draw(editor);
  }
}

// The three at once, each drawn: a page down and back, a Find of the line's last word, a letter
// typed at the line's end.
void BM_ScrollFindTypeInOneLongLine(benchmark::State& state) {
  EditorControl editor;
  editor.resize(800, 600);
  editor.load_text(text_with_one_line(state.range(0)), TextFileFormat{});
  editor.set_caret(1, 0);
  editor.show();
  show_and_draw(editor);
  for (auto _ : state) {
    editor.scroll_down();
    show_and_draw(editor);
    editor.scroll_up();
    show_and_draw(editor);
    editor.set_caret(1, 0);
    editor.find_next("end");
    show_and_draw(editor);
    editor.insert_text("y");
    show_and_draw(editor);
  }
}

// The window left alone for two seconds with the caret in the line: the share of a core it takes.
void BM_IdleWithOneLongLine(benchmark::State& state) {
  EditorControl editor;
  editor.resize(800, 600);
  editor.load_text(text_with_one_line(state.range(0)), TextFileFormat{});
  editor.show();
  editor.setFocus();
  editor.set_caret(2, 10);
  show_and_draw(editor);
  double share = 0;
  for (auto _ : state) {
    const double cpu = cpu_seconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop idle;
    QTimer::singleShot(2000, &idle, &QEventLoop::quit);
    idle.exec();
    share = (cpu_seconds() - cpu) / (static_cast<double>(wall.elapsed()) / 1000);
  }
  state.counters["cpu_percent"] = share * 100;
}

// The bound on a line's length, and longer lines, to show how the times grow past it.
constexpr int64_t kLengths[] = {static_cast<int64_t>(line_length_limit), 256 << 10, 1 << 20, 4 << 20};

void lengths(benchmark::internal::Benchmark* b) {
  for (const int64_t length : kLengths) b->Arg(length);
}

BENCHMARK(BM_ShowOneLongLine)->Apply(lengths)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScrollFindTypeInOneLongLine)->Apply(lengths)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IdleWithOneLongLine)->Apply(lengths)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace corvanta

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
