// Find and Replace All of the editors, the input cut at NUL bytes into the text, the text found
// and its replacement, the first byte giving the search flags and the saved file's format. Every
// match is the text found in the letter case the flags allow, a whole word when they ask for one;
// Replace All replaces each match in turn, and the size it measures before the replacement is
// the size and the lines of the file it would save.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <string_view>

#include "foundation/editor/text_file_format.h"
#include "foundation/editor/text_search.h"
#include "foundation/text_lines.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  FuzzInput input(data, size);
  const uint8_t options = input.byte();
  const int32_t flags = options & (kSearchMatchCase | kSearchWholeWord);
  TextFileFormat format;
  format.line_end = static_cast<LineEnd>((options >> 3) % 3);
  format.encoding = options & 0x20 ? TextEncoding::kWindows1252 : TextEncoding::kUtf8;
  format.byte_order_mark = options & 0x40;
  const auto pieces = input.texts('\0', 3);
  QString texts[3];
  for (size_t i = 0; i < pieces.size(); ++i) texts[i] = QString::fromUtf8(pieces[i]);
  const QString &text = texts[0], &find = texts[1], &replacement = texts[2];

  const Qt::CaseSensitivity cs = flags & kSearchMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  int32_t matches = 0;
  for (qsizetype at = find_text(text, find, 0, flags), from = 0; at >= 0;
       from = at + find.size(), at = find_text(text, find, from, flags)) {
    fuzz_check(at >= from && at + find.size() <= text.size());
    fuzz_check(QStringView(text).mid(at, find.size()).compare(find, cs) == 0);
    if (flags & kSearchWholeWord) {
      fuzz_check(at == 0 || !is_word_char(text[at - 1]));
      fuzz_check(at + find.size() == text.size() || !is_word_char(text[at + find.size()]));
    }
    ++matches;
  }
  const ReplaceResult replaced = replace_all_text(text, find, replacement, flags);
  fuzz_check(replaced.count == matches);
  fuzz_check(replaced.text.size() == text.size() + matches * (replacement.size() - find.size()));

  EncodedSize measured(format);
  for_each_replaced_piece(text, find, replacement, flags, [&measured](QStringView piece) {
    measured.add(piece);
    return true;
  });
  const QByteArray saved = encode_text_file(replaced.text, format);
  fuzz_check(measured.bytes() == saved.size());
  fuzz_check(static_cast<size_t>(measured.lines()) ==
             count_text_lines(std::string_view(saved.constData(), static_cast<size_t>(saved.size()))));
  return 0;
}
