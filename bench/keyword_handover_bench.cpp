// The assembler's keywords handed to an editor that shows a long source, as a start that reopens
// the remembered file does it for both editors of the assembler window. The goal: well under a
// second for 250,000 lines, and no growth with the length of the text (only what is shown is
// coloured at once).
#include <QString>

#include "asmwindows/asm_keyword_handover.h"
#include "assembler/keyword_table.h"
#include "foundation/editor/editor_control.h"
#include "qt_bench_main.h"

namespace corvanta {
namespace {

QString source_of_lines(int lines) {
  QString text;
  text.reserve(lines * 24);
  for (int i = 0; i < lines; ++i) text += QStringLiteral("loop%1\tld a,(hl) ; next\r\n").arg(i);
  return text;
}

void BM_AsmKeywordHandover(benchmark::State& state) {
  AsmKeywordTable table;
  table.load_asm_main_keywords(false);
  table.close_asm_main_keywords(false);
  EditorControl editor;
  editor.set_language(EditorLanguage::kAssembler);
  editor.resize(800, 600);
  editor.show();
  editor.load_text(source_of_lines(static_cast<int>(state.range(0))), {});
  QCoreApplication::processEvents();
  for (auto _ : state) {
    asm_keywords_to_editor(table, editor);
    QCoreApplication::processEvents();  // the drawing that colours what is shown
  }
  state.counters["keywords"] = table.asm_keyword_count();
}
BENCHMARK(BM_AsmKeywordHandover)->Arg(25'000)->Arg(250'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvanta

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
