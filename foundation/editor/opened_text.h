// A file opened in an editor: read and checked as every reader reads it, and for the longest line
// the editors lay out; decoded as the build reads it (UTF-8 when every line is, else the Western
// code page; Open ANSI File always the code page); then handed to the editor in its own bytes
// (UTF-8, CR LF line ends) a block at a time, with the marks line kept apart. The text is never
// held in a second form on the way: a listing of 420 MB opens with little more than itself, where
// a copy of it as a text of 16-bit characters took 880 MB. A source, up to its 64 MB, is kept in
// blocks from the check to the hand-over, so that the editor takes the very text that was
// checked; a larger text (a listing, a compiled program) is read once more as it is handed over,
// as its blocks kept beside the editor's copy would hold it twice.
#pragma once

#include <QString>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marks_text.h"
#include "text_file_format.h"

namespace corvanta {

class OpenedText {
 public:
  // Reads and checks the file; false, with the refusal that names it, when it does not open.
  // `in_code_page`: Open ANSI File, whose text is saved as UTF-8.
  bool read(const QString& path, size_t longest_line, bool in_code_page, QString* error);

  // How the text is saved: the format the file has.
  const TextFileFormat& format() const { return format_; }
  // The bytes read.
  size_t size() const { return size_; }
  // Hands over the text's blocks in order; then marks() is known. False, with the refusal, when
  // a file read once more no longer reads as it did: what was handed over is to be dropped.
  bool hand_over(const std::function<void(std::string_view editor_bytes)>& take, QString* error);
  // The bookmarks and breakpoints of the file's marks line, when its last line was one.
  const std::optional<EditorMarks>& marks() const { return marks_; }

 private:
  // A block as the editor holds it; the last one without its marks line, which it reads.
  std::string editor_block(std::string block, bool first, bool last);
  bool refused(const std::string& message, QString* error);

  std::filesystem::path path_;
  std::vector<std::string> blocks_;
  bool kept_ = false;  // the blocks are kept, not read again
  size_t size_ = 0;
  bool read_as_utf8_ = true;
  TextFileFormat format_;
  std::optional<EditorMarks> marks_;
};

}  // namespace corvanta
