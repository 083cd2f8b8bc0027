// The commands that take a whole large source at once, each against the goal of an answer within
// 10 s: File Open of a 60 MB assembly source (240,000 lines) into an editor, Format Code of it,
// and Print to PDF of a 250,000-line BASIC source. Each row reports its lines and the process's
// resident peak (peak_MB, from before the command). Then in each of the four source windows, on
// 600 KB and on 60 MB, as a user gives them: File, Open, Replace All of a word on every line,
// and Format Code (assembly) or Auto Format Text (BASIC), each with its Undo, and the work that
// follows each: the BASIC editors wrap their lines. The goal there: an answer within 5 s, done
// within 10 s and the window idle after.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "asmwindows/find_panel.h"
#include "asmwindows/source_edit_commands.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "process_memory.h"
#include "qt_bench_main.h"
#include "services/pdf_file_print.h"
#include "source_window_bed.h"

namespace corvanta {
namespace {

constexpr int kBasicLines = 250'000;

QString basic_source() {
  QString text;
  text.reserve(kBasicLines * 40);
  for (int i = 1; i <= kBasicLines; ++i)
    text += QString::number(i * 10) + QStringLiteral(" PRINT \"LINE\"; A$, B(I) ' count it\r\n");
  return text;
}

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
}

void BM_OpenLargeSource(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("large.asm"));
  write(path, source_of(SourceWindow::assembler, kLinesOf60Mb));
  for (auto _ : state) {
    reset_peak_resident();
    EditorControl editor;
    if (!editor.load_file(path)) state.SkipWithError("the source was refused");
    state.counters["lines"] = editor.line_count();
    state.PauseTiming();
    state.counters["peak_MB"] = peak_resident_mb();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenLargeSource)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FormatCodeOfALargeSource(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("large.asm"));
  write(path, source_of(SourceWindow::assembler, kLinesOf60Mb));
  EditorControl editor;
  if (!editor.load_file(path)) state.SkipWithError("the source was refused");
  for (auto _ : state) {
    reset_peak_resident();
    format_editor_code(editor, SettingsStore::instance());
    state.PauseTiming();
    state.counters["peak_MB"] = peak_resident_mb();
    state.ResumeTiming();
  }
  state.counters["lines"] = editor.line_count();
}
BENCHMARK(BM_FormatCodeOfALargeSource)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintALargeSourceToPdf(benchmark::State& state) {
  QTemporaryDir folder;
  const QString text = basic_source();
  const QFont font(QStringLiteral("DejaVu Sans Mono"), 9);
  PrintRunSettings all_pages;
  for (auto _ : state) {
    reset_peak_resident();
    const PrintResult printed = print_pdf_file(folder.filePath(QStringLiteral("large.pdf")), font, 1, all_pages,
                                               QStringLiteral("large.bas"), text);
    if (printed.outcome != PrintOutcome::printed) state.SkipWithError("the print failed");
    state.PauseTiming();
    state.counters["peak_MB"] = peak_resident_mb();
    state.ResumeTiming();
  }
  state.counters["lines"] = kBasicLines;
}
BENCHMARK(BM_PrintALargeSourceToPdf)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenInWindow(benchmark::State& state) {
  const SourceWindowBed bed(state, SourceWindowBed::Opening::by_command);
  QAction& open = bed.command(QStringLiteral("&Open"));
  for (auto _ : state) {
    reset_peak_resident();
    SourceWindowBed::report(state, "", SourceWindowBed::follow([&open] { open.trigger(); }));
    state.counters["peak_MB"] = peak_resident_mb();
  }
  state.counters["lines"] = bed.editor->line_count();
  if (bed.editor->line_count() < state.range(1)) state.SkipWithError("the source did not open");
}
BENCHMARK(BM_OpenInWindow)->Apply(in_each_window);

// A word of every BASIC line, a label of two assembly lines in three.
void BM_ReplaceAllInWindow(benchmark::State& state) {
  const SourceWindowBed bed(state);
  QAction& show_panel = bed.command(QStringLiteral("R&eplace All"));
  auto* panel = bed.window->findChild<FindPanel*>();
  const QString word = shows_assembly(bed.kind) ? QStringLiteral("label") : QStringLiteral("Print");
  for (auto _ : state) {
    show_panel.trigger();
    panel->findtext1->setText(word);
    panel->findtext2->setText(word + "X");
    bed.command_and_undo(state, [panel] { panel->findcmd3->click(); });
  }
  if (bed.editor->line_text(1).contains(word + "X", Qt::CaseInsensitive) ||
      !bed.editor->line_text(1).contains(word, Qt::CaseInsensitive))
    state.SkipWithError("Undo did not bring the words back");
}
BENCHMARK(BM_ReplaceAllInWindow)->Apply(in_each_window);

void BM_FormatInWindow(benchmark::State& state) {
  const SourceWindowBed bed(state);
  const QString before = bed.editor->line_text(1);
  QAction& format =
      bed.command(shows_assembly(bed.kind) ? QStringLiteral("Format Code") : QStringLiteral("Auto Format Text"));
  for (auto _ : state) bed.command_and_undo(state, [&format] { format.trigger(); });
  if (bed.editor->line_text(1) != before) state.SkipWithError("Undo did not bring the lines back");
}
BENCHMARK(BM_FormatInWindow)->Apply(in_each_window);

}  // namespace
}  // namespace corvanta

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
