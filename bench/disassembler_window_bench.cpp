// The Disassembler window on a full 64K image: loading the file, Disassemble and showing the text
// in the viewer together must stay under 0.3 s (the listing alone under 25 ms, the plain-text
// view about 0.1 s for 50,000 lines); progress texts and events run at most every 50 ms.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <random>

#include "codetools/disassembler_window.h"
#include "qt_bench_main.h"

namespace {

class NoSimulator : public corvanta::DisassemblerHost {
 public:
  QString program_file() const override { return {}; }
  QString last_path() const override { return {}; }
  void set_last_path(const QString&) override {}
  void set_last_path_unsaved(const QString&) override {}
  bool unofficial_instructions() const override { return false; }
  bool relative_branch_hex() const override { return false; }
};

void BM_LoadDisassembleShow64K(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("full.rom"));
  std::mt19937 random(1);
  std::string bytes(0x10000, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  std::ofstream(path.toStdString(), std::ios::binary) << bytes;
  NoSimulator host;
  corvanta::DisassemblerWindow window(host);
  window.choose_file = [&](QWidget*, const corvanta::DisassemblerDialog&) {
    return corvanta::FileDialogAnswer{path, 3};
  };
  window.Form_Load();
  for (auto _ : state) {
    window.menuopen_Click();
    window.menudisassemble_Click();
    benchmark::DoNotOptimize(window.RichTextBox1->document()->blockCount());
  }
  state.counters["lines"] = window.RichTextBox1->document()->blockCount();
}
BENCHMARK(BM_LoadDisassembleShow64K)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
