// Assemble in the assembler window against the same assembly in quiet mode, on a generated
// source of 20,000 and 200,000 lines (seconds). The window's run shows its four phase texts
// with their 200 ms pauses and its line texts in the status frame; the goal is at most 1.5
// times the quiet run plus those pauses. The whole command also saves the source and loads the
// listing into the viewer. And the window as a start opens it with the largest source it
// accepts, 64 MB in 250,000 lines, or 250,000 empty lines: it must answer within 5 s. Assemble
// With TASM, with a stand-in outside assembler, at 1, 10 and 1,000 times a usual source.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>

#include "asmwindows/asm_window_context.h"
#include "asmwindows/assembler_window.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "largest_source.h"
#include "qt_bench_main.h"

namespace {

// Ten lines per block, three bytes of code each: 200,000 lines stay inside the 64K.
QByteArray source_lines(int64_t lines) {
  QByteArray text;
  for (int64_t i = 0; i < lines / 10; ++i) {
    const QByteArray n = QByteArray::number(i);
    text += "L" + n + ": LD A,(IX+" + QByteArray::number(i % 100) + ")\r\n";
    text += "V" + n + " EQU " + n + "*2+1\r\n";
    text += "; block " + n + " of the generated source\r\n";
    for (int k = 0; k < 6; ++k)
      text += "W" + n + "_" + QByteArray::number(k) + " EQU V" + n + "+" + QByteArray::number(k) + "\r\n";
    text += "\r\n";
  }
  return text;
}

struct WindowBed {
  QTemporaryDir folder;
  corvanta::ProgramFolders folders;
  corvanta::SettingsStore& store = corvanta::SettingsStore::instance();
  std::unique_ptr<corvanta::AsmWindowContext> context;
  std::unique_ptr<corvanta::AssemblerWindow> window;

  explicit WindowBed(int64_t lines) {
    const QString path = folder.filePath(QStringLiteral("big.asm"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(source_lines(lines));
    file.close();
    store.save_setting_num("Assembler Auto Save", 0);
    store.save_setting("Auto Start Asm File", path);
    context = std::make_unique<corvanta::AsmWindowContext>(store, folders);
    window = std::make_unique<corvanta::AssemblerWindow>(*context);
    window->Form_Load();
    window->show();
  }
};

void BM_AssembleInTheWindow(benchmark::State& state) {
  WindowBed bed(state.range(0));
  for (auto _ : state) bed.window->menuassemble->trigger();
  state.counters["lines"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AssembleInTheWindow)->Arg(20000)->Arg(200000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The run as the window makes it: its status frame shown, its labels taking the texts.
void BM_AssembleInTheWindowsStatusFrame(benchmark::State& state) {
  WindowBed bed(state.range(0));
  corvanta::AssemblerWindow& window = *bed.window;
  window.Frame1->show();
  bed.context->assembler_host.status_sink = [&window](const std::string& phase, const std::string& detail) {
    window.Label1->setText(QString::fromStdString(phase));
    window.Label2->setText(QString::fromStdString(detail));
  };
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        bed.context->assembler.assemble_file_guarded("big.asm", corvanta::AssemblyMode::normal).errors);
  }
  bed.context->assembler_host.status_sink = nullptr;
  state.counters["lines"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AssembleInTheWindowsStatusFrame)
    ->Arg(20000)
    ->Arg(200000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

void BM_AssembleQuietly(benchmark::State& state) {
  WindowBed bed(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        bed.context->assembler.assemble_file_guarded("big.asm", corvanta::AssemblyMode::quiet).errors);
  }
  state.counters["lines"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AssembleQuietly)->Arg(20000)->Arg(200000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Assemble With TASM on a source with a marks line of 200, 2,000 and 200,000 lines, with a
// stand-in outside assembler that leaves an error-free listing and object at once: the window
// saves the source, keeps the marks line out of it while the outside assembler runs and puts
// it back after. The cost grows with the source's bytes, a few reads and writes of it.
void BM_AssembleWithTheOutsideAssembler(benchmark::State& state) {
  WindowBed bed(state.range(0));
  const QString program = bed.folder.filePath(QStringLiteral("stand-in-assembler"));
  QFile script(program);
  script.open(QIODevice::WriteOnly);
  script.write(
      "#!/bin/sh\nfor last; do :; done\nbase=\"${last%.asm}\"\n"
      "printf 'tasm: Number of errors = 0\\r\\n' > \"$base.lst\"\nprintf '\\000' > \"$base.obj\"\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  bed.store.save_setting("TASM Path", program);
  bed.window->QuillmoorSci1->toggle_bookmark(1);
  for (auto _ : state) bed.window->menutasm->trigger();
  state.counters["lines"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AssembleWithTheOutsideAssembler)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(200000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_StartWithTheLargestAcceptedSource(benchmark::State& state) {
  start_with_the_largest_accepted_source<corvanta::AssemblerWindow, corvanta::AsmWindowContext>(
      state, {"largest.asm", ";", "Assembler Auto Save", "Auto Start Asm File"});
}
BENCHMARK(BM_StartWithTheLargestAcceptedSource)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
