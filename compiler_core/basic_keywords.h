// The BASIC keyword table: the dialect's reserved words with the colour class the editors use.
// The compiler refuses them as user names (in any letter case); the BASIC editors take them
// one by one through a KeywordSink.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace corvanta {

constexpr int32_t kBasicKeywordsNotBuilt = 0;
constexpr int32_t kBasicKeywordsBuilt = 1;
constexpr int32_t kBasicKeywordsRebuild = 2;

// An editor control that colours BASIC source: takes one word with its class per call.
class KeywordSink {
 public:
  virtual ~KeywordSink() = default;
  virtual void add_keyword(const std::string& word, int32_t keyword_class) = 0;
  // After the last word of a hand-over, so the text is recoloured once.
  virtual void keywords_done() {}
};

// What a rebuild needs of the windows around it.
class KeywordRebuildHost {
 public:
  virtual ~KeywordRebuildHost() = default;
  // The BASIC Compiler window's editor while the window is open, else null.
  virtual KeywordSink* basic_window_editor() = 0;
  // Sets the assembler's keyword state and rebuilds its table.
  virtual void rebuild_asm_keywords(int32_t asm_keyword_state) = 0;
  virtual void enable_compiler_menus() = 0;
  virtual bool auto_start_bas() = 0;  // setting "Auto Start Bas" is 1
  virtual void autostartload() = 0;
  virtual void process_events() = 0;
  virtual int32_t log_mode() = 0;
};

class BasicKeywordTable {
 public:
  BasicKeywordTable() { build_basic_keyword_table(); }

  void reset_basic_keywords();
  // Index (1-based) of the first entry equal to the word when both are lower-cased; 0 if none.
  int32_t find_basic_keyword(std::string_view word) const;
  void add_basic_keyword(const std::string& word, bool reserved, int32_t keyword_class);
  void add_basic_keyword_list();
  void build_basic_keyword_table();
  // Closes a build's log: with log_mode the accepted words, an empty line when any was
  // refused, then the refused ones, all in keyword_blocked_log; else both logs emptied.
  void keyword_log_checkpoint(bool log_mode);
  // Every word with its class, in table order.
  void load_keywords(KeywordSink& editor) const;
  // The entry used by the windows and the main window's start-up timer.
  void rebuild_basic_keywords(KeywordRebuildHost& host);
  // The reserved entry the word matches in any letter case, or null.
  const std::string* reserved_keyword(std::string_view word) const;

  int32_t basic_keyword_count() const { return static_cast<int32_t>(basic_keyword_words.size()); }

  std::vector<std::string> basic_keyword_words;
  std::vector<int32_t> basic_keyword_classes;
  std::vector<bool> basic_keyword_reserved;
  int32_t basic_keyword_mark = 0;
  std::string keyword_accepted_log;
  std::string keyword_blocked_log;
  int32_t basic_keyword_state = kBasicKeywordsNotBuilt;

 private:
  std::vector<std::string> lower_words_;  // lower-cased words, parallel to the table
};

}  // namespace corvanta
