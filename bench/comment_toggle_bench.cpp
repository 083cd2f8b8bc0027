// Comment/Uncomment over a whole source of 60 MB in 240,000 lines, in an editor with a bookmark
// and a breakpoint, as Edit, Comment/Uncomment runs it in the source windows, and the Undo that
// takes it back. The goal: each well within 10 s. Then the same in each of the four source
// windows, after Ctrl+A, as a user gives the command, with the work that follows it (the BASIC
// editors wrap their lines), on 600 KB and on 60 MB. The goal there: an answer within 5 s, done
// within 10 s and the window idle after, for the command and for its Undo. And Ctrl+A alone, as the
// key comes to the editor, in each of the four windows: the goal there an answer within 1 s. Run
// on a display (QT_QPA_PLATFORM=xcb) to count the selection that other programs may paste.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QByteArray>
#include <QKeyEvent>
#include <QString>

#include "asmwindows/source_edit_commands.h"
#include "foundation/editor/editor_control.h"
#include "qt_bench_main.h"
#include "source_window_bed.h"

namespace corvanta {
namespace {

constexpr int kLines = 240'000;
constexpr qsizetype kLineBytes = 60'000'000 / kLines;

// Instructions with a comment after them, each line kLineBytes long with its CR LF.
QString source_of_60_mb() {
  QByteArray line = " ld a,(ix+5) ;";
  line += QByteArray(kLineBytes - line.size() - 2, '-') + "\r\n";
  QByteArray text;
  text.reserve(line.size() * kLines);
  for (int i = 0; i < kLines; ++i) text += line;
  return QString::fromLatin1(text);
}

void prepare(EditorControl& editor, const QString& text) {
  editor.load_text(text, TextFileFormat{});
  editor.toggle_bookmark(3);
  editor.toggle_breakpoint(kLines / 2);
  editor.set_selection(1, 0, kLines, 0);
}

void BM_CommentWholeSource(benchmark::State& state) {
  const QString text = source_of_60_mb();
  EditorControl editor;
  for (auto _ : state) {
    state.PauseTiming();
    prepare(editor, text);
    state.ResumeTiming();
    comment_selected_lines(editor, u';');
  }
  if (editor.line_text(2).left(2) != " ;" || editor.bookmark_list() != std::vector<int>{3})
    state.SkipWithError("the lines were not commented, or the bookmark moved");
  state.counters["lines"] = kLines;
}
BENCHMARK(BM_CommentWholeSource)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UndoCommentWholeSource(benchmark::State& state) {
  const QString text = source_of_60_mb();
  EditorControl editor;
  for (auto _ : state) {
    state.PauseTiming();
    prepare(editor, text);
    comment_selected_lines(editor, u';');
    state.ResumeTiming();
    editor.undo();
  }
  if (editor.line_text(2).left(2) != " l" || editor.breakpoint_list() != std::vector<int>{kLines / 2})
    state.SkipWithError("Undo did not bring the lines and the breakpoint back");
  state.counters["lines"] = kLines;
}
BENCHMARK(BM_UndoCommentWholeSource)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CommentInWindow(benchmark::State& state) {
  const SourceWindowBed bed(state);
  QAction& comment = bed.command(QStringLiteral("Co&mment/Uncomment"));
  for (auto _ : state) {
    bed.editor->scintilla()->selectAll();
    bed.command_and_undo(state, [&comment] { comment.trigger(); });
  }
  if (bed.editor->line_text(2) !=
      QString::fromLatin1(source_of(bed.kind, static_cast<int>(state.range(1))).sliced(250, 248)))
    state.SkipWithError("Undo did not bring the lines back");
}
BENCHMARK(BM_CommentInWindow)->Apply(in_each_window);

void BM_SelectAllInWindow(benchmark::State& state) {
  const SourceWindowBed bed(state);
  QWidget* keys = bed.editor->scintilla();
  for (auto _ : state) {
    bed.editor->set_caret(1, 0);
    bed.settle();
    SourceWindowBed::report(state, "", SourceWindowBed::follow([keys] {
                              QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
                              QApplication::sendEvent(keys, &press);
                              QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier,
                                                QStringLiteral("a"));
                              QApplication::sendEvent(keys, &release);
                            }));
  }
  QsciScintilla* sci = bed.editor->scintilla();
  if (sci->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART) != 0 ||
      sci->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND) != sci->SendScintilla(QsciScintilla::SCI_GETLENGTH))
    state.SkipWithError("Ctrl+A did not select the text");
}
BENCHMARK(BM_SelectAllInWindow)->Apply(in_each_window);

}  // namespace
}  // namespace corvanta

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
