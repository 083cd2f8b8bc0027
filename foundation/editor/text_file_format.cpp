#include "text_file_format.h"

#include <algorithm>
#include <optional>

#include "foundation/source_file_text.h"
#include "foundation/windows_1252_table.h"

namespace corvanta {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

QString with_line_ends(const QString& text, LineEnd line_end) {
  const QString end = line_end == LineEnd::kCrLf ? QStringLiteral("\r\n")
                      : line_end == LineEnd::kCr ? QStringLiteral("\r")
                                                 : QStringLiteral("\n");
  QString out;
  out.reserve(text.size() + text.size() / 16);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') {
      out += c;
      continue;
    }
    out += end;
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
  }
  return out;
}

std::optional<QByteArray> in_code_page(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const QChar c : text) {
    const int32_t byte = windows_1252_byte(c.unicode());
    if (byte < 0) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

// Whether a line of the text, in a file written in UTF-8, goes back as the code page bytes it was
// read from: it holds a protected library line. The writer asks it of each line and the measure
// of a line's start, which decides it.
bool goes_back_in_code_page(QStringView line) {
  const QByteArray start = line.left(static_cast<qsizetype>(kProtectedTextReach)).toUtf8();
  return holds_protected_text(std::string_view(start.constData(), static_cast<size_t>(start.size())));
}

// UTF-8, but a line that holds a protected library line goes back as the code page bytes it was
// read from.
QByteArray in_utf8(const QString& text) {
  const QString marker = QString::fromLatin1(kProtectedMarker.data(), static_cast<qsizetype>(kProtectedMarker.size()));
  if (!text.contains(marker)) return text.toUtf8();
  QByteArray bytes;
  bytes.reserve(text.size());
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = start;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    const QString line = text.mid(start, end - start);
    const std::optional<QByteArray> scrambled = goes_back_in_code_page(line) ? in_code_page(line) : std::nullopt;
    bytes += scrambled ? *scrambled : line.toUtf8();
    qsizetype after = end;
    if (after < text.size())
      after += text[after] == u'\r' && after + 1 < text.size() && text[after + 1] == u'\n' ? 2 : 1;
    bytes += text.mid(end, after - end).toLatin1();
    start = after;
  }
  return bytes;
}

}  // namespace

LineEnd first_line_end(std::string_view bytes) {
  const size_t at = bytes.find_first_of("\r\n");
  if (at == std::string_view::npos || bytes[at] == '\n') return LineEnd::kLf;
  return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? LineEnd::kCrLf : LineEnd::kCr;
}

QByteArray encode_text_file(const QString& text, const TextFileFormat& format) {
  const QString lines = with_line_ends(text, format.line_end);
  if (format.encoding == TextEncoding::kWindows1252) {
    if (std::optional<QByteArray> bytes = in_code_page(lines)) return *bytes;
  }
  return (format.byte_order_mark ? QByteArray(kByteOrderMark) : QByteArray()) + in_utf8(lines);
}

void EncodedSize::add(QStringView piece) {
  for (const QChar c : piece) add_char(c);
}

int64_t EncodedSize::bytes() const {
  if (format_.encoding == TextEncoding::kWindows1252 && all_in_code_page_) return code_page_bytes_;
  return (format_.byte_order_mark ? 3 : 0) + utf8_bytes_ + line_bytes();
}

int64_t EncodedSize::lines() const {
  // A last line without its end counts, and so does a byte order mark alone.
  const bool last_line = line_length_ > 0 || (ended_lines_ == 0 && bytes() > 0);
  return ended_lines_ + (last_line ? 1 : 0);
}

EncodedSize::Line EncodedSize::longest_line() const {
  const bool code_page = format_.encoding == TextEncoding::kWindows1252 && all_in_code_page_;
  Line longest = code_page ? longest_in_code_page_ : longest_in_utf8_;
  const int64_t last = code_page ? line_length_ : line_bytes();
  if (last > longest.bytes) longest = {last, ended_lines_ + 1};
  return longest;
}

void EncodedSize::add_char(QChar c) {
  const bool line_end_pair = after_cr_ && c == u'\n';
  after_cr_ = c == u'\r';
  if (line_end_pair) return;
  if (c == u'\r' || c == u'\n') {
    end_line();
    return;
  }
  if (line_length_ < static_cast<qsizetype>(kProtectedTextReach)) line_start_[line_length_] = c.unicode();
  ++line_length_;
  ++code_page_bytes_;
  if (windows_1252_byte(c.unicode()) < 0) line_in_code_page_ = all_in_code_page_ = false;
  // A pair takes four bytes in UTF-8, its first half counted as one until the second comes; a
  // half alone is written as "?".
  const char16_t u = c.unicode();
  if (c.isLowSurrogate() && after_high_) line_utf8_ += 3;
  else line_utf8_ += u < 0x80 || c.isSurrogate() ? 1 : u < 0x800 ? 2 : 3;
  after_high_ = c.isHighSurrogate();
}

void EncodedSize::end_line() {
  const int64_t end = format_.line_end == LineEnd::kCrLf ? 2 : 1;
  const int64_t bytes = line_bytes();
  ++ended_lines_;
  if (line_length_ > longest_in_code_page_.bytes) longest_in_code_page_ = {line_length_, ended_lines_};
  if (bytes > longest_in_utf8_.bytes) longest_in_utf8_ = {bytes, ended_lines_};
  utf8_bytes_ += bytes + end;
  code_page_bytes_ += end;
  line_length_ = 0;
  line_utf8_ = 0;
  line_in_code_page_ = true;
  after_high_ = false;
}

int64_t EncodedSize::line_bytes() const {
  // Only a line that differs in the two is worth the question.
  if (!line_in_code_page_ || line_utf8_ == line_length_) return line_utf8_;
  const qsizetype kept = std::min(line_length_, static_cast<qsizetype>(kProtectedTextReach));
  return goes_back_in_code_page(QStringView(line_start_.data(), kept)) ? line_length_ : line_utf8_;
}

}  // namespace corvanta
