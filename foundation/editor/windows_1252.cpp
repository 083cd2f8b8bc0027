#include "windows_1252.h"

#include <array>

namespace corvanta {

namespace {

// 80h..9Fh; 0 marks the unassigned bytes, which keep their own code.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QString decode_windows_1252(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    char16_t ch = code;
    if (code >= 0x80 && code <= 0x9F && kHighControls[code - 0x80] != 0) {
      ch = kHighControls[code - 0x80];
    }
    text.append(QChar(ch));
  }
  return text;
}

}  // namespace corvanta
