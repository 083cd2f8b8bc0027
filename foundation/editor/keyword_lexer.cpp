#include "keyword_lexer.h"

#include <Qsci/qsciscintilla.h>

namespace corvanta {

KeywordLexer::KeywordLexer(EditorLanguage language, int separator_marker, QObject* parent)
    : QsciLexerCustom(parent), language_(language), separator_marker_(separator_marker) {}

const char* KeywordLexer::language() const {
  return language_ == EditorLanguage::kAssembler ? "Z80 Assembler" : "BASIC";
}

QString KeywordLexer::description(int style) const {
  switch (style) {
    case kStyleDefault: return "Default";
    case kStyleComment: return "Comment";
    case kStyleString: return "String";
    case kStyleKeyword: return "Keyword";
    case kStyleKeyword2: return "Keyword 2";
    case kStyleKeyword3: return "Keyword 3";
    case kStyleAsmLine: return "ASM line";
    default: return {};
  }
}

void KeywordLexer::clear_keywords() {
  keywords_.clear();
  spellings_.clear();
}

void KeywordLexer::add_keyword(const QString& word, int keyword_class) {
  keywords_.insert(word.toLower().toUtf8(), keyword_class);
  spellings_.insert(word.toLower().toUtf8(), word);
}

int KeywordLexer::keyword_class(std::string_view word) const {
  return keywords_.value(QByteArray(word.data(), static_cast<qsizetype>(word.size())).toLower(), -1);
}

QString KeywordLexer::keyword_spelling(const QString& word) const { return spellings_.value(word.toLower().toUtf8()); }

void KeywordLexer::styleText(int start, int end) {
  QsciScintilla* sci = editor();
  if (!sci) return;
  // Whole lines, so a run never starts in the middle of a word or a quote.
  const int first_line = static_cast<int>(sci->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, start));
  const int last_line = static_cast<int>(sci->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, end));
  const auto class_of = [this](std::string_view word) { return keyword_class(word); };
  const int from = static_cast<int>(sci->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, first_line));
  startStyling(from);
  for (int line = first_line; line <= last_line; ++line) {
    const int line_start = static_cast<int>(sci->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line));
    const int line_end = static_cast<int>(sci->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, line));
    const int next_start = line == last_line
                               ? line_end
                               : static_cast<int>(sci->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line + 1));
    QByteArray bytes(line_end - line_start, '\0');
    if (!bytes.isEmpty()) {
      sci->SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, static_cast<long>(line_start), static_cast<long>(line_end),
                         bytes.data());
    }
    const std::string_view text(bytes.constData(), bytes.size());
    for (const StyleRun& run : shown_source_line(text, language_, class_of)) setStyling(run.length, run.style);
    mark_separator(line, text);
    if (next_start > line_end) setStyling(next_start - line_end, kStyleDefault);
  }
}

// Styling reaches every changed line, so the separators follow the text as it is typed.
void KeywordLexer::mark_separator(int line, std::string_view text) {
  if (separator_marker_ < 0 || language_ != EditorLanguage::kBasic) return;
  QsciScintilla* sci = editor();
  const bool marked = (sci->markersAtLine(line) & (1u << separator_marker_)) != 0;
  const bool wanted = ends_basic_block(text);
  if (wanted && !marked) sci->markerAdd(line, separator_marker_);
  if (!wanted && marked) sci->markerDelete(line, separator_marker_);
}

}  // namespace corvanta
