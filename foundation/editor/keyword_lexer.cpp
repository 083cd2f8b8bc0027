#include "keyword_lexer.h"

#include <Qsci/qsciscintilla.h>

#include "measured_pieces.h"

namespace corvanta {

KeywordLexer::KeywordLexer(EditorLanguage language, int separator_marker, QObject* parent)
    : QsciLexerCustom(parent), language_(language), separator_marker_(separator_marker) {}

const char* KeywordLexer::language() const {
  return language_ == EditorLanguage::kAssembler ? "Z80 Assembler" : "BASIC";
}

QString KeywordLexer::description(int style) const {
  style %= kLookAlikeStyleStep;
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

void KeywordLexer::clear_keywords() { keywords_.clear(); }

void KeywordLexer::add_keyword(const QString& word, int keyword_class) {
  keywords_.add(word.toLower().toStdString(), word.toStdString(), keyword_class);
}

int KeywordLexer::keyword_class(std::string_view word) const {
  const KeywordTable::Keyword* keyword = keywords_.find(word);
  return keyword ? keyword->keyword_class : -1;
}

std::string_view KeywordLexer::keyword_spelling(std::string_view word) const {
  const KeywordTable::Keyword* keyword = keywords_.find(word);
  return keyword ? std::string_view(keyword->spelling) : std::string_view();
}

void KeywordLexer::styleText(int start, int end) {
  QsciScintilla* sci = editor();
  if (!sci) return;
  // A document held without colours is taken as coloured at once: to colour the lines up to a
  // place far down a listing of 420 MB would read all of them.
  if (sci->SendScintilla(QsciScintilla::SCI_GETDOCUMENTOPTIONS) & QsciScintilla::SC_DOCUMENTOPTION_STYLES_NONE) {
    startStyling(end);
    return;
  }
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
    text_.resize(line_end - line_start);
    if (!text_.isEmpty()) {
      // The range and the NUL written after it, which the array keeps room for.
      sci->SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, static_cast<long>(line_start), static_cast<long>(line_end),
                         text_.data());
    }
    const std::string_view text(text_.constData(), static_cast<size_t>(text_.size()));
    // The line's styles handed over at once: a line near 64 KB comes in some thousands of pieces.
    styles_.clear();
    size_t at = 0;
    for (const StyleRun& run : shown_source_line(text, language_, class_of)) {
      add_run_styles(text.substr(at, static_cast<size_t>(run.length)), run.style);
      at += static_cast<size_t>(run.length);
    }
    styles_.append(static_cast<size_t>(next_start - line_end), static_cast<char>(kStyleDefault));
    sci->SendScintilla(QsciScintilla::SCI_SETSTYLINGEX, static_cast<unsigned long>(styles_.size()), styles_.data());
    mark_separator(line, text);
  }
}

void KeywordLexer::add_run_styles(std::string_view run, int style) {
  for (const MeasuredPiece& piece : measured_pieces(run))
    styles_.append(piece.length, static_cast<char>(style + piece.look_alike * kLookAlikeStyleStep));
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
