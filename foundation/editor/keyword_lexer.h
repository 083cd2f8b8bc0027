// The editors' colouring: one custom lexer per editor, for BASIC or assembler source, with the
// keyword words handed to it by class.
#pragma once

#include <Qsci/qscilexercustom.h>

#include <QHash>
#include <QString>

#include "source_tokens.h"

namespace corvanta {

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
  // The word as it was handed over; empty when it is no keyword.
  QString keyword_spelling(const QString& word) const;

 private:
  void mark_separator(int line, std::string_view text);

  EditorLanguage language_;
  int separator_marker_;
  QHash<QByteArray, int> keywords_;
  QHash<QByteArray, QString> spellings_;
};

}  // namespace corvanta
