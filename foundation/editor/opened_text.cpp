#include "opened_text.h"

#include <QFile>

#include "foundation/input_file.h"
#include "foundation/line_endings.h"
#include "foundation/source_file_text.h"
#include "foundation/text_lines.h"
#include "line_length_bound.h"

namespace corvanta {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

LineEnd line_end_at(std::string_view bytes, size_t at) {
  if (bytes[at] == '\n') return LineEnd::kLf;
  return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? LineEnd::kCrLf : LineEnd::kCr;
}

}  // namespace

bool OpenedText::read(const QString& path, size_t longest_line, bool in_code_page, QString* error) {
  const std::filesystem::path file = QFile::encodeName(path).toStdString();
  SourceBlocks reading(file);
  for (std::string block; reading.next(block);) {
    size_ += block.size();
    blocks_.push_back(std::move(block));
  }
  const auto refused = [&](const std::string& message) {
    blocks_.clear();
    if (error) *error = QString::fromLocal8Bit(message);
    return false;
  };
  if (!reading.result().ok()) return refused(reading.result().message);
  std::optional<LineEnd> line_end;
  size_t lines_before = 0;
  bool utf8 = true;
  for (size_t i = 0; i < blocks_.size(); ++i) {
    std::string_view lines = blocks_[i];
    if (i == 0 && lines.starts_with(kByteOrderMark)) lines.remove_prefix(kByteOrderMark.size());
    if (!line_end) {
      if (const size_t at = lines.find_first_of("\r\n"); at != std::string_view::npos)
        line_end = line_end_at(lines, at);
    }
    utf8 = utf8 && source_text_is_utf8(lines);
    // The file's last line may be the marks line, which is not measured.
    const std::string_view measured =
        i + 1 == blocks_.size() ? lines.substr(0, find_marks_line(lines).source_end) : lines;
    if (const size_t line = first_too_long_line_in(measured, longest_line))
      return refused(too_long_line_message(file, lines_before + line, longest_line));
    lines_before += count_text_lines(lines);
  }
  format_.line_end = line_end.value_or(LineEnd::kLf);
  read_as_utf8_ = utf8 && !in_code_page;
  if (!in_code_page) {
    format_.encoding = utf8 ? TextEncoding::kUtf8 : TextEncoding::kWindows1252;
    format_.byte_order_mark = utf8 && !blocks_.empty() && blocks_.front().starts_with(kByteOrderMark);
  }
  return true;
}

void OpenedText::hand_over(const std::function<void(std::string_view editor_bytes)>& take) {
  for (size_t i = 0; i < blocks_.size(); ++i) {
    std::string block = std::move(blocks_[i]);
    blocks_[i] = std::string();
    // A byte order mark read as UTF-8 is no text; in the code page its three bytes are characters.
    if (i == 0 && read_as_utf8_ && block.starts_with(kByteOrderMark)) block.erase(0, kByteOrderMark.size());
    block = crlf_line_endings(source_block_text(std::move(block), read_as_utf8_));
    if (i + 1 == blocks_.size()) {
      const MarksLineSpan span = find_marks_line(std::string_view(block));
      if (span.state_at != std::string_view::npos) {
        marks_ = parse_marks_state(
            QString::fromUtf8(block.data() + span.state_at, static_cast<qsizetype>(block.size() - span.state_at)));
        block.resize(span.source_end);
      }
    }
    take(block);
  }
  blocks_.clear();
}

}  // namespace corvanta
