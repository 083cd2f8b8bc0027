// Typing into a line near the 64 KB a line may hold, in each of the four source editors (the
// assembler window, the BASIC Compiler window, the Quick Assembler and Quick Basic Editors): a
// key as the window gets it, its handlers, the colouring and the redraw of what it changed. The
// goal: under 5 ms a key, so that typing at any speed keeps up (on a short line it is 1-2 ms).
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include "foundation/editor/editor_control.h"
#include "foundation/editor/line_length_bound.h"
#include "qt_bench_main.h"
#include "source_window_bed.h"

namespace corvanta {
namespace {

// A short line, then one of statements near the bound (the caret goes into it), then another.
// Each statement names its own label or variable, so that no two pieces of the line are alike.
QByteArray source_with_a_long_line(SourceWindow window, qsizetype length) {
  const bool assembler = shows_assembly(window);
  QByteArray line;
  for (int n = 0; line.size() < length; ++n) {
    const QByteArray number = QByteArray::number(n);
    line += assembler ? " ld a,(ix+" + number + ") ; load item " + number + " of the table "
                      : "x" + number + " = y" + number + " + 1 : Print x" + number + " : ";
  }
  return (assembler ? " nop\r\n" : "Dim x As Integer\r\n") + line + "\r\n" + (assembler ? " ret\r\n" : "End\r\n");
}

// Counts the paints of the editor's text, so that a key is known to have been drawn.
struct PaintCount : QObject {
  explicit PaintCount(QObject* watched) : QObject(watched) { watched->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
  int count = 0;
};

// The window with the file, the caret in the middle of the long line, and its paints counted.
struct EditorBed {
  SourceWindowBed bed;
  EditorControl* editor;
  PaintCount* paint_count = nullptr;

  EditorBed(SourceWindow kind, qsizetype length)
      : bed(kind, source_with_a_long_line(kind, length)), editor(bed.editor) {
    editor->set_caret(2, static_cast<int>(editor->line_text(2).size() / 2));
    drawn();
    paint_count = new PaintCount(editor->scintilla()->viewport());
  }

  // What the key changed drawn, once, as the window system asks for it.
  void drawn() const {
    editor->scintilla()->viewport()->update();
    QApplication::processEvents();
  }

  int paints() const { return paint_count->count; }

  void type(QChar c) const {
    QWidget* target = editor->scintilla();
    QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    drawn();
  }
};

// Words and blanks, as a user types them: the end of every word is where the windows look at it.
// The line near the bound, and one of 1 KB beside it.
void BM_TypeIntoALongLine(benchmark::State& state) {
  const auto kind = static_cast<SourceWindow>(state.range(0));
  const qsizetype length = state.range(1);
  state.SetLabel(kSourceWindowNames[state.range(0)]);
  const EditorBed bed(kind, length);
  const QString typed = QStringLiteral("add a,b ");
  int64_t keys = 0;
  QElapsedTimer typing;
  typing.start();
  for (auto _ : state) {
    for (const QChar c : typed) bed.type(c);
    keys += typed.size();
  }
  state.counters["ms_per_key"] = static_cast<double>(typing.elapsed()) / static_cast<double>(keys);
  if (bed.editor->line_text(2).size() < length) state.SkipWithError("the keys did not reach the line");
  if (bed.paints() < keys) state.SkipWithError("a key was not drawn");
}
BENCHMARK(BM_TypeIntoALongLine)
    ->ArgsProduct({{0, 1, 2, 3}, {static_cast<int64_t>(line_length_limit) - 1024, 1024}})
    ->ArgNames({"editor", "line"})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace corvanta

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
