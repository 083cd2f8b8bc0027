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

// How often a file written to while it is read is read again before the editor says so.
constexpr int kReadsOfAChangingFile = 3;

}  // namespace

bool OpenedText::read(const QString& path, size_t longest_line, bool in_code_page, const TextReceiver& into,
                      QString* error) {
  path_ = QFile::encodeName(path).toStdString();
  bool as_utf8 = !in_code_page;
  for (int reads = 1;;) {
    switch (read_once(longest_line, in_code_page, as_utf8, into, error)) {
      case Reading::done: return true;
      case Reading::refused: return false;
      case Reading::not_utf8: as_utf8 = false; break;
      case Reading::changed:
        if (reads++ < kReadsOfAChangingFile) break;
        if (error) *error = QString::fromLocal8Bit(changed_while_read_message(path_));
        return false;
    }
  }
}

OpenedText::Reading OpenedText::read_once(size_t longest_line, bool in_code_page, bool as_utf8,
                                          const TextReceiver& into, QString* error) {
  size_ = 0;
  format_ = TextFileFormat{};
  marks_.reset();
  SourceBlocks reading(path_);
  into.begin(static_cast<size_t>(reading.result().size));
  std::optional<LineEnd> line_end;
  bool first = true;
  for (std::string block; reading.next(block); first = false) {
    std::string_view lines = block;
    // A compiled program or a listing opens with the longer lines its heading allows.
    if (first) longest_line = std::max(longest_line, longest_line_of(lines));
    if (first) format_.byte_order_mark = lines.starts_with(kByteOrderMark);
    if (first && format_.byte_order_mark) lines.remove_prefix(kByteOrderMark.size());
    if (!line_end && lines.find_first_of("\r\n") != std::string_view::npos) line_end = first_line_end(lines);
    if (as_utf8 && !source_text_is_utf8(lines)) return Reading::not_utf8;
    // The file's last line may be the marks line, which is not measured.
    const std::string_view measured = reading.last() ? lines.substr(0, find_marks_line(lines).source_end) : lines;
    if (const size_t line = first_too_long_line_in(measured, longest_line)) {
      if (error)
        *error = QString::fromLocal8Bit(too_long_line_message(path_, reading.lines_before() + line, longest_line));
      return Reading::refused;
    }
    size_ += block.size();
    into.take(editor_block(std::move(block), first, reading.last(), as_utf8));
  }
  const InputFile& result = reading.result();
  if (result.fault == InputFileFault::changed) return Reading::changed;
  if (!result.ok()) {
    if (error) *error = QString::fromLocal8Bit(result.message);
    return Reading::refused;
  }
  content_hash_ = result.content_hash;
  format_.line_end = line_end.value_or(LineEnd::kLf);
  format_.encoding = as_utf8 || in_code_page ? TextEncoding::kUtf8 : TextEncoding::kWindows1252;
  format_.byte_order_mark = format_.byte_order_mark && as_utf8;
  format_.marks_line = marks_.has_value();
  return Reading::done;
}

std::string OpenedText::editor_block(std::string block, bool first, bool last, bool as_utf8) {
  // A byte order mark read as UTF-8 is no text; in the code page its three bytes are characters.
  if (first && as_utf8 && block.starts_with(kByteOrderMark)) block.erase(0, kByteOrderMark.size());
  // The line ends after the last line as the file has them, before they become the editor's.
  const size_t last_char = block.find_last_not_of("\r\n");
  const std::string_view file_end =
      last ? std::string_view(block).substr(last_char == std::string::npos ? 0 : last_char + 1) : std::string_view();
  const QByteArray after_last_line(file_end.data(), static_cast<qsizetype>(file_end.size()));
  block = crlf_line_endings(source_block_text(std::move(block), as_utf8));
  if (!last) return block;
  const MarksLineSpan span = find_marks_line(std::string_view(block));
  if (span.state_at != std::string_view::npos) {
    marks_ = parse_marks_state(
        QString::fromUtf8(block.data() + span.state_at, static_cast<qsizetype>(span.marks_end - span.state_at)));
    format_.after_marks_line = after_last_line;
    block.resize(span.source_end);
  }
  return block;
}

}  // namespace corvanta
