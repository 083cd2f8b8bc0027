// The four source editing windows as the program makes them (the assembler window, the BASIC
// Compiler window, the Quick Assembler and Quick Basic Editors), one with a file, shown and active,
// for the benchmarks that work in them as a user does: menu commands by caption, each timed to its
// answer, then the window's thread followed until it is quiet again, and its share of a core after.
#pragma once

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "asmwindows/asm_window_context.h"
#include "asmwindows/assembler_window.h"
#include "asmwindows/quick_assembler_editor.h"
#include "basicwindows/basic_compiler_window.h"
#include "basicwindows/basic_window_context.h"
#include "basicwindows/quick_basic_editor.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "foundation/tests/thread_clock.h"

namespace corvanta {

enum class SourceWindow : int64_t { assembler, basic, quick_assembler, quick_basic };
inline const char* const kSourceWindowNames[] = {"Assembler window", "BASIC Compiler window", "Quick Assembler Editor",
                                                 "Quick Basic Editor"};

inline bool shows_assembly(SourceWindow window) {
  return window == SourceWindow::assembler || window == SourceWindow::quick_assembler;
}

// Lines of 250 bytes with their CR LF: 240,000 of them are 60 MB, 2,400 a source ten times the
// usual size. BASIC: a statement whose keyword Auto Format Text spells anew, with a string of its
// own and a comment, the lines the editors were seen to wrap; assembly: the shapes Format Code
// rewrites (labels, blank runs, arguments with and without blanks after commas, quoted text and
// comments).
inline constexpr int kLinesOf60Mb = 240'000;
// A window benchmark's rows: each of the four windows at 600 KB and at 60 MB, one timed run each.
inline void in_each_window(benchmark::internal::Benchmark* rows) {
  rows->ArgsProduct({{0, 1, 2, 3}, {2'400, kLinesOf60Mb}})
      ->ArgNames({"window", "lines"})
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->UseRealTime();
}

inline QByteArray source_of(SourceWindow kind, int lines) {
  QByteArray text;
  text.reserve(lines * 250);
  const QByteArray comment(180, '-');
  for (int i = 0; i < lines; ++i) {
    const QByteArray number = QByteArray::number(i).rightJustified(6, '0');
    QByteArray line;
    if (!shows_assembly(kind)) {
      line = "print \"line " + number + "\" ' ";
      line = line.leftJustified(248, 'x');
    } else {
      switch (i % 3) {
        case 0: line = "label" + number + "   ld   a,(ix+5)\t\t; " + comment; break;
        case 1: line = "\t  db \"a;  b,c\" ,  1,2   ;   " + comment; break;
        default: line = "        jp  nz,label" + number + " ;" + comment; break;
      }
      line = line.leftJustified(248, '-', true);
    }
    text += line + "\r\n";
  }
  return text;
}

struct SourceWindowBed {
  // The file shown once the window is open, or left for File, Open.
  enum class Opening { with_window, by_command };

  SourceWindow kind;
  QTemporaryDir folder;
  QString path;
  ProgramFolders folders;
  SettingsStore& store = SettingsStore::instance();
  std::unique_ptr<AsmWindowContext> asm_context;
  std::unique_ptr<BasicWindowContext> basic_context;
  std::unique_ptr<QWidget> window;
  EditorControl* editor = nullptr;

  SourceWindowBed(SourceWindow which, const QByteArray& source, Opening opening = Opening::with_window) : kind(which) {
    const bool assembly = shows_assembly(kind);
    path = folder.filePath(assembly ? QStringLiteral("source.asm") : QStringLiteral("source.bas"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(source);
    file.close();
    const QString shown = opening == Opening::with_window ? path : QString();
    store.save_setting_num("Assembler Auto Save", 0);
    store.save_setting_num("Basic Compiler Auto Save", 0);
    store.save_setting("Auto Start Asm File", kind == SourceWindow::assembler ? shown : QString());
    store.save_setting("Auto Start Bas File", kind == SourceWindow::basic ? shown : QString());
    if (assembly) asm_context = std::make_unique<AsmWindowContext>(store, folders);
    else basic_context = std::make_unique<BasicWindowContext>(store, folders);
    // Messages go unshown, questions count as No: a count after Replace All would wait for its OK.
    dialogs().dialog_busy = 1;
    const auto chosen = [this](const QString&, const QString&) { return path; };
    if (kind == SourceWindow::assembler || kind == SourceWindow::basic) {
      SourceEditorWindow* opened = nullptr;
      if (kind == SourceWindow::assembler) {
        auto* assembler = new AssemblerWindow(*asm_context);
        assembler->Form_Load();
        opened = assembler;
      } else {
        auto* basic = new BasicCompilerWindow(*basic_context);
        basic->Form_Load();
        opened = basic;
      }
      opened->choose_open_path = chosen;
      editor = opened->QuillmoorSci1;
      window.reset(opened);
    } else {
      QuickEditor* opened = kind == SourceWindow::quick_assembler
                                ? static_cast<QuickEditor*>(new QuickAssemblerEditor(*asm_context, [] { return 1; }))
                                : new QuickBasicEditor(*basic_context);
      opened->Form_Load();
      if (opening == Opening::with_window) opened->prikazifajl(path, 0, 0);
      opened->choose_open_path = chosen;
      editor = opened->QuillmoorSci1;
      window.reset(opened);
    }
    window->resize(1000, 700);
    window->show();
    QApplication::setActiveWindow(window.get());
    take_focus();
  }

  // A window benchmark's row (in_each_window): its window, named in the row's label, with a source
  // of the row's lines, settled.
  explicit SourceWindowBed(benchmark::State& row, Opening opening = Opening::with_window)
      : SourceWindowBed(static_cast<SourceWindow>(row.range(0)),
                        source_of(static_cast<SourceWindow>(row.range(0)), static_cast<int>(row.range(1))), opening) {
    row.SetLabel(kSourceWindowNames[row.range(0)]);
    settle();
  }

  // The editor with the keyboard focus, which Edit, Undo asks for: on a desktop it comes a moment
  // after the window is shown.
  void take_focus() const {
    editor->setFocus();
    QElapsedTimer waited;
    waited.start();
    do {
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    } while (!editor->has_focus() && waited.elapsed() < 5000);
  }

  DialogContext& dialogs() const { return asm_context ? asm_context->dialogs : basic_context->dialogs; }

  // The window's menu item of that caption.
  QAction& command(const QString& caption) const {
    for (QAction* action : window->findChildren<QAction*>())
      if (action->text() == caption) return *action;
    throw std::runtime_error("no menu item " + caption.toStdString());
  }

  // A piece of work as the window's thread does it: to the moment the command returns, and on
  // through the events that follow (work the editor leaves for the moments the window waits), a
  // quarter second at a time, until a quarter passes in which the thread ran for less than a tenth
  // of it. The times leave out what the thread waited for a processor: a busy machine does not
  // count.
  struct Figures {
    double answer_s = 0;    // the command's own time
    double done_s = 0;      // to the start of the first quiet quarter
    double cpu_s = 0;       // the thread's processor time over done_s
    double idle_share = 0;  // of a core, over the two seconds after that
  };
  static Figures follow(const std::function<void()>& command) {
    using std::chrono::duration;
    const auto run_for = [](std::chrono::milliseconds span) {
      QEventLoop loop;
      QTimer::singleShot(span, &loop, &QEventLoop::quit);
      loop.exec();
    };
    const ThreadClock clock = ThreadClock::of_this_thread();
    const auto ran_before = clock.ran();
    Figures figures;
    command();
    figures.answer_s = duration<double>(clock.elapsed()).count();
    constexpr std::chrono::milliseconds kQuarter(250);
    // A quarter in which the thread mostly waited for a processor tells nothing: the clock leaves
    // that wait out, and the quarter counts only when most of it is left.
    for (;;) {
      const auto ran = clock.ran();
      const auto began = clock.elapsed();
      run_for(kQuarter);
      const auto span = clock.elapsed() - began;
      if ((span * 5 > kQuarter * 4 && (clock.ran() - ran) * 10 < span) || began > std::chrono::minutes(5)) {
        figures.done_s = duration<double>(began).count();
        figures.cpu_s = duration<double>(ran - ran_before).count();
        break;
      }
    }
    const auto ran = clock.ran();
    const auto began = clock.elapsed();
    run_for(std::chrono::seconds(2));
    figures.idle_share = duration<double>(clock.ran() - ran) / duration<double>(clock.elapsed() - began);
    return figures;
  }

  // The figures as counters, their names begun with `prefix`.
  static void report(benchmark::State& state, const std::string& prefix, const Figures& figures) {
    state.counters[prefix + "answer_s"] = figures.answer_s;
    state.counters[prefix + "done_s"] = figures.done_s;
    state.counters[prefix + "cpu_s"] = figures.cpu_s;
    state.counters[prefix + "idle_share"] = figures.idle_share;
  }

  // The settling after the window opened with its file, so that a command is timed alone.
  void settle() const {
    follow([] {});
  }

  // A command of the Edit menu, then Edit, Undo, each followed to its end.
  void command_and_undo(benchmark::State& state, const std::function<void()>& command) const {
    report(state, "", follow(command));
    take_focus();
    QAction& undo = this->command(QStringLiteral("&Undo"));
    report(state, "undo_", follow([&undo] { undo.trigger(); }));
  }
};

}  // namespace corvanta
