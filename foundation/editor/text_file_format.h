// How a source file stands on disk, so that saving writes the text back the way the file had
// it: its line end, its character encoding and a UTF-8 byte order mark. Under version control
// a save then changes only the lines the user changed, and a byte the file held is never
// written back as a replacement character.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/source_file_text.h"

namespace corvanta {

enum class LineEnd { kLf, kCrLf, kCr };
enum class TextEncoding { kUtf8, kWindows1252 };

// A new file: LF line ends, UTF-8 without byte order mark, no marks line.
struct TextFileFormat {
  LineEnd line_end = LineEnd::kLf;
  TextEncoding encoding = TextEncoding::kUtf8;
  bool byte_order_mark = false;
  // The file ends in the editors' marks line (marks_text.h): a save by an editor that writes no
  // marks of its own keeps it.
  bool marks_line = false;
  // The line ends after the marks line, as the file had them (an outside editor adds one or a
  // blank line): a save that writes the marks line writes them back byte for byte.
  QByteArray after_marks_line = {};

  bool operator==(const TextFileFormat&) const = default;
};

// The first line end of the bytes; LF when there is none. A file is read (opened_text.h) as UTF-8
// when every line is UTF-8, else in the Western Windows code page, one character per byte: the
// assembler's reading (foundation/source_file_text.h).
LineEnd first_line_end(std::string_view bytes);

// The text with every line end (CR LF, LF or a lone CR) as the format's; in the code page
// when every character has a byte there, else in UTF-8 with each protected library line back
// in the code page bytes it was read from.
QByteArray encode_text_file(const QString& text, const TextFileFormat& format);

// The size of what encode_text_file makes of a text, counted from the text's pieces in order
// without making it: an edit measures its result on disk before it builds it.
class EncodedSize {
 public:
  explicit EncodedSize(const TextFileFormat& format) : format_(format) {}
  void add(QStringView piece);
  int64_t bytes() const;
  // Its lines, as the readers count them (input_file.h).
  int64_t lines() const;
  // Its longest line: the bytes, its line end not counted, and the first such line's number
  // from 1 (0 when every line is empty).
  struct Line {
    int64_t bytes = 0;
    int64_t number = 0;
  };
  Line longest_line() const;

 private:
  void add_char(QChar c);
  void end_line();
  // The line so far in UTF-8, or in the code page when it is a protected line the code page holds.
  int64_t line_bytes() const;

  TextFileFormat format_;
  bool all_in_code_page_ = true;
  int64_t code_page_bytes_ = 0;  // the text in the code page, where it holds every character
  int64_t utf8_bytes_ = 0;       // the lines ended so far in UTF-8, protected lines as saved
  int64_t ended_lines_ = 0;
  bool after_cr_ = false;  // an LF now is part of the line end counted at the CR
  // The line so far
  qsizetype line_length_ = 0;
  int64_t line_utf8_ = 0;
  bool line_in_code_page_ = true;
  std::array<char16_t, kProtectedTextReach> line_start_{};  // its first characters: a protected line or not
  bool after_high_ = false;                                 // its last character is the first half of a pair
  // The longest ended line as the code page would write it, and in UTF-8
  Line longest_in_code_page_, longest_in_utf8_;
};

}  // namespace corvanta
