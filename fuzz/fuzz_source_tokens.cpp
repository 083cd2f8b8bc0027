// The editors' colouring of source lines (fuzz_keywords.h: the language, the keywords, the
// lines). The runs of a line cover it exactly, each at least one byte long, no two neighbours of
// one style, and no run ends inside a character.
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/editor/source_tokens.h"
#include "foundation/text_lines.h"
#include "fuzz_input.h"
#include "fuzz_keywords.h"

namespace {

using namespace corvanta;

void check_runs(std::string_view line, const std::vector<StyleRun>& runs) {
  size_t at = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    fuzz_check(runs[i].length > 0 && static_cast<size_t>(runs[i].length) <= line.size() - at);
    fuzz_check(i == 0 || runs[i].style != runs[i - 1].style);
    at += static_cast<size_t>(runs[i].length);
    fuzz_check(at == line.size() || (static_cast<unsigned char>(line[at]) & 0xC0) != 0x80 ||
               (static_cast<unsigned char>(line[at - 1]) & 0x80) == 0);
  }
  fuzz_check(at == line.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzEditorText input = fuzz_editor_text(FuzzInput(data, size));
  const KeywordClassOf class_of = [&input](std::string_view word) {
    const KeywordTable::Keyword* keyword = input.keywords.find(word);
    return keyword ? keyword->keyword_class : -1;
  };
  for (TextLines lines(input.text); lines.next();) {
    check_runs(lines.line(), style_source_line(lines.line(), input.language, class_of));
    check_runs(lines.line(), shown_source_line(lines.line(), input.language, class_of));
    ends_basic_block(lines.line());
  }
  return 0;
}
