// The editors' open on the input as a file's bytes, the first byte choosing Open ANSI File and the
// longest line allowed. What the editor is handed is UTF-8 in CR LF lines; saved again in the
// format the file was read with, a file whose lines all end alike and that has no marks line
// comes back byte for byte. The marks line's state reads back from its own text.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/editor/line_length_bound.h"
#include "foundation/editor/marks_text.h"
#include "foundation/editor/opened_text.h"
#include "foundation/editor/text_file_format.h"
#include "fuzz_input.h"
#include "fuzz_work_folder.h"

namespace {

using namespace corvanta;

// Whether every line end of the bytes is the same one (CR LF, lone CR or lone LF), or none is there.
bool one_kind_of_line_end(std::string_view bytes) {
  bool crlf = false, cr = false, lf = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      crlf = true;
      ++i;
    } else if (bytes[i] == '\r') {
      cr = true;
    } else if (bytes[i] == '\n') {
      lf = true;
    }
  }
  return int(crlf) + int(cr) + int(lf) <= 1;
}

bool crlf_lines_only(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const uint8_t options = input.byte();
  const bool in_code_page = options & 1;
  constexpr size_t kLongest[] = {8, 200, line_length_limit};
  const size_t longest_line = kLongest[(options >> 1) % 3];
  const std::string_view bytes = input.rest();

  const std::string path = (fuzz_work_folder("opened_text") / "opened.asm").string();
  if (!fuzz_write_file(path, bytes)) return 0;
  OpenedText opened;
  QString error;
  std::string handed;
  const TextReceiver into{[&handed](size_t) { handed.clear(); },
                          [&handed](std::string_view block) { handed += block; }};
  if (!opened.read(QString::fromStdString(path), longest_line, in_code_page, into, &error)) {
    fuzz_check(!error.isEmpty());
    return 0;
  }
  fuzz_check(opened.size() == bytes.size());
  fuzz_check(crlf_lines_only(handed));
  // A byte order mark after the file's own is a character the editor keeps; the decoder would
  // drop it as a leading one.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  const QString text = utf8(QByteArray::fromRawData(handed.data(), static_cast<qsizetype>(handed.size())));
  fuzz_check(!utf8.hasError());

  const TextFileFormat& format = opened.format();
  fuzz_check(format.marks_line == opened.marks().has_value());
  if (!in_code_page && !format.marks_line && one_kind_of_line_end(bytes)) {
    const QByteArray saved = encode_text_file(text, format);
    fuzz_check(std::string_view(saved.constData(), static_cast<size_t>(saved.size())) == bytes);
    EncodedSize measured(format);
    measured.add(text);
    fuzz_check(measured.bytes() == saved.size());
  }
  if (const std::optional<EditorMarks>& marks = opened.marks()) {
    fuzz_check(parse_marks_state(marks_state_text(*marks)) == *marks);
    const SourceWithMarks again = split_marks_line(append_marks_line(text, *marks));
    fuzz_check(again.text == text && again.marks == marks);
  }
  return 0;
}
