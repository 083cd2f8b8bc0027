// The input of the editors' line targets: the first byte gives the language (odd for BASIC), the
// first line the keywords, the rest the text. Every blank-separated word of that line is a keyword
// spelled as it stands, of the class its place gives (0 to 3 in turn), as the editors hold the
// words handed over to them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/editor/keyword_table.h"
#include "foundation/editor/source_tokens.h"
#include "foundation/plain_text.h"
#include "fuzz_input.h"

namespace corvanta {

struct FuzzEditorText {
  EditorLanguage language;
  KeywordTable keywords;
  std::string_view text;
};

inline FuzzEditorText fuzz_editor_text(FuzzInput input) {
  FuzzEditorText read{input.byte() & 1 ? EditorLanguage::kBasic : EditorLanguage::kAssembler, {}, {}};
  const auto parts = input.texts('\n', 2);
  int32_t count = 0;
  for (size_t at = 0; at < parts[0].size();) {
    const size_t end = std::min(parts[0].find(' ', at), parts[0].size());
    if (end > at) {
      const std::string spelling(parts[0].substr(at, end - at));
      read.keywords.add(to_lower(spelling), spelling, count++ % 4);
    }
    at = end + 1;
  }
  if (parts.size() > 1) read.text = parts[1];
  return read;
}

}  // namespace corvanta
