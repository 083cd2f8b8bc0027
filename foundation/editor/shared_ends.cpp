/*
 * Counts equal bytes from the front, then from the back, and shrinks each count until its cut
 * falls between UTF-8 characters in both texts.
 */
#include "shared_ends.h"

#include <algorithm>

namespace corvanta {

namespace {

bool inside_character(std::string_view bytes, size_t at) {
  return at > 0 && at < bytes.size() && (static_cast<unsigned char>(bytes[at]) & 0xC0) == 0x80;
}

}  // namespace

SharedEnds shared_ends(std::string_view before, std::string_view after) {
  const size_t shorter = std::min(before.size(), after.size());
  SharedEnds ends;
  while (ends.head < shorter && before[ends.head] == after[ends.head]) ++ends.head;
  while (inside_character(before, ends.head) || inside_character(after, ends.head)) --ends.head;
  // The tail gets only what the head left: for "aa" and "aaa" the head is 2, room 0, tail 0.
  const size_t room = shorter - ends.head;
  while (ends.tail < room && before[before.size() - 1 - ends.tail] == after[after.size() - 1 - ends.tail]) ++ends.tail;
  while (inside_character(before, before.size() - ends.tail) || inside_character(after, after.size() - ends.tail))
    --ends.tail;
  return ends;
}

}  // namespace corvanta
