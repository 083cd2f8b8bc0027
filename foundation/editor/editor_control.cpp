// EditorControl: set-up, appearance, keywords, text, files, editing, typing aids, view and find.
// The marks column is in editor_control_marks.cpp, the input events in editor_control_events.cpp.
#include "editor_control.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

#include <QFile>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "accessible_changes.h"
#include "auto_format.h"
#include "editor_margins.h"
#include "foundation/file_helpers.h"
#include "foundation/line_endings.h"
#include "foundation/text_contrast.h"
#include "foundation/windows/focus_frame.h"
#include "foundation/windows/installed_fonts.h"
#include "keyword_lexer.h"
#include "line_length_bound.h"
#include "measured_pieces.h"
#include "offered_selection.h"
#include "opened_text.h"
#include "shared_ends.h"
#include "text_search.h"

namespace corvanta {

namespace {

constexpr int kScrollStep = 3;

// The two undo actions of our own around an edit that keeps the marks on their lines.
enum MarksUndoPoint : int { kBeforeMarkedEdit = 1, kAfterMarkedEdit = 2 };

// The notifications the editor sends us while it carries out an edit of ours, or its Undo or
// Redo: none but those of our undo points. It tells every change of the text to the
// accessibility layer, which counts the characters before the change from the document's start
// each time: an edit of every line of a long source would take hours.
constexpr int kQuietEdit = QsciScintilla::SC_MOD_CONTAINER;

// The pieces whose widths the editor keeps: a line of 64 KB comes in some thousands.
constexpr unsigned long kKeptPieceWidths = 16384;

// The longest line, in bytes, of a text that is shown wrapped. The editor wraps a hundred lines
// and more at a time while the window waits, laying out each whole: a source of 64 KB lines held
// the window for half a minute. A text with a longer line is shown unwrapped.
constexpr long kLongestWrappedLine = 4000;

// The most bytes of a text held with its colours, a source's bound and its marks line: the
// editor keeps a style byte beside each byte of text, and a listing of 420 MB came to 880 MB so.
// The texts past it, a compiled program or a listing read back, are held without colours.
constexpr size_t kLargestColouredText = source_file_limit + marks_line_room;

// The text as the editor holds it: UTF-8 with CR LF line ends. It goes in by its length, as
// every text does here: a NUL byte of a user's source is a character like any other, where the
// editor's calls that take a C string end at the first one.
QByteArray crlf_utf8(const QString& text) { return crlf_line_endings(text.toUtf8()); }

}  // namespace

EditorControl::EditorControl(QWidget* parent)
    : QWidget(parent),
      sci_(new QsciScintilla(this)),
      accessible_changes_(std::make_unique<AccessibleChanges>(*sci_, kQuietEdit)),
      navigation_(new QToolButton(this)),
      load_steps_(new QTimer(this)) {
  // A file loaded in steps takes a block each time the event loop has nothing else to do.
  load_steps_->setInterval(0);
  connect(load_steps_, &QTimer::timeout, this, [this] {
    if (const std::optional<QString> end = take_load_step()) emit loaded(*end);
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(sci_);
  setFocusProxy(sci_);

  sci_->setUtf8(true);
  sci_->setEolMode(QsciScintilla::EolWindows);
  sci_->setMarginType(kLineNumberMargin, QsciScintilla::NumberMargin);
  sci_->setMarginType(kMarksMargin, QsciScintilla::SymbolMargin);
  sci_->setMarginWidth(kMarksMargin, kMarksMarginWidth);
  sci_->setMarginSensitivity(kMarksMargin, true);
  // The line numbers column takes the separator only so that the separator is drawn in the text's
  // translucent pass, after the caret line highlight (a mark that no column takes is left out of
  // that pass); a line under the text shows nothing in a column.
  sci_->setMarginMarkerMask(kLineNumberMargin, 1 << kSeparator);
  sci_->markerDefine(QsciScintilla::Bookmark, kBookmark);
  sci_->markerDefine(QsciScintilla::Circle, kBreakpoint);
  sci_->markerDefine(QsciScintilla::Background, kError);
  sci_->markerDefine(QsciScintilla::Background, kBreakMark);
  // The block separator is a line under the text, not a sign in the marks column.
  sci_->markerDefine(QsciScintilla::Underline, kSeparator);
  sci_->setMarginMarkerMask(kMarksMargin, sci_->marginMarkerMask(kMarksMargin) & ~(1 << kSeparator));
  define_tracking_markers();
  sci_->setCaretLineVisible(true);
  // No notes under lines here. While they can be shown, the component lays out every line an edit
  // touches at once to count its rows, in a wrapped text: 37 s of a Replace All over 60 MB.
  sci_->setAnnotationDisplay(QsciScintilla::AnnotationHidden);
  // Room for the widths of every piece of a line near 64 KB (measured_pieces.h) and of a page.
  sci_->SendScintilla(QsciScintilla::SCI_SETPOSITIONCACHE, kKeptPieceWidths);
  // The caret's line and column for a signal nothing here takes, counted through the line on every
  // move: a key typed into a line near 64 KB counted some 30,000 characters twice.
  QObject::disconnect(sci_, SIGNAL(SCN_UPDATEUI(int)), sci_, SLOT(handleUpdateUI(int)));
  // The windows show their own menus on a right click.
  sci_->setContextMenuPolicy(Qt::NoContextMenu);
  set_language(EditorLanguage::kAssembler);
  apply_appearance(appearance_);

  navigation_->setText("B");
  navigation_->setToolTip("Bookmarks (left click) and breakpoints (right click)");
  // Tab reaches it while it shows; a click leaves the focus in the text.
  navigation_->setFocusPolicy(Qt::TabFocus);
  show_focus_frame(navigation_);
  navigation_->hide();
  navigation_->installEventFilter(this);

  sci_->installEventFilter(this);
  sci_->viewport()->installEventFilter(this);
  sci_->viewport()->setMouseTracking(true);
  connect(sci_, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int, int modification, const char*, int, int, int, int, int, int token, int) {
            marks_on_undo_or_redo(modification, token);
          });
  connect(sci_, &QsciScintilla::marginClicked, this,
          [this](int, int line, Qt::KeyboardModifiers) { emit margin_clicked(1, line + 1); });
  connect(sci_, &QsciScintilla::SCN_CHARADDED, this, [this](int ch) {
    if (ch == '\n') {
      type_aids_on_line_left();
      emit new_line();
    }
    if (ch < 0x80 && !is_word_char(QChar(ch))) {
      const QString word = word_before_typed_character();
      if (!word.isEmpty()) {
        if (typing_aids() && ch != '\n') apply_auto_case();
        emit word_completed(word);
      }
    }
  });
}

EditorControl::~EditorControl() { drop_stepped_load(); }

void EditorControl::set_language(EditorLanguage language) {
  language_ = language;
  auto* lexer = new KeywordLexer(language, kSeparator, sci_);
  sci_->markerDeleteAll(kSeparator);
  sci_->setLexer(lexer);
  delete lexer_;
  lexer_ = lexer;
  apply_appearance(appearance_);
}

void EditorControl::set_read_only(bool on) { sci_->setReadOnly(on); }
bool EditorControl::read_only() const { return sci_->isReadOnly(); }

void EditorControl::set_tracking_mark_style(int style) {
  // The Quick Assembler Editor asks with every mark a run shows: restyling the whole editor then
  // repainted it at every frame.
  if ((style == 2 ? 2 : 1) == tracking_style_) return;
  tracking_style_ = style == 2 ? 2 : 1;
  define_tracking_markers();
  apply_appearance(appearance_);
}

void EditorControl::define_tracking_markers() {
  const auto symbol = tracking_style_ == 2 ? QsciScintilla::RightArrow : QsciScintilla::Background;
  sci_->markerDefine(symbol, kPcMark);
  sci_->markerDefine(symbol, kNextMark);
}

void EditorControl::apply_appearance(const EditorAppearance& appearance) {
  appearance_ = appearance;
  // A new font or wrapping changes the display lines; the same text line stays on top.
  const int top_line = first_visible_line();
  const QFont font = installed_font(appearance.font_name, FontRole::monospace, appearance.font_size);
  const QColor colors[] = {appearance.text,     appearance.comment,  appearance.string,  appearance.keyword,
                           appearance.keyword2, appearance.keyword3, appearance.asm_line};
  for (int style = kStyleDefault; style <= kStyleAsmLine; ++style) {
    const QColor& color = colors[style].isValid() ? colors[style] : appearance.text;
    for (int look_alike = 0; look_alike < kLookAlikes; ++look_alike) {
      const int shown = style + look_alike * kLookAlikeStyleStep;
      lexer_->setColor(color, shown);
      lexer_->setPaper(appearance.back, shown);
      lexer_->setFont(font, shown);
    }
  }
  lexer_->setDefaultPaper(appearance.back);
  lexer_->setDefaultColor(appearance.text);
  lexer_->setDefaultFont(font);
  sci_->setMarginsFont(font);
  // Measured in the margins' own font: six digits, as many as a source's lines take, and a
  // seventh for the room the column keeps to their right.
  sci_->setMarginWidth(kLineNumberMargin, QStringLiteral("0000000"));
  sci_->setMarginsBackgroundColor(appearance.line_numbers_back);
  sci_->setMarginsForegroundColor(appearance.line_numbers_text);
  sci_->setMarginBackgroundColor(kMarksMargin, appearance.margin);
  // The caret line is laid over the line marks translucently, so that an error or tracking
  // mark stays visible on the line the caret is on.
  QColor caret_line = appearance.caret_line;
  if (caret_line.isValid()) caret_line.setAlpha(96);
  sci_->setCaretLineBackgroundColor(caret_line);
  sci_->setCaretForegroundColor(appearance.text);
  set_wrapping(appearance.line_wrapping);
  const std::pair<int, QColor> markers[] = {
      {kBookmark, appearance.bookmark},  {kBreakpoint, appearance.breakpoint}, {kError, appearance.error},
      {kPcMark, appearance.track_mark},  {kBreakMark, appearance.breakpoint},  {kNextMark, appearance.track_mark_next},
      {kSeparator, appearance.separator}};
  const QColor text = appearance.text.isValid() ? appearance.text : QColor(Qt::black);
  for (const auto& [marker, color] : markers) {
    if (!color.isValid()) continue;
    const bool tracking = marker == kPcMark || marker == kNextMark;
    const bool behind_text = marker == kError || marker == kBreakMark || (tracking && tracking_style_ != 2);
    const QColor shown = behind_text ? QColor(readable_on(color.rgb(), text.rgb())) : color;
    sci_->setMarkerBackgroundColor(shown, marker);
    sci_->setMarkerForegroundColor(shown, marker);
  }
  // Opaque, yet drawn in the translucent pass: the caret line highlight would wash it out otherwise.
  sci_->SendScintilla(QsciScintilla::SCI_MARKERSETALPHA, kSeparator, QsciScintilla::SC_ALPHA_OPAQUE);
  set_first_visible_line(top_line);
}

void EditorControl::clear_keywords() {
  lexer_->clear_keywords();
  restyle_shown();
}

void EditorControl::add_keyword(const QString& word, int32_t keyword_class) {
  lexer_->add_keyword(word, keyword_class);
  restyle_shown();
}

void EditorControl::add_keywords(const std::vector<std::pair<QString, int32_t>>& words) {
  for (const auto& [word, keyword_class] : words) lexer_->add_keyword(word, keyword_class);
  restyle_shown();
}

// Styled again from the top to the last line shown; the lines below count as unstyled and take
// the new colours as they come into view. Styling the whole of a long text at once would hold
// up the program for as long as it takes.
void EditorControl::restyle_shown() {
  if (!coloured_) return;
  const long first_shown = sci_->SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE);
  const long on_screen = sci_->SendScintilla(QsciScintilla::SCI_LINESONSCREEN);
  const long last_line = sci_->SendScintilla(QsciScintilla::SCI_DOCLINEFROMVISIBLE, first_shown + on_screen);
  sci_->SendScintilla(QsciScintilla::SCI_COLOURISE, 0L,
                      sci_->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, last_line));
}

int EditorControl::keyword_count() const { return lexer_->keyword_count(); }

void EditorControl::clear() { load_text(QString(), TextFileFormat{}); }

void EditorControl::load_text(const QString& text, const TextFileFormat& format) {
  put_loaded_text(text);
  file_format_ = format;
}

QString EditorControl::text() const { return text_between(0, sci_->length()); }

QString EditorControl::text_between(long from, long to) const { return QString::fromUtf8(bytes_between(from, to)); }

QByteArray EditorControl::bytes_between(long from, long to) const {
  if (to <= from) return {};
  // The range and the NUL written after it, which the array keeps room for.
  QByteArray bytes(to - from, Qt::Uninitialized);
  sci_->SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, from, to, bytes.data());
  return bytes;
}

long EditorControl::line_position(int line, int column) const {
  line = std::clamp(line, 1, std::max(1, sci_->lines()));
  const long start = sci_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<long>(line - 1));
  const long end = sci_->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, static_cast<long>(line - 1));
  if (column <= 0) return start;
  // Past the document's end the editor answers 0.
  const long at = sci_->SendScintilla(QsciScintilla::SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(start),
                                      static_cast<long>(column));
  return at <= start || at > end ? end : at;
}

int EditorControl::column_at(long position) const {
  const long line = sci_->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, position);
  const long start = sci_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line);
  return static_cast<int>(
      sci_->SendScintilla(QsciScintilla::SCI_COUNTCODEUNITS, static_cast<unsigned long>(start), position));
}

QString EditorControl::word_before_typed_character() const {
  const long caret = sci_->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
  const long line_start = sci_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE,
                                              sci_->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, caret));
  const long end = std::max(line_start, sci_->SendScintilla(QsciScintilla::SCI_POSITIONBEFORE, caret));
  for (long span = 256;; span *= 2) {
    long from = std::max(line_start, end - span);
    // On a character's first byte.
    if (from > line_start)
      from = sci_->SendScintilla(QsciScintilla::SCI_POSITIONAFTER,
                                 sci_->SendScintilla(QsciScintilla::SCI_POSITIONBEFORE, from));
    const QString before = text_between(from, end);
    qsizetype start = before.size();
    while (start > 0 && is_word_char(before[start - 1])) --start;
    // The two characters in front of the word decide whether a "#" belongs to it.
    if (from > line_start && start < 2) continue;
    // A keyword that begins with "#" is a word of its own: "#define", not "define".
    if (start > 0 && before[start - 1] == u'#' && (start == 1 || !is_word_char(before[start - 2])) &&
        !lexer_->keyword_spelling(before.mid(start - 1).toUtf8().toStdString()).empty()) {
      --start;
    }
    return before.mid(start);
  }
}

void EditorControl::add_at_caret(const QByteArray& bytes) {
  sci_->SendScintilla(QsciScintilla::SCI_ADDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.constData());
  sci_->SendScintilla(QsciScintilla::SCI_GOTOPOS, sci_->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS));
}

void EditorControl::replace_selected(const QByteArray& bytes) {
  sci_->beginUndoAction();
  sci_->SendScintilla(QsciScintilla::SCI_REPLACESEL, "");
  add_at_caret(bytes);
  sci_->endUndoAction();
}

void EditorControl::set_text(const QString& text) { set_bytes(crlf_utf8(text)); }

void EditorControl::set_bytes(const QByteArray& bytes) {
  drop_stepped_load();
  const bool was_read_only = sci_->isReadOnly();
  sci_->setReadOnly(false);
  // Through the target, not the selection: on a desktop every selection is offered to the other
  // programs, a copy of all it holds, 1.8 s of 60 MB.
  edit_keeping_marks([this, &bytes] {
    sci_->SendScintilla(QsciScintilla::SCI_SETTARGETRANGE, 0UL, static_cast<long>(sci_->length()));
    sci_->SendScintilla(QsciScintilla::SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()), bytes.constData());
  });
  // The caret after the text, as typing it would leave it.
  sci_->SendScintilla(QsciScintilla::SCI_GOTOPOS, static_cast<unsigned long>(sci_->length()));
  sci_->setReadOnly(was_read_only);
  set_wrapping(appearance_.line_wrapping);
}

std::pair<long, long> EditorControl::selected_line_range() const {
  const long from = sci_->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
  const long to = sci_->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND);
  const long from_line = sci_->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, from);
  long to_line = sci_->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, to);
  // A selection that ends at a line's start leaves that line out.
  if (to_line > from_line && to == sci_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, to_line)) --to_line;
  return {from_line, to_line};
}

QByteArrayView EditorControl::line_bytes(long line) const {
  const long start = sci_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line);
  const long length = sci_->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, line) - start;
  // The document's own bytes, valid until its next change.
  const auto* bytes = reinterpret_cast<const char*>(
      sci_->SendScintilla(QsciScintilla::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), length));
  return {bytes, length};
}

void EditorControl::read_selected_lines(const std::function<bool(const QString&)>& visit) const {
  const auto [first, last] = selected_line_range();
  for (long line = first; line <= last; ++line)
    if (!visit(QString::fromUtf8(line_bytes(line)))) return;
}

void EditorControl::edit_selected_lines(const std::function<QString(const QString&)>& edit) {
  const auto [first, last] = selected_line_range();
  edit_lines(first, last, [&edit](QByteArrayView before) { return edit(QString::fromUtf8(before)).toUtf8(); });
  sci_->SendScintilla(QsciScintilla::SCI_GOTOPOS, sci_->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, last));
}

void EditorControl::edit_every_line(const std::function<QString(const QString&)>& edit) {
  edit_lines(0, sci_->lines() - 1, [&edit](QByteArrayView before) { return edit(QString::fromUtf8(before)).toUtf8(); });
}

void EditorControl::edit_lines(long first, long last, const std::function<QByteArray(QByteArrayView)>& edit) {
  const bool was_read_only = sci_->isReadOnly();
  sci_->setReadOnly(false);
  // A line that was or becomes too long to be shown wrapped may change whether the text is.
  bool long_line = false;
  edit_keeping_marks([&] {
    // From the last line up, so that no edit moves a line still to come.
    for (long line = last; line >= first; --line) {
      const QByteArrayView before = line_bytes(line);
      const QByteArray after = edit(before);
      if (before == after) continue;
      long_line = long_line || std::max(before.size(), after.size()) + 2 > kLongestWrappedLine;
      const SharedEnds same = shared_ends(std::string_view(before.data(), static_cast<size_t>(before.size())),
                                          std::string_view(after.constData(), static_cast<size_t>(after.size())));
      const auto head = static_cast<qsizetype>(same.head), tail = static_cast<qsizetype>(same.tail);
      const long start = sci_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line);
      sci_->SendScintilla(QsciScintilla::SCI_SETTARGETRANGE, static_cast<unsigned long>(start + head),
                          static_cast<long>(start + before.size() - tail));
      const QByteArrayView changed = QByteArrayView(after).sliced(head, after.size() - head - tail);
      sci_->SendScintilla(QsciScintilla::SCI_REPLACETARGET, static_cast<uintptr_t>(changed.size()), changed.data());
    }
  });
  sci_->setReadOnly(was_read_only);
  if (long_line) set_wrapping(appearance_.line_wrapping);
}

void EditorControl::edit_keeping_marks(const std::function<void()>& edit) {
  const LineMarkers kept = line_markers();
  const long notified = sci_->SendScintilla(QsciScintilla::SCI_GETMODEVENTMASK);
  sci_->SendScintilla(QsciScintilla::SCI_SETMODEVENTMASK, static_cast<unsigned long>(kQuietEdit));
  sci_->beginUndoAction();
  sci_->SendScintilla(QsciScintilla::SCI_ADDUNDOACTION, static_cast<long>(kBeforeMarkedEdit), 0L);
  edit();
  put_line_markers(kept);
  sci_->SendScintilla(QsciScintilla::SCI_ADDUNDOACTION, static_cast<long>(kAfterMarkedEdit), 0L);
  sci_->endUndoAction();
  sci_->SendScintilla(QsciScintilla::SCI_SETMODEVENTMASK, static_cast<unsigned long>(notified));
}

// An Undo meets the point after the edit first, while the text is still the edited one, and a
// Redo the point before it: the marks are taken there and put back at the other point, once the
// text has changed back; between the two the editor is as quiet as during the edit.
void EditorControl::marks_on_undo_or_redo(int modification, int token) {
  if (!(modification & QsciScintilla::SC_MOD_CONTAINER)) return;
  const bool undo = modification & QsciScintilla::SC_PERFORMED_UNDO;
  const bool redo = modification & QsciScintilla::SC_PERFORMED_REDO;
  if ((undo && token == kAfterMarkedEdit) || (redo && token == kBeforeMarkedEdit)) {
    carried_markers_ = line_markers();
    notified_changes_ = sci_->SendScintilla(QsciScintilla::SCI_GETMODEVENTMASK);
    sci_->SendScintilla(QsciScintilla::SCI_SETMODEVENTMASK, static_cast<unsigned long>(kQuietEdit));
  }
  if ((undo && token == kBeforeMarkedEdit) || (redo && token == kAfterMarkedEdit)) {
    put_line_markers(carried_markers_);
    sci_->SendScintilla(QsciScintilla::SCI_SETMODEVENTMASK, static_cast<unsigned long>(notified_changes_));
  }
}

QString EditorControl::selected_text() const {
  return text_between(sci_->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART),
                      sci_->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND));
}

void EditorControl::replace_selection(const QString& text) { replace_selected(crlf_utf8(text)); }

QString EditorControl::word_at_caret() const {
  int line = 0, index = 0;
  sci_->getCursorPosition(&line, &index);
  return sci_->wordAtLineIndex(line, index);
}

QString EditorControl::line_text(int line) const {
  if (line < 1 || line > sci_->lines()) return {};
  return text_between(sci_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line - 1),
                      sci_->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, line - 1));
}

// From the editor itself: its notifications are held back during a long edit of ours.
bool EditorControl::modified() const { return sci_->SendScintilla(QsciScintilla::SCI_GETMODIFY) != 0; }
bool EditorControl::empty() const { return sci_->length() == 0; }

void EditorControl::set_wrapping(bool on) {
  // A text too large for colours is too large to wrap while the window answers; one coming in a
  // block at a time is wrapped once it is whole.
  on = on && coloured_ && !stepped_load_;
  if (on) {
    const long lines = sci_->SendScintilla(QsciScintilla::SCI_GETLINECOUNT);
    for (long line = 0; on && line < lines; ++line)
      on = sci_->SendScintilla(QsciScintilla::SCI_LINELENGTH, line) <= kLongestWrappedLine;
  }
  sci_->setWrapMode(on ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
  // Wrapping asks for a layout cache of the whole document, which every styling step walks:
  // colouring a long text would take time that grows with the square of its lines.
  sci_->SendScintilla(QsciScintilla::SCI_SETLAYOUTCACHE, QsciScintilla::SC_CACHE_PAGE);
}

void EditorControl::put_loaded_text(const QString& text) {
  const QByteArray bytes = crlf_utf8(text);
  put_as_loaded([&bytes](const TextReceiver& into) {
    into.begin(static_cast<size_t>(bytes.size()));
    into.take(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    return true;
  });
  loaded_from_.reset();
}

EditorControl::ViewPlace EditorControl::view_place() const {
  return {sci_->SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE),
          sci_->SendScintilla(QsciScintilla::SCI_GETXOFFSET), sci_->SendScintilla(QsciScintilla::SCI_GETANCHOR),
          sci_->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS)};
}

void EditorControl::put_view_place(const ViewPlace& place) {
  select_bytes(place.anchor, place.caret);
  sci_->SendScintilla(QsciScintilla::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(place.first_line));
  sci_->SendScintilla(QsciScintilla::SCI_SETXOFFSET, static_cast<unsigned long>(place.x_offset));
}

bool EditorControl::put_as_loaded(const std::function<bool(const TextReceiver&)>& hand_over) {
  drop_stepped_load();
  const HeldText held = hold_shown_text();
  const bool handed_over = hand_over(text_receiver());
  let_go_of(held, handed_over);
  return handed_over;
}

// The text comes into a document of its own, which takes the shown one's place once it is whole: a
// file refused on the way, or changed while it was read, leaves the editor as it was, its text,
// marks, undo history and view. Until then the shown document is held here too.
EditorControl::HeldText EditorControl::hold_shown_text() {
  const long shown = sci_->SendScintilla(QsciScintilla::SCI_GETDOCPOINTER);
  sci_->SendScintilla(QsciScintilla::SCI_ADDREFDOCUMENT, 0UL, shown);
  const HeldText held{shown, view_place(), sci_->isReadOnly(), coloured_, loaded_from_};
  // Text put in while wrapping is on is laid out whole before the call returns: a long source
  // held the window for half a minute. Put in unwrapped, it is wrapped afterwards a part at a
  // time while the window goes on answering.
  set_wrapping(false);
  return held;
}

TextReceiver EditorControl::text_receiver() {
  return TextReceiver{
      .begin = [this](size_t bytes) { begin_document(bytes); },
      .take =
          [this](std::string_view block) {
            sci_->SendScintilla(QsciScintilla::SCI_APPENDTEXT, static_cast<uintptr_t>(block.size()), block.data());
          },
  };
}

void EditorControl::let_go_of(const HeldText& held, bool loaded) {
  if (loaded) {
    sci_->SendScintilla(QsciScintilla::SCI_RELEASEDOCUMENT, 0UL, held.document);
    // The view keeps its horizontal place through a new text: one scrolled to the right of a long
    // line would show the next file's line numbers and none of its text.
    sci_->SendScintilla(QsciScintilla::SCI_SETXOFFSET, 0UL);
    sci_->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 1UL);
    sci_->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    sci_->setModified(false);
  } else {
    sci_->SendScintilla(QsciScintilla::SCI_SETDOCPOINTER, 0UL, held.document);
    sci_->SendScintilla(QsciScintilla::SCI_RELEASEDOCUMENT, 0UL, held.document);
    coloured_ = held.coloured;
    loaded_from_ = held.loaded_from;
    put_view_place(held.place);
  }
  set_wrapping(appearance_.line_wrapping);
  sci_->setReadOnly(held.read_only);
}

struct EditorControl::SteppedLoad {
  QString path;
  OpenedText opened;
  HeldText held{};
};

QString EditorControl::load_file_in_steps(const QString& path) {
  drop_stepped_load();
  stepped_load_ = std::make_unique<SteppedLoad>();
  stepped_load_->path = path;
  stepped_load_->held = hold_shown_text();
  loaded_from_.reset();
  stepped_load_->opened.start(path, longest_line_, false);
  // The first block before the call returns, and the end of a file no longer than that: its page
  // shows as soon as the window is drawn, and a file refused as it opens is said by the command
  // that loads it.
  std::optional<QString> end;
  while (!end && stepped_load_->opened.size() < source_block_bytes) end = take_load_step();
  if (!end) {
    load_steps_->start();
  } else if (end->isEmpty()) {
    emit loaded({});
  }
  return end.value_or(QString());
}

std::optional<QString> EditorControl::take_load_step() {
  // The text cannot be edited until it is whole.
  sci_->setReadOnly(false);
  QString refusal;
  const OpenedText::Step step = stepped_load_->opened.step(text_receiver(), &refusal);
  if (step == OpenedText::Step::more) {
    sci_->setReadOnly(true);
    return std::nullopt;
  }
  load_steps_->stop();
  const std::unique_ptr<SteppedLoad> ended = std::move(stepped_load_);
  let_go_of(ended->held, step == OpenedText::Step::done);
  if (step != OpenedText::Step::done) return refusal;
  took_file(ended->path, ended->opened);
  return QString();
}

void EditorControl::finish_load() {
  std::optional<QString> end;
  while (stepped_load_ && !end) end = take_load_step();
  if (end) emit loaded(*end);
}

void EditorControl::drop_stepped_load() {
  if (!stepped_load_) return;
  load_steps_->stop();
  const std::unique_ptr<SteppedLoad> dropped = std::move(stepped_load_);
  let_go_of(dropped->held, false);
}

void EditorControl::took_file(const QString& path, const OpenedText& opened) {
  file_format_ = opened.format();
  loaded_from_ = LoadedFile{path, opened.content_hash()};
  if (opened.marks()) put_user_marks(*opened.marks());
}

// The component keeps a style byte beside each byte of text unless its document is made without:
// a text past the bound of a source goes without.
void EditorControl::begin_document(size_t bytes) {
  coloured_ = bytes <= kLargestColouredText;
  const long options =
      coloured_ ? QsciScintilla::SC_DOCUMENTOPTION_DEFAULT : QsciScintilla::SC_DOCUMENTOPTION_STYLES_NONE;
  const long document = sci_->SendScintilla(QsciScintilla::SCI_CREATEDOCUMENT, 0UL, options);
  sci_->SendScintilla(QsciScintilla::SCI_SETDOCPOINTER, 0UL, document);
  // The editor holds the document alone from here, and lets a document begun before it go.
  sci_->SendScintilla(QsciScintilla::SCI_RELEASEDOCUMENT, 0UL, document);
  single_mark_lines_ = {};
  sci_->setUtf8(true);
  sci_->setEolMode(QsciScintilla::EolWindows);
  sci_->setReadOnly(false);
  // No undo step is kept of what comes in, which would hold it twice; the room is taken at once,
  // rather than grown as it comes, which would hold it twice on the way.
  sci_->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 0UL);
  sci_->SendScintilla(QsciScintilla::SCI_ALLOCATE, static_cast<unsigned long>(bytes + bytes / 64 + 1));
}

bool EditorControl::load_file(const QString& path, QString* error) { return open_file(path, false, error); }

bool EditorControl::load_file_ansi(const QString& path, QString* error) { return open_file(path, true, error); }

bool EditorControl::open_file(const QString& path, bool in_code_page, QString* error) {
  OpenedText opened;
  const bool loaded = put_as_loaded(
      [&](const TextReceiver& into) { return opened.read(path, longest_line_, in_code_page, into, error); });
  if (loaded) took_file(path, opened);
  return loaded;
}

bool EditorControl::save_file(const QString& path, bool with_marks, QString* error) {
  const EditorMarks marks = user_marks();
  const bool marks_line = with_marks && !marks.empty();
  QByteArray content = encode_text_file(marks_line ? append_marks_line(text(), marks) : text(), file_format_);
  if (marks_line) content += file_format_.after_marks_line;
  if (const QString failure = write_file_atomically(path, content); !failure.isEmpty()) {
    if (error) *error = failure;
    return false;
  }
  file_format_.marks_line = marks_line;
  sci_->setModified(false);
  return true;
}

QByteArray EditorControl::saved_text() const { return encode_text_file(text(), file_format_); }

QString EditorControl::saved_source_past_bounds() const {
  const QString content = text();
  EncodedSize saved(file_format_);
  saved.add(content);
  // A compiled program or a listing is read back to bounds of its own, known by its heading.
  const std::string head = content.left(512).toStdString();
  const TextBounds bounds = text_bounds_of(head);
  if (saved.bytes() > static_cast<int64_t>(bounds.bytes))
    return "is larger than " + QString::fromStdString(size_limit_text(bounds.bytes));
  if (saved.lines() > static_cast<int64_t>(bounds.lines))
    return "has more than " + QString::fromStdString(line_limit_text(bounds.lines));
  const size_t longest = longest_line_of(head);
  if (const EncodedSize::Line line = saved.longest_line(); line.bytes > static_cast<int64_t>(longest))
    return "has a line longer than " + QString::fromStdString(size_limit_text(longest)) + " (line " +
           QString::number(line.number) + ")";
  return {};
}

void EditorControl::undo() { sci_->undo(); }
void EditorControl::redo() { sci_->redo(); }
void EditorControl::cut() { sci_->cut(); }
void EditorControl::copy() { sci_->copy(); }
void EditorControl::paste() { sci_->paste(); }
bool EditorControl::has_focus() const { return sci_->hasFocus(); }

void EditorControl::insert_text(const QString& text) {
  const bool was_read_only = sci_->isReadOnly();
  sci_->setReadOnly(false);
  sci_->beginUndoAction();
  add_at_caret(crlf_utf8(text));
  sci_->endUndoAction();
  sci_->setReadOnly(was_read_only);
}

void EditorControl::select_whole_lines() {
  const auto [from_line, to_line] = selected_line_range();
  select_bytes(sci_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, from_line),
               sci_->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, to_line));
}

// As the editor's own Select All leaves it: the caret at the top, the anchor at the end, the view
// where it was.
void EditorControl::select_all() {
  const ViewPlace place = view_place();
  select_bytes(sci_->length(), 0);
  sci_->SendScintilla(QsciScintilla::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(place.first_line));
  sci_->SendScintilla(QsciScintilla::SCI_SETXOFFSET, static_cast<unsigned long>(place.x_offset));
}

void EditorControl::select_bytes(long anchor, long caret) {
  if (anchor == caret) {
    sci_->SendScintilla(QsciScintilla::SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
    return;
  }
  // One character first, which the editor offers as it offers every selection: it then draws the
  // selection as the desktop's own, in the selection colour. The whole range then goes without
  // the offer's copy, and is offered where it is.
  const long from = std::min(anchor, caret);
  sci_->SendScintilla(QsciScintilla::SCI_SETSEL, static_cast<unsigned long>(from),
                      sci_->SendScintilla(QsciScintilla::SCI_POSITIONAFTER, from));
  sci_->SendScintilla(QsciScintilla::SCI_SETSELECTION, static_cast<unsigned long>(caret), anchor);
  sci_->SendScintilla(QsciScintilla::SCI_SCROLLCARET);
  offer_selection(*sci_);
}

QString EditorControl::indent_text() const {
  const int line = current_line();
  if (line <= 1) return {};
  const QString above = line_text(line - 1);
  qsizetype length = 0;
  while (length < above.size() && (above[length] == u' ' || above[length] == u'\t')) ++length;
  return above.left(length);
}

// From the caret's byte position: the component's own line and index of the caret count the
// characters of its line one by one, some 30,000 in a line near 64 KB.
int EditorControl::current_line() const {
  return static_cast<int>(sci_->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION,
                                              sci_->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS))) +
         1;
}

QString EditorControl::current_line_text() const { return line_text(current_line()); }

QString EditorControl::previous_line_text() const {
  const int line = current_line();
  return line > 1 ? line_text(line - 1) : QString();
}

KeywordSpellingOf EditorControl::keyword_spelling() const {
  return [lexer = lexer_](std::string_view word) { return lexer->keyword_spelling(word); };
}

void EditorControl::apply_auto_case() { retype_line(current_line(), false); }

void EditorControl::auto_format_text() {
  const int top = first_visible_line();
  const int column = caret_column();
  const int line = current_line();
  const KeywordSpellingOf spelling = keyword_spelling();
  edit_lines(0, sci_->lines() - 1, [this, &spelling](QByteArrayView before) {
    const std::string after =
        auto_format_line(std::string_view(before.data(), static_cast<size_t>(before.size())), language_, spelling);
    return QByteArray(after.data(), static_cast<qsizetype>(after.size()));
  });
  set_caret(line, std::min(column, static_cast<int>(line_text(line).size())));
  set_first_visible_line(top);
}

bool EditorControl::typing_aids() const {
  return language_ == EditorLanguage::kBasic && (appearance_.auto_case || appearance_.auto_format);
}

void EditorControl::type_aids_on_line_left() {
  if (!typing_aids()) return;
  const int left = current_line() - 1;
  if (left >= 1) retype_line(left, appearance_.auto_format);
}

void EditorControl::retype_line(int line, bool format) {
  const long start = sci_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line - 1);
  const QByteArray bytes = bytes_between(start, sci_->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, line - 1));
  const std::string_view before(bytes.constData(), static_cast<size_t>(bytes.size()));
  const std::string after = format ? auto_format_line(before, language_, keyword_spelling())
                                   : auto_case_line(before, language_, keyword_spelling());
  replace_changed_bytes(start, before, after);
}

// The rest of the line stays as it was: a line near 64 KB, cased at the end of every word typed
// into it, was replaced whole each time, and laid out and coloured anew.
void EditorControl::replace_changed_bytes(long at, std::string_view before, std::string_view after) {
  const SharedEnds same = shared_ends(before, after);
  const size_t same_start = same.head, same_end = same.tail;
  if (same_start == before.size() && same_start == after.size()) return;
  const long from = at + static_cast<long>(same_start);
  const long to = at + static_cast<long>(before.size() - same_end);
  const std::string_view replacement = after.substr(same_start, after.size() - same_end - same_start);
  long caret = sci_->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
  // A caret after the change moves with the text behind it; one inside it keeps its place there.
  if (caret >= to) caret += static_cast<long>(after.size()) - static_cast<long>(before.size());
  else if (caret > from) caret = std::min(caret, from + static_cast<long>(replacement.size()));
  sci_->beginUndoAction();
  sci_->SendScintilla(QsciScintilla::SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
  sci_->SendScintilla(QsciScintilla::SCI_REPLACETARGET, static_cast<unsigned long>(replacement.size()),
                      replacement.data());
  sci_->endUndoAction();
  sci_->SendScintilla(QsciScintilla::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret));
}

int EditorControl::caret_column() const { return column_at(sci_->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS)); }

int EditorControl::line_count() const { return sci_->lines(); }
// Text lines, not display lines, so that a change of wrapping keeps the same line on top.
int EditorControl::first_visible_line() const {
  return static_cast<int>(sci_->SendScintilla(QsciScintilla::SCI_DOCLINEFROMVISIBLE, sci_->firstVisibleLine())) + 1;
}

void EditorControl::set_first_visible_line(int line) {
  const long last = std::max(0, sci_->lines() - 1);
  const long text_line = std::clamp<long>(line - 1, 0, last);
  sci_->setFirstVisibleLine(static_cast<int>(sci_->SendScintilla(QsciScintilla::SCI_VISIBLEFROMDOCLINE, text_line)));
}

void EditorControl::goto_line(int line) {
  const int target = std::clamp(line - 1, 0, std::max(0, sci_->lines() - 1));
  sci_->setCursorPosition(target, 0);
  sci_->ensureLineVisible(target);
}

void EditorControl::show_line(int line) { sci_->ensureLineVisible(line - 1); }

void EditorControl::center_line(int line) {
  goto_line(line);
  const int on_screen = static_cast<int>(sci_->SendScintilla(QsciScintilla::SCI_LINESONSCREEN));
  set_first_visible_line(std::max(1, line - on_screen / 2));
}

void EditorControl::select_line(int line) {
  if (line < 1 || line > sci_->lines()) return;
  select_bytes(line_position(line, 0),
               sci_->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, static_cast<long>(line - 1)));
}

int EditorControl::selection_anchor() const {
  const long anchor = sci_->SendScintilla(QsciScintilla::SCI_GETANCHOR);
  return static_cast<int>(sci_->SendScintilla(QsciScintilla::SCI_COUNTCODEUNITS, 0UL, anchor));
}

int EditorControl::caret_position() const {
  const long caret = sci_->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
  return static_cast<int>(sci_->SendScintilla(QsciScintilla::SCI_COUNTCODEUNITS, 0UL, caret));
}

void EditorControl::set_selection_positions(int anchor, int caret) {
  // Past the document's end the editor answers 0: the end, then.
  const auto position = [this](int units) {
    if (units <= 0) return 0L;
    const long at = sci_->SendScintilla(QsciScintilla::SCI_POSITIONRELATIVECODEUNITS, 0UL, static_cast<long>(units));
    return at > 0 ? at : static_cast<long>(sci_->length());
  };
  select_bytes(position(anchor), position(caret));
}

void EditorControl::scroll_down() {
  sci_->SendScintilla(QsciScintilla::SCI_LINESCROLL, 0L, static_cast<long>(kScrollStep));
}

void EditorControl::scroll_up() {
  sci_->SendScintilla(QsciScintilla::SCI_LINESCROLL, 0L, static_cast<long>(-kScrollStep));
}

void EditorControl::set_caret(int line, int column) {
  sci_->SendScintilla(QsciScintilla::SCI_GOTOPOS, line_position(line, column));
}

void EditorControl::set_selection(int line, int column, int end_line, int end_column) {
  select_bytes(line_position(line, column), line_position(end_line, end_column));
}

bool EditorControl::find_next(const QString& text) {
  return sci_->findFirst(text, false, search_flags_ & kSearchMatchCase, search_flags_ & kSearchWholeWord, false, true);
}

bool EditorControl::find_next_wrap(const QString& text) {
  return sci_->findFirst(text, false, search_flags_ & kSearchMatchCase, search_flags_ & kSearchWholeWord, true, true);
}

EditorControl::ReplaceAllResult EditorControl::replace_all(const QString& find, const QString& replacement) {
  if (find.isEmpty()) return {};
  // A find text with a line break in it may match across lines, and is looked for in the text
  // whole; any other is looked for line by line, and only the lines it is in are changed.
  const bool across_lines = find.contains(u'\r') || find.contains(u'\n');
  // Measured before it is built, and only until it passes a bound: a short text replaced by a
  // long one many times over would take gigabytes on the way to a file that does not open again,
  // and a replacement pasted with a line break in it multiplies the lines.
  constexpr auto byte_limit = static_cast<int64_t>(source_file_limit);
  constexpr auto line_limit = static_cast<int64_t>(source_line_limit);
  EncodedSize saved(file_format_);
  const auto within = [&saved] { return saved.bytes() <= byte_limit && saved.lines() <= line_limit; };
  int32_t count = 0;
  const auto measure = [&](const QString& text) {
    count += for_each_replaced_piece(text, find, replacement, search_flags_, [&saved, &within](QStringView piece) {
      saved.add(piece);
      return within();
    });
  };
  const long lines = sci_->lines();
  // Taken once: measured, then replaced in.
  const QString whole = across_lines ? text() : QString();
  if (across_lines) measure(whole);
  for (long line = 0; !across_lines && line < lines && within(); ++line) {
    measure(QString::fromUtf8(line_bytes(line)));
    const long end = sci_->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, line);
    saved.add(
        QString::fromLatin1(bytes_between(end, sci_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line + 1))));
  }
  if (saved.bytes() > byte_limit) return {0, SourceBound::bytes};
  if (saved.lines() > line_limit) return {0, SourceBound::lines};
  if (count == 0) return {};
  const int first = first_visible_line();
  const int caret_line = current_line();
  if (across_lines) {
    set_text(replace_all_text(whole, find, replacement, search_flags_).text);
  } else {
    edit_lines(0, lines - 1, [this, &find, &replacement](QByteArrayView before) {
      const QString line = QString::fromUtf8(before);
      if (corvanta::find_text(line, find, 0, search_flags_) < 0) return before.toByteArray();
      // A line break in the replacement is the editor's, CR LF, as in any text put in.
      return crlf_utf8(replace_all_text(line, find, replacement, search_flags_).text);
    });
  }
  set_caret(caret_line, 0);
  set_first_visible_line(first);
  return {count};
}

bool EditorControl::find_plain(const QString& text, bool from_top) {
  int line = 0, index = 0;
  sci_->getCursorPosition(&line, &index);
  if (sci_->findFirst(text, false, false, false, false, true, from_top ? 0 : line, from_top ? 0 : index)) return true;
  sci_->setCursorPosition(line, index);
  return false;
}

bool EditorControl::find_text(const QString& text) { return find_plain(text, false); }

bool EditorControl::find_definition(const QString& pattern) { return find_plain(pattern, true); }

}  // namespace corvanta
