// The editors' colouring: one custom lexer per editor, for BASIC or assembler source, with the
// keyword words handed to it by class.
#pragma once

#include <Qsci/qscilexercustom.h>

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

#include "keyword_table.h"
#include "measured_pieces.h"
#include "source_tokens.h"

namespace corvanta {

// Each style has look-alikes (measured_pieces.h) that look the same, kLookAlikeStyleStep apart
// above it: a long run is styled in pieces, as the editor measures a line in runs of one style.
inline constexpr int kLookAlikeStyleStep = 8;
// Below the editor's own styles, which begin at 32.
static_assert(kStyleAsmLine < kLookAlikeStyleStep && (kLookAlikes - 1) * kLookAlikeStyleStep + kStyleAsmLine < 32);

class KeywordLexer : public QsciLexerCustom {
  Q_OBJECT
 public:
  // separator_marker: the marker put on every BASIC line that ends a block; -1 for none.
  KeywordLexer(EditorLanguage language, int separator_marker, QObject* parent = nullptr);

  const char* language() const override;
  QString description(int style) const override;
  void styleText(int start, int end) override;

  void clear_keywords();
  // Words compare without regard to case; a later class replaces an earlier one.
  void add_keyword(const QString& word, int keyword_class);
  int keyword_count() const { return static_cast<int>(keywords_.size()); }
  // The class of a word in any letter case, or -1.
  int keyword_class(std::string_view word) const;
  // The word as it was handed over, in UTF-8; empty when it is no keyword. It stays valid until
  // the keywords change.
  std::string_view keyword_spelling(std::string_view word) const;

 private:
  void mark_separator(int line, std::string_view text);
  // The styles of a run of a line's bytes, in pieces that take look-alikes of the style.
  void add_run_styles(std::string_view run, int style);

  EditorLanguage language_;
  int separator_marker_;
  KeywordTable keywords_;
  // The line being coloured and its styles, kept from line to line.
  QByteArray text_;
  std::string styles_;
};

}  // namespace corvanta
