// A 64-bit hash of a file's bytes, for the readers that look at a file again: the same hash says
// the same bytes, where the file's size and times do not (a rewrite within the times' granularity
// keeps them). Fed a piece at a time as the file is read; fast enough that a listing of 420 MB
// adds a few tens of milliseconds.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct XXH3_state_s;

namespace corvanta {

class ContentHash {
 public:
  ContentHash();
  ~ContentHash();
  ContentHash(ContentHash&&) noexcept;
  ContentHash& operator=(ContentHash&&) noexcept;

  void add(std::string_view bytes);
  // The hash of every byte added so far.
  uint64_t value() const;

 private:
  struct StateFree {
    void operator()(XXH3_state_s* state) const;
  };
  std::unique_ptr<XXH3_state_s, StateFree> state_;
};

// The hash of one piece of bytes, as ContentHash gives it for those bytes alone.
uint64_t content_hash_of(std::string_view bytes);

}  // namespace corvanta
