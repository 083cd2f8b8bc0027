/*
 * Finds words through an open-addressed hash table whose slots hold indices into a dense vector of
 * entries. Adding, finding and rehashing share one probe, slot_of, and its hash folds ASCII case,
 * so a stored lower-case key and a word typed in capitals start at the same slot. Entries leave
 * only all together, so no probe chain is ever broken by a removal.
 */
#include "keyword_table.h"

#include <algorithm>
#include <bit>

#include "foundation/plain_text.h"

namespace corvanta {

namespace {

constexpr int32_t kEmpty = -1;

// FNV-1a over the bytes with ASCII letters in lower case.
uint64_t lowered_hash(std::string_view word) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : word) {
    hash ^= static_cast<unsigned char>(ascii_lower(c));
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

void KeywordTable::clear() {
  entries_.clear();
  slots_.clear();
  longest_ = 0;
}

// Needs a power-of-two slot count for the mask and at least one empty slot to end the loop; add
// keeps both.
size_t KeywordTable::slot_of(std::string_view word, bool lowered) const {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = static_cast<size_t>(lowered_hash(word)) & mask;; slot = (slot + 1) & mask) {
    const int32_t index = slots_[slot];
    if (index == kEmpty) return slot;
    const std::string& key = entries_[static_cast<size_t>(index)].key;
    if (lowered ? word == key : equal_in_ascii_case(word, key)) return slot;
  }
}

void KeywordTable::rehash(size_t slot_count) {
  slots_.assign(slot_count, kEmpty);
  for (size_t i = 0; i < entries_.size(); ++i) slots_[slot_of(entries_[i].key, true)] = static_cast<int32_t>(i);
}

void KeywordTable::add(std::string key, std::string spelling, int keyword_class) {
  // Grows before the probe, as a rehash moves the slots: the 33rd entry finds 64 < 66 and gets
  // bit_ceil(132) = 256.
  if (slots_.size() < 2 * (entries_.size() + 1)) rehash(std::bit_ceil(std::max<size_t>(64, 4 * (entries_.size() + 1))));
  const size_t slot = slot_of(key, true);
  if (slots_[slot] != kEmpty) {
    entries_[static_cast<size_t>(slots_[slot])].keyword = {std::move(spelling), keyword_class};
    return;
  }
  longest_ = std::max(longest_, key.size());
  slots_[slot] = static_cast<int32_t>(entries_.size());
  entries_.push_back({std::move(key), {std::move(spelling), keyword_class}});
}

const KeywordTable::Keyword* KeywordTable::find(std::string_view word) const {
  // With no slots the mask would wrap round and the probe read past the vector.
  if (slots_.empty() || word.size() > longest_) return nullptr;
  const int32_t index = slots_[slot_of(word, false)];
  return index == kEmpty ? nullptr : &entries_[static_cast<size_t>(index)].keyword;
}

}  // namespace corvanta
