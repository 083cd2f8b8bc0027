/*
 * Wraps xxHash's 64-bit XXH3, streamed through an owned state or taken in one call.
 */
#include "content_hash.h"

#include <xxhash.h>

#include <new>

namespace corvanta {

void ContentHash::StateFree::operator()(XXH3_state_s* state) const { XXH3_freeState(state); }

ContentHash::ContentHash() : state_(XXH3_createState()) {
  if (!state_) throw std::bad_alloc();
  XXH3_64bits_reset(state_.get());
}

ContentHash::~ContentHash() = default;
// A moved-from hash has no state left: assign to it before add or value.
ContentHash::ContentHash(ContentHash&&) noexcept = default;
ContentHash& ContentHash::operator=(ContentHash&&) noexcept = default;

void ContentHash::add(std::string_view bytes) { XXH3_64bits_update(state_.get(), bytes.data(), bytes.size()); }

// The digest leaves the state as it was, so more bytes can follow.
uint64_t ContentHash::value() const { return XXH3_64bits_digest(state_.get()); }

uint64_t content_hash_of(std::string_view bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

}  // namespace corvanta
