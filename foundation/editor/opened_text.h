// A file opened in an editor: read and checked as every reader reads it, and for the longest line
// the editors lay out; decoded as the build reads it (UTF-8 when every line is, else the Western
// code page; Open ANSI File always the code page); then handed to the editor in its own bytes
// (UTF-8, CR LF line ends) a block at a time, each let go once it is handed over, with the marks
// line kept apart. The text is never held in a second form on the way: a listing of 420 MB opens
// with little more than itself, where a copy of it as a text of 16-bit characters took 880 MB.
#pragma once

#include <QString>
#include <cstddef>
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
  // Hands over the text's blocks in order, each let go once it is taken; then marks() is known.
  void hand_over(const std::function<void(std::string_view editor_bytes)>& take);
  // The bookmarks and breakpoints of the file's marks line, when its last line was one.
  const std::optional<EditorMarks>& marks() const { return marks_; }

 private:
  std::vector<std::string> blocks_;
  size_t size_ = 0;
  bool read_as_utf8_ = true;
  TextFileFormat format_;
  std::optional<EditorMarks> marks_;
};

}  // namespace corvanta
