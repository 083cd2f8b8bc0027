#include "opened_text.h"

#include <QFile>
#include <algorithm>

#include "foundation/input_file.h"
#include "foundation/line_endings.h"
#include "foundation/source_file_text.h"
#include "line_length_bound.h"

namespace corvanta {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The most bytes of a file kept in blocks from the check to the hand-over: a source and its marks
// line.
constexpr size_t kLargestKeptText = source_file_limit + marks_line_room;

}  // namespace

bool OpenedText::refused(const std::string& message, QString* error) {
  blocks_.clear();
  if (error) *error = QString::fromLocal8Bit(message);
  return false;
}

bool OpenedText::read(const QString& path, size_t longest_line, bool in_code_page, QString* error) {
  path_ = QFile::encodeName(path).toStdString();
  SourceBlocks reading(path_);
  kept_ = reading.result().size <= kLargestKeptText;
  std::optional<LineEnd> line_end;
  bool utf8 = true;
  bool first = true;
  for (std::string block; reading.next(block); first = false) {
    std::string_view lines = block;
    // A compiled program or a listing opens with the longer lines its heading allows.
    if (first) longest_line = std::max(longest_line, longest_line_of(lines));
    if (first) format_.byte_order_mark = lines.starts_with(kByteOrderMark);
    if (first && format_.byte_order_mark) lines.remove_prefix(kByteOrderMark.size());
    if (!line_end && lines.find_first_of("\r\n") != std::string_view::npos) line_end = first_line_end(lines);
    utf8 = utf8 && source_text_is_utf8(lines);
    // The file's last line may be the marks line, which is not measured.
    const std::string_view measured = reading.last() ? lines.substr(0, find_marks_line(lines).source_end) : lines;
    if (const size_t line = first_too_long_line_in(measured, longest_line))
      return refused(too_long_line_message(path_, reading.lines_before() + line, longest_line), error);
    size_ += block.size();
    if (kept_) blocks_.push_back(block);
  }
  if (!reading.result().ok()) return refused(reading.result().message, error);
  format_.line_end = line_end.value_or(LineEnd::kLf);
  read_as_utf8_ = utf8 && !in_code_page;
  format_.encoding = utf8 || in_code_page ? TextEncoding::kUtf8 : TextEncoding::kWindows1252;
  format_.byte_order_mark = format_.byte_order_mark && utf8 && !in_code_page;
  return true;
}

std::string OpenedText::editor_block(std::string block, bool first, bool last) {
  // A byte order mark read as UTF-8 is no text; in the code page its three bytes are characters.
  if (first && read_as_utf8_ && block.starts_with(kByteOrderMark)) block.erase(0, kByteOrderMark.size());
  block = crlf_line_endings(source_block_text(std::move(block), read_as_utf8_));
  if (!last) return block;
  const MarksLineSpan span = find_marks_line(std::string_view(block));
  if (span.state_at != std::string_view::npos) {
    marks_ = parse_marks_state(
        QString::fromUtf8(block.data() + span.state_at, static_cast<qsizetype>(block.size() - span.state_at)));
    format_.marks_line = marks_.has_value();
    format_.line_end_after_marks = block.ends_with('\n') || block.ends_with('\r');
    block.resize(span.source_end);
  }
  return block;
}

bool OpenedText::hand_over(const std::function<void(std::string_view editor_bytes)>& take, QString* error) {
  if (kept_) {
    for (size_t i = 0; i < blocks_.size(); ++i) {
      take(editor_block(std::move(blocks_[i]), i == 0, i + 1 == blocks_.size()));
      blocks_[i] = std::string();
    }
    blocks_.clear();
    return true;
  }
  SourceBlocks reading(path_);
  size_t read = 0;
  bool first = true;
  for (std::string block; reading.next(block); first = false) {
    read += block.size();
    take(editor_block(block, first, reading.last()));
  }
  if (!reading.result().ok()) return refused(reading.result().message, error);
  if (read != size_) return refused("The file \"" + path_.string() + "\" changed while it was read.", error);
  return true;
}

}  // namespace corvanta
