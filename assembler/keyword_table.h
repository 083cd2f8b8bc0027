// The assembler's keywords for the source editors (mnemonics and directive/operator words with
// their colouring class) and the two fixed word lists that reject bad labels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

enum AsmKeywordClass : int32_t { kMnemonicClass = 0, kDirectiveClass = 3 };

class AsmKeywordTable {
 public:
  std::vector<std::string> asm_keywords;
  std::vector<int32_t> asm_keyword_classes;
  int32_t asm_keyword_main_count = 0;
  bool asm_keyword_dot_forms = false;
  std::string asm_keyword_log_added;
  std::string asm_keyword_log;

  int32_t asm_keyword_count() const { return static_cast<int32_t>(asm_keywords.size()); }
  void add_asm_keyword(const std::string& word, int32_t keyword_class);
  // 1-based index of the word in any letter case, or 0.
  int32_t find_asm_keyword(std::string_view word) const;
  void clear_asm_keywords();
  void builtin_asm_keywords(bool unofficial_instructions);
  void load_asm_main_keywords(bool unofficial_instructions);
  void close_asm_main_keywords(bool log_mode);
};

// True when the first word of text is a Z80 mnemonic (SLL only with unofficial instructions).
bool is_z80_mnemonic(std::string_view text, bool unofficial_instructions);
// True for PC, LOW, HIGH, LOWW, HIGHW and the directive words, in any letter case.
bool is_asm_reserved_word(std::string_view word);

}  // namespace corvanta
