#include "line_endings.h"

#include <algorithm>
#include <cstring>

namespace corvanta {

namespace {

// Whether every line end is CR LF already: as many CRs as LFs, each LF after a CR. Counted and
// searched for quickly, rather than looked at a byte at a time: a listing of 420 MB opens through here.
bool all_crlf(const char* data, size_t size) {
  const char* end = data + size;
  if (std::count(data, end, '\r') != std::count(data, end, '\n')) return false;
  for (const char* lf = data; (lf = static_cast<const char*>(std::memchr(lf, '\n', end - lf))) != nullptr; ++lf)
    if (lf == data || lf[-1] != '\r') return false;
  return true;
}

// Copied a run of characters at a time, and not at all when every line already ends in CR LF:
// a source of 64 MB goes through here whenever it is opened.
template <typename Bytes>
Bytes with_crlf(Bytes text) {
  if (all_crlf(text.data(), static_cast<size_t>(text.size()))) return text;
  const char* data = text.data();
  const auto size = static_cast<qsizetype>(text.size());
  Bytes result;
  qsizetype copied = 0;
  for (qsizetype i = 0; i < size; ++i) {
    const char c = data[i];
    if (c != '\r' && c != '\n') continue;
    if (c == '\r' && i + 1 < size && data[i + 1] == '\n') {
      ++i;
      continue;
    }
    if (copied == 0 && result.size() == 0) result.reserve(static_cast<decltype(text.size())>(size + size / 16));
    result.append(data + copied, static_cast<decltype(text.size())>(i - copied));
    result.append("\r\n", 2);
    copied = i + 1;
  }
  if (copied == 0) return text;
  result.append(data + copied, static_cast<decltype(text.size())>(size - copied));
  return result;
}

}  // namespace

QByteArray crlf_line_endings(const QByteArray& text) { return with_crlf(text); }

std::string crlf_line_endings(std::string text) { return with_crlf(std::move(text)); }

}  // namespace corvanta
