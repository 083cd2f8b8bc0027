// Typing into a line near the 64 KB a line may hold, in each of the four source editors (the
// assembler window, the BASIC Compiler window, the Quick Assembler and Quick Basic Editors): a
// key as the window gets it, its handlers, the colouring and the redraw of what it changed. The
// goal: under 5 ms a key, so that typing at any speed keeps up (on a short line it is 1-2 ms).
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <memory>

#include "asmwindows/asm_window_context.h"
#include "asmwindows/assembler_window.h"
#include "asmwindows/quick_assembler_editor.h"
#include "basicwindows/basic_compiler_window.h"
#include "basicwindows/basic_window_context.h"
#include "basicwindows/quick_basic_editor.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/line_length_bound.h"
#include "foundation/settings_store.h"
#include "qt_bench_main.h"

namespace corvanta {
namespace {

enum class Editor : int64_t { assembler, basic, quick_assembler, quick_basic };
const char* const kEditorNames[] = {"Assembler window", "BASIC Compiler window", "Quick Assembler Editor",
                                    "Quick Basic Editor"};

// A short line, then one of statements near the bound (the caret goes into it), then another.
// Each statement names its own label or variable, so that no two pieces of the line are alike.
QByteArray source_with_a_long_line(Editor editor, qsizetype length) {
  const bool assembler = editor == Editor::assembler || editor == Editor::quick_assembler;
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

// The windows as the program makes them, each with its editor; one shows the file.
struct EditorBed {
  QTemporaryDir folder;
  ProgramFolders folders;
  SettingsStore& store = SettingsStore::instance();
  std::unique_ptr<AsmWindowContext> asm_context;
  std::unique_ptr<BasicWindowContext> basic_context;
  std::unique_ptr<QWidget> window;
  EditorControl* editor = nullptr;
  PaintCount* paint_count = nullptr;

  EditorBed(Editor kind, qsizetype length) {
    const bool assembler = kind == Editor::assembler || kind == Editor::quick_assembler;
    const QString path = folder.filePath(assembler ? QStringLiteral("long.asm") : QStringLiteral("long.bas"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(source_with_a_long_line(kind, length));
    file.close();
    store.save_setting_num("Assembler Auto Save", 0);
    store.save_setting_num("Basic Compiler Auto Save", 0);
    store.save_setting("Auto Start Asm File", kind == Editor::assembler ? path : QString());
    store.save_setting("Auto Start Bas File", kind == Editor::basic ? path : QString());
    if (assembler) asm_context = std::make_unique<AsmWindowContext>(store, folders);
    else basic_context = std::make_unique<BasicWindowContext>(store, folders);
    switch (kind) {
      case Editor::assembler: {
        auto* shown = new AssemblerWindow(*asm_context);
        shown->Form_Load();
        editor = shown->QuillmoorSci1;
        window.reset(shown);
        break;
      }
      case Editor::basic: {
        auto* shown = new BasicCompilerWindow(*basic_context);
        shown->Form_Load();
        editor = shown->QuillmoorSci1;
        window.reset(shown);
        break;
      }
      case Editor::quick_assembler:
      case Editor::quick_basic: {
        QuickEditor* shown = kind == Editor::quick_assembler
                                 ? static_cast<QuickEditor*>(new QuickAssemblerEditor(*asm_context, [] { return 1; }))
                                 : new QuickBasicEditor(*basic_context);
        shown->Form_Load();
        shown->prikazifajl(path, 0, 0);
        editor = shown->QuillmoorSci1;
        window.reset(shown);
        break;
      }
    }
    window->resize(1000, 700);
    window->show();
    QApplication::setActiveWindow(window.get());
    editor->setFocus();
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
  const auto kind = static_cast<Editor>(state.range(0));
  const qsizetype length = state.range(1);
  state.SetLabel(kEditorNames[state.range(0)]);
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
