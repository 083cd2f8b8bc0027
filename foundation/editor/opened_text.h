// A file opened in an editor: read once, a block at a time, each block checked as every reader
// checks it, and for the longest line the editors lay out; decoded as the build reads it (UTF-8
// when every line is, else the Western code page; Open ANSI File always the code page); and handed
// to the editor in its own bytes (UTF-8, CR LF line ends) as soon as it passes, with the marks line
// kept apart. The text is never held in a second form on the way: a listing of 420 MB opens with
// little more than itself, where a copy of it as a text of 16-bit characters took 880 MB. What is
// handed over is a trial until the read succeeds: the editor builds the text beside the one it
// shows. A file found on the way to read as the code page after all is handed over once more from
// its start, and so is one written to while it is read, which may otherwise come in as the start
// of one text and the rest of another.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "marks_text.h"
#include "text_file_format.h"

namespace corvanta {

class SourceBlocks;

// Where an opened file's text goes as it is read.
struct TextReceiver {
  // A new text begins, for a file of so many bytes (more may come: line ends and the code page
  // grow it); called again when what was taken so far is to be dropped.
  std::function<void(size_t file_bytes)> begin;
  // The next piece of the text, in the editor's bytes.
  std::function<void(std::string_view editor_bytes)> take;
};

class OpenedText {
 public:
  OpenedText();
  ~OpenedText();
  OpenedText(const OpenedText&) = delete;
  OpenedText& operator=(const OpenedText&) = delete;

  // Reads the file into `into`; true once all of it was handed over and then read whole, false,
  // with the refusal that names the file, when it does not open: what was handed over is to be
  // dropped. `in_code_page`: Open ANSI File, whose text is saved as UTF-8.
  bool read(const QString& path, size_t longest_line, bool in_code_page, const TextReceiver& into, QString* error);

  // The same read a block at a time, for a reader that lets other work run between the blocks:
  // start(), then step() until it says done or refused.
  enum class Step { more, done, refused };
  void start(const QString& path, size_t longest_line, bool in_code_page);
  // Reads and hands over the next block (a new text begins at the first, and again when the file
  // is read once more from its start).
  Step step(const TextReceiver& into, QString* error);

  // How the text is saved: the format the file has.
  const TextFileFormat& format() const { return format_; }
  // The bytes read.
  size_t size() const { return size_; }
  // The hash of the bytes read (content_hash.h).
  uint64_t content_hash() const { return content_hash_; }
  // The bookmarks and breakpoints of the file's marks line, when its last line was one.
  const std::optional<EditorMarks>& marks() const { return marks_; }

 private:
  // What a block or the end of the file makes of the read under way.
  enum class Reading { going_on, done, refused, not_utf8, changed };
  Reading take_block(std::string block, const TextReceiver& into, QString* error);
  Reading finish(QString* error);
  // A block as the editor holds it; the last one without its marks line, which it reads.
  std::string editor_block(std::string block, bool first, bool last, bool as_utf8);

  std::filesystem::path path_;
  size_t requested_longest_line_ = 0;
  bool in_code_page_ = false;
  bool as_utf8_ = true;
  int reads_ = 0;
  // The read under way, from the file's start; none before the first step and after the last.
  std::unique_ptr<SourceBlocks> reading_;
  size_t longest_line_ = 0;
  bool first_ = true;
  std::optional<LineEnd> line_end_;
  size_t size_ = 0;
  uint64_t content_hash_ = 0;
  TextFileFormat format_;
  std::optional<EditorMarks> marks_;
};

}  // namespace corvanta
