#include "ansi_detection.h"

#include <cstdint>

namespace corvanta {
namespace {

// Continuation bytes that a UTF-8 lead byte demands; 0 when the byte leads no sequence.
int continuation_bytes_after(uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF7) return 3;
  return 0;
}

bool is_continuation(uint8_t byte) { return byte >= 0x80 && byte <= 0xBF; }

}  // namespace

bool looks_like_ansi_text(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (bytes.size() < 4) return false;

  // The last three bytes are left out, so a judged lead byte always has three bytes after it.
  const size_t judged = bytes.size() - 3;
  for (size_t i = 0; i < judged; ++i) {
    const auto lead = static_cast<uint8_t>(bytes[i]);
    if (lead < 0x80) continue;
    const int needed = continuation_bytes_after(lead);
    for (int k = 1; k <= needed; ++k) {
      if (!is_continuation(static_cast<uint8_t>(bytes[i + k]))) return true;
    }
    return false;
  }
  return false;
}

}  // namespace corvanta
