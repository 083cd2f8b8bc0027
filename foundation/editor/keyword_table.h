// The editors' keywords by word, found without regard to ASCII letter case and without a copy of
// the word: every word of a line is looked up each time the line is coloured or cased, on every
// key typed into it, and a line may hold some thousands of words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

class KeywordTable {
 public:
  struct Keyword {
    std::string spelling;  // as it was handed over
    int keyword_class = 0;
  };

  void clear();
  // key: the word with its letters in lower case. A later keyword of the same key replaces the
  // earlier one.
  void add(std::string key, std::string spelling, int keyword_class);
  // The keyword the word spells in any ASCII letter case, or null. It stays valid until the table
  // changes.
  const Keyword* find(std::string_view word) const;
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string key;
    Keyword keyword;
  };
  // The slot of the key, or of the empty slot where it would go.
  size_t slot_of(std::string_view word, bool lowered) const;
  void rehash(size_t slot_count);

  std::vector<Entry> entries_;
  // Open addressing over indices into entries_, a power of two at least twice their number.
  std::vector<int32_t> slots_;
  size_t longest_ = 0;
};

}  // namespace corvanta
