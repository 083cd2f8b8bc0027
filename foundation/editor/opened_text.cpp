/*
 * Reads a file block by block, checks each block and hands it on converted for the editor. step
 * drives it: take_block deals with a block, finish with the end of the file, and the Reading they
 * return decides whether to go on, stop or begin again. Dropping reading_ is what makes the next
 * step start from the top, with the state of the read reset; as_utf8_ and reads_ outlive such a
 * restart, since they record what earlier attempts found.
 */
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

// Defined here, where SourceBlocks is complete, as the unique_ptr needs that to destroy it.
OpenedText::OpenedText() = default;
OpenedText::~OpenedText() = default;

bool OpenedText::read(const QString& path, size_t longest_line, bool in_code_page, const TextReceiver& into,
                      QString* error) {
  start(path, longest_line, in_code_page);
  for (;;) {
    switch (step(into, error)) {
      case Step::more: break;
      case Step::done: return true;
      case Step::refused: return false;
    }
  }
}

void OpenedText::start(const QString& path, size_t longest_line, bool in_code_page) {
  path_ = QFile::encodeName(path).toStdString();
  requested_longest_line_ = longest_line;
  in_code_page_ = in_code_page;
  as_utf8_ = !in_code_page;
  reads_ = 1;
  reading_.reset();
}

OpenedText::Step OpenedText::step(const TextReceiver& into, QString* error) {
  if (!reading_) {
    size_ = 0;
    format_ = TextFileFormat{};
    marks_.reset();
    longest_line_ = requested_longest_line_;
    first_ = true;
    line_end_.reset();
    reading_ = std::make_unique<SourceBlocks>(path_);
    into.begin(static_cast<size_t>(reading_->result().size));
  }
  std::string block;
  const Reading reading = reading_->next(block) ? take_block(std::move(block), into, error) : finish(error);
  // Dropped only after finish has taken the result from it. A step after done or refused would
  // read the file anew, so callers stop there.
  if (reading != Reading::going_on) reading_.reset();
  switch (reading) {
    case Reading::going_on: return Step::more;
    case Reading::done: return Step::done;
    case Reading::refused: return Step::refused;
    // Happens once at most for each start, as the check for UTF-8 is skipped from then on; it does
    // not count towards reads_.
    case Reading::not_utf8: as_utf8_ = false; return Step::more;
    case Reading::changed:
      // reads_ starts at 1, so the first and second changed reads are tried again and the third is
      // refused.
      if (reads_++ < kReadsOfAChangingFile) return Step::more;
      if (error) *error = QString::fromLocal8Bit(changed_while_read_message(path_));
      return Step::refused;
  }
  return Step::refused;
}

OpenedText::Reading OpenedText::take_block(std::string block, const TextReceiver& into, QString* error) {
  std::string_view lines = block;
  // A compiled program or a listing opens with the longer lines its heading allows.
  if (first_) longest_line_ = std::max(longest_line_, longest_line_of(lines));
  if (first_) format_.byte_order_mark = lines.starts_with(kByteOrderMark);
  if (first_ && format_.byte_order_mark) lines.remove_prefix(kByteOrderMark.size());
  // Only the first block with a line break settles the line end; later blocks do not alter it.
  if (!line_end_ && lines.find_first_of("\r\n") != std::string_view::npos) line_end_ = first_line_end(lines);
  if (as_utf8_ && !source_text_is_utf8(lines)) return Reading::not_utf8;
  // The file's last line may be the marks line, which is not measured.
  const std::string_view measured = reading_->last() ? lines.substr(0, find_marks_line(lines).source_end) : lines;
  // The line found counts from 1 within this block, so the lines before it are added for the
  // message.
  if (const size_t line = first_too_long_line_in(measured, longest_line_)) {
    if (error)
      *error = QString::fromLocal8Bit(too_long_line_message(path_, reading_->lines_before() + line, longest_line_));
    return Reading::refused;
  }
  // Counted before the block is moved away, and from the block, not from lines, so that a byte
  // order mark is included.
  size_ += block.size();
  const bool first = first_;
  first_ = false;
  into.take(editor_block(std::move(block), first, reading_->last(), as_utf8_));
  return Reading::going_on;
}

OpenedText::Reading OpenedText::finish(QString* error) {
  const InputFile& result = reading_->result();
  // Tested ahead of ok(), so that a changed file goes back to step for another read instead of
  // being refused at once.
  if (result.fault == InputFileFault::changed) return Reading::changed;
  if (!result.ok()) {
    if (error) *error = QString::fromLocal8Bit(result.message);
    return Reading::refused;
  }
  content_hash_ = result.content_hash;
  format_.line_end = line_end_.value_or(LineEnd::kLf);
  // Windows-1252 remains only for a file that proved not to be UTF-8 by itself; one opened in the
  // code page on request is saved as UTF-8.
  format_.encoding = as_utf8_ || in_code_page_ ? TextEncoding::kUtf8 : TextEncoding::kWindows1252;
  format_.byte_order_mark = format_.byte_order_mark && as_utf8_;
  format_.marks_line = marks_.has_value();
  return Reading::done;
}

std::string OpenedText::editor_block(std::string block, bool first, bool last, bool as_utf8) {
  // A byte order mark read as UTF-8 is no text; in the code page its three bytes are characters.
  if (first && as_utf8 && block.starts_with(kByteOrderMark)) block.erase(0, kByteOrderMark.size());
  // The line ends after the last line as the file has them, before they become the editor's.
  const size_t last_char = block.find_last_not_of("\r\n");
  // For a last block "END\r\n\n" this is "\r\n\n"; a block of nothing but line breaks counts
  // whole.
  const std::string_view file_end =
      last ? std::string_view(block).substr(last_char == std::string::npos ? 0 : last_char + 1) : std::string_view();
  // A copy, as file_end points into the block that the next line moves from.
  const QByteArray after_last_line(file_end.data(), static_cast<qsizetype>(file_end.size()));
  block = crlf_line_endings(source_block_text(std::move(block), as_utf8));
  if (!last) return block;
  // Searched after the conversion, since decoding and new line ends shift the offsets. The marks
  // are parsed before the resize cuts their bytes off.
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
