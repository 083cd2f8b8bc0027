// The source editor shared by the assembler and BASIC windows: coloured text with keywords by
// class, a marks column with bookmarks, breakpoints, error lines and the two tracking marks,
// find and replace, files with the marks line, and the events the windows react to. Lines
// count from 1 here, as the assembler counts source and listing lines; texts use CR LF in the
// editor, and a file is saved with the line ends and encoding it was opened with.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "line_length_bound.h"
#include "marks_text.h"
#include "opened_text.h"
#include "source_tokens.h"
#include "text_file_format.h"

class QKeyEvent;
class QsciScintilla;
class QTimer;
class QToolButton;

namespace corvanta {

class AccessibleChanges;
class KeywordLexer;

// Font, colours and wrapping of one editor, as the editor settings give them.
struct EditorAppearance {
  QString font_name = "Lucida Console";
  int32_t font_size = 10;
  QColor back{255, 255, 255}, text{0, 0, 0};
  QColor line_numbers_back{240, 240, 240}, line_numbers_text{128, 128, 128};
  QColor margin{249, 249, 251}, caret_line{249, 249, 251};
  QColor keyword, keyword2, keyword3, comment, string;
  QColor bookmark, breakpoint, error, track_mark, track_mark_next;
  // BASIC only: the colours of ASM lines and separators, and the two typing aids the BASIC
  // windows follow.
  QColor asm_line, separator;
  bool auto_case = false, auto_format = false;
  bool line_wrapping = false;
};

class EditorControl : public QWidget {
  Q_OBJECT
 public:
  explicit EditorControl(QWidget* parent = nullptr);
  ~EditorControl() override;

  // Set-up
  void set_language(EditorLanguage language);
  EditorLanguage language() const { return language_; }
  void set_read_only(bool on);
  bool read_only() const;
  void set_focus_on_mouse_move(bool on) { focus_on_mouse_move_ = on; }
  bool focus_on_mouse_move() const { return focus_on_mouse_move_; }
  // True: a wheel step raises wheel_down/wheel_up instead of scrolling.
  void set_wheel_events(bool on) { wheel_events_ = on; }
  bool wheel_events() const { return wheel_events_; }
  void set_navigation_button(bool shown);
  bool navigation_button() const;
  // The navigation button has the keys: a click it reports came from Space, Enter or the menu key.
  bool navigation_button_has_focus() const;
  // 1: tracking marks colour the whole line; 2: they are arrows in the marks column.
  void set_tracking_mark_style(int style);
  // Restyles the editor; text, undo history, modified flag, marks and the top line stay.
  void apply_appearance(const EditorAppearance& appearance);
  const EditorAppearance& appearance() const { return appearance_; }

  // Keywords
  void clear_keywords();
  void add_keyword(const QString& word, int32_t keyword_class);
  // A whole table at once: the text is recoloured once, not once per word.
  void add_keywords(const std::vector<std::pair<QString, int32_t>>& words);
  // After a change of the words: what is shown takes the new colours now, the rest as it comes
  // into view.
  void restyle_shown();
  int keyword_count() const;

  // Text
  // An empty new text: no undo history, unmodified, no marks, the format of a new file.
  void clear();
  // Puts the text as a file load does: no undo history, unmodified, no marks; saving writes it
  // in the format given.
  void load_text(const QString& text, const TextFileFormat& format);
  QString text() const;
  // Replaces everything as one undo step. Every mark stays on its line number, and Undo and Redo
  // bring the marks back with the text.
  void set_text(const QString& text);
  QString selected_text() const;  // from the selection's start to its end
  void replace_selection(const QString& text);
  QString word_at_caret() const;
  QString line_text(int line) const;  // without its line break
  bool modified() const;
  bool empty() const;

  // Files. Loading takes a final marks line off the text and restores its marks; saving with
  // marks writes it. Saving goes through a temporary file that replaces the old one only
  // once it is complete; a failure leaves the old file and returns the reason. The marks line
  // is written only when there are marks. A file that is no valid UTF-8 loads in the Western
  // code page; the ANSI load reads the code page and saves UTF-8. A load that fails (a file
  // refused, or one that kept changing while it was read) leaves the editor as it was and returns
  // the reason.
  bool load_file(const QString& path, QString* error = nullptr);
  // The longest line, in bytes, of a file that loads: line_length_limit unless set.
  void set_longest_line(size_t bytes) { longest_line_ = bytes; }
  bool load_file_ansi(const QString& path, QString* error = nullptr);
  // Loads the file as load_file does, but a block at a time, each when the event loop has nothing
  // else to do, the text shown as it comes: a listing of 420 MB shows its first page at once and
  // the window answers meanwhile. The text cannot be edited until it is whole. The first block
  // (source_block_bytes) is taken before the call returns, a file no longer than that whole; a file
  // refused by then is refused at once, the editor as it was, and the refusal returned. Otherwise
  // "" and loaded() tells the end (before the call returns when it came by then). Any other text
  // put in, or another load, gives the load up: the editor is as it was before it, and loaded() is
  // not told.
  QString load_file_in_steps(const QString& path);
  bool loading() const { return stepped_load_ != nullptr; }
  // The rest of a load in steps taken at once, for a command that needs the whole text.
  void finish_load();
  bool save_file(const QString& path, bool with_marks, QString* error = nullptr);
  // The text as a save writes it, in its file's encoding and line ends, without the marks line.
  QByteArray saved_text() const;
  // How the file saved from the text, its marks line aside, would pass the bounds that every
  // source is opened within (source_file_limit, source_line_limit, line_length_limit), as the
  // refusal to open it would say: "is larger than 64 MB", "has more than 250,000 lines" or "has a
  // line longer than 64 KB (line 3)"; "" when it keeps within them.
  QString saved_source_past_bounds() const;
  // How the text is saved: the format of the file it was loaded from.
  const TextFileFormat& file_format() const { return file_format_; }
  // The file the text was last loaded from, and the hash of the bytes read (content_hash.h), for a
  // reader of the same file that must know whether it read what the editor shows; nothing once
  // another text is put in. Edits do not count: the listing viewer, which asks, is read-only.
  struct LoadedFile {
    QString path;
    uint64_t content_hash = 0;
  };
  const std::optional<LoadedFile>& loaded_from() const { return loaded_from_; }
  // The file was no UTF-8 text and is held, and saved, in the Western code page.
  bool read_as_windows_1252() const { return file_format_.encoding == TextEncoding::kWindows1252; }

  // Editing
  void undo();
  void redo();
  void cut();
  void copy();
  void paste();
  bool has_focus() const;
  void insert_text(const QString& text);  // at the caret, which moves after it
  // The whole text selected, as Ctrl+A selects it.
  void select_all();
  void select_whole_lines();
  // Each line select_whole_lines would select, without its line break, handed to `visit` in order
  // until it returns false.
  void read_selected_lines(const std::function<bool(const QString&)>& visit) const;
  // Each of those lines replaced by what `edit` makes of it: the editor is handed only
  // the part of a line that differs, every line keeps its marks, and Undo brings back text and
  // marks in one step. The caret goes to the end of the last line.
  void edit_selected_lines(const std::function<QString(const QString&)>& edit);
  // The same for every line of the text; the caret stays in its line.
  void edit_every_line(const std::function<QString(const QString&)>& edit);
  QString indent_text() const;  // the leading blanks and tabs of the line above the caret
  // Keywords of the caret's line outside comments and strings take the spelling they were
  // handed over with. With auto case or auto format on, a BASIC editor does this while typing:
  // to the caret's line at the end of every word, and to the line left by a new line, which
  // auto format also formats.
  void apply_auto_case();
  // Every line formatted (auto_format_line) as one undo step, only the bytes that change handed
  // to the editor; marks, caret line and view stay.
  void auto_format_text();

  // View. A column counts the UTF-16 units of line_text before it, as a QString index does.
  int current_line() const;
  QString current_line_text() const;
  QString previous_line_text() const;  // the line above the caret; "" on the first line
  int caret_column() const;            // 0 = line start
  int line_count() const;
  int first_visible_line() const;
  void set_first_visible_line(int line);  // 1000000 reaches the end
  void goto_line(int line);               // caret to the line start, line in view
  void show_line(int line);               // scrolls only when the line is out of view
  void center_line(int line);             // caret to the line, which is scrolled to the middle
  void select_line(int line);
  void scroll_down();
  void scroll_up();
  void set_caret(int line, int column);
  void set_selection(int line, int column, int end_line, int end_column);
  // Positions in the whole text, from 0, in UTF-16 units as a QString of text() counts them.
  int selection_anchor() const;
  int caret_position() const;
  void set_selection_positions(int anchor, int caret);

  // Find. Both select the match: find_next stops at the end of the text, find_next_wrap
  // goes on from the top. False when there is no match.
  void set_search_flags(int32_t flags) { search_flags_ = flags; }
  bool find_next(const QString& text);
  bool find_next_wrap(const QString& text);
  // Replaces every match as one undo step and returns the count; only the lines with a match
  // change, unless the find text holds a line break. Refused, with nothing changed,
  // when the file saved from the result would pass source_file_limit or source_line_limit before
  // its marks line: no reader takes it back. `passed` says which.
  enum class SourceBound { none, bytes, lines };
  struct ReplaceAllResult {
    int32_t count = 0;
    SourceBound passed = SourceBound::none;
  };
  ReplaceAllResult replace_all(const QString& find, const QString& replacement);
  // Forward from the caret without regard to case, selecting the match; the caret stays
  // where it was when there is none.
  bool find_text(const QString& text);
  // The same from the top of the text.
  bool find_definition(const QString& pattern);

  // Marks
  void toggle_bookmark(int line);
  void clear_bookmarks();
  void previous_bookmark();
  void next_bookmark();
  QString bookmark_lines() const;  // "" or ",3,7"
  void toggle_breakpoint(int line);
  void clear_breakpoints();
  void previous_breakpoint();
  void next_breakpoint();
  QString breakpoint_lines() const;
  std::vector<int> bookmark_list() const;
  std::vector<int> breakpoint_list() const;
  QString marks_state() const;
  void restore_marks_state(const QString& state);
  // A click in the marks column puts the caret on that line.
  void note_marks_column_click(int line);
  // Off: bookmarks are kept and saved with the text but not drawn, for a window without
  // bookmarks that still must not lose those a file brings in its marks line.
  void set_bookmarks_shown(bool shown);

  // Tracking and errors
  void mark_pc_line(int line);
  void clear_pc_mark();
  void mark_next_line(int line);
  void clear_next_mark();
  // The line where a run stopped at a breakpoint; it goes when that breakpoint is removed.
  void mark_break_line(int line);
  void clear_break_mark();
  // The marks column is shown only while marks can be set.
  void set_marker_margin(bool shown);
  void mark_error_line(int line);
  void clear_error_marks();
  std::vector<int> error_lines() const;
  void next_error_mark();  // wraps to the first one

  // The inner editor, for tests that type and click.
  QsciScintilla* scintilla() const { return sci_; }

 signals:
  void focus_gained();
  void new_line();
  void mouse_moved(int button, int shift, int x, int y);
  void mouse_down(int button, int shift, int x, int y);
  void mouse_up(int button, int shift, int x, int y);
  void key_pressed(int key, int shift);
  void wheel_down();
  void wheel_up();
  void margin_clicked(int button, int line);  // 1 left, 2 right
  // A word was followed by another character; a keyword that begins with "#" is one word.
  void word_completed(const QString& word);
  void navigation_clicked(int button);  // 1 left (bookmarks), 2 right (breakpoints)
  // The end of load_file_in_steps: "" once the whole file came in, else the refusal that names the
  // file, and the editor as it was before the load.
  void loaded(const QString& refusal);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<int> marker_lines(int marker) const;
  void set_marker_lines(int marker, const std::vector<int>& lines);
  void toggle_marker(int marker, int line);
  void go_to_marker(int marker, bool forward);
  // The run's PC, next and breakpoint-stop marks each stand on one line at most. The editor finds
  // a mark only by walking every line, and tracking moves these after every instruction, so each
  // is taken from the line it was put on; a mark that an edit moved away is looked for.
  void set_single_marker(int marker, int line);
  void remove_single_marker(int marker);
  // The line (from 0) a single mark was put on, -1 for none; not known after the marks of every
  // line were put back at once.
  struct SingleMarkLine {
    int line = -1;
    bool known = true;
  };
  SingleMarkLine& single_mark_line(int marker);
  std::array<SingleMarkLine, 3> single_mark_lines_{};
  // The bookmarks and breakpoints, which the text and its file carry.
  EditorMarks user_marks() const;
  void put_user_marks(const EditorMarks& marks);
  // Forward without regard to case from the caret or from the top, selecting the match; the
  // caret stays where it was when there is none.
  bool find_plain(const QString& text, bool from_top);
  // The selection from anchor to caret (byte positions), the caret in view, offered to the other
  // programs of the desktop only where it is (offered_selection.h).
  void select_bytes(long anchor, long caret);
  void put_loaded_text(const QString& text);
  // Where the view stands in its text: kept through a load that fails.
  struct ViewPlace {
    long first_line, x_offset, anchor, caret;
  };
  // What a load keeps of the text shown until the new one is whole, to put it back if it is not.
  struct HeldText {
    long document;
    ViewPlace place;
    bool read_only, coloured;
    std::optional<LoadedFile> loaded_from;
  };
  // Puts the text in as a file load does, from the editor's bytes that hand_over gives its
  // receiver; false, the editor as it was, when hand_over fails.
  bool put_as_loaded(const std::function<bool(const TextReceiver&)>& hand_over);
  HeldText hold_shown_text();
  TextReceiver text_receiver();
  // The new text stays, or the held one is back.
  void let_go_of(const HeldText& held, bool loaded);
  // The next block of load_file_in_steps; at the load's end "" or the refusal.
  std::optional<QString> take_load_step();
  void drop_stepped_load();
  // What a whole file brings beside its text: its format, its name and hash, its marks.
  void took_file(const QString& path, const OpenedText& opened);
  // A new document in the view for a text of about `bytes`, the one before it let go unless held.
  void begin_document(size_t bytes);
  ViewPlace view_place() const;
  void put_view_place(const ViewPlace& place);
  bool open_file(const QString& path, bool in_code_page, QString* error);
  // Wrapping on or off, with the layout cache kept to a page; off for a text with a line too
  // long to wrap while the window answers.
  void set_wrapping(bool on);
  // The text between two byte positions of the document, and its bytes.
  QString text_between(long from, long to) const;
  QByteArray bytes_between(long from, long to) const;
  // The first and the last line (from 0) of the selection's whole lines.
  std::pair<long, long> selected_line_range() const;
  // A line's bytes without its line break, as the document holds them until its next change.
  QByteArrayView line_bytes(long line) const;
  // The byte position of a column (UTF-16 units) of a line from 1, at most the line's end.
  long line_position(int line, int column) const;
  int column_at(long position) const;
  // The marks of every marked line, the block separators aside (the colouring sets those).
  using LineMarkers = std::vector<std::pair<int, unsigned>>;
  LineMarkers line_markers() const;
  void put_line_markers(const LineMarkers& markers);
  // An edit that keeps the number of every line's marks, as one undo step. The editor would
  // gather the marks of the lines an edit takes away onto the line before them: they are put back
  // where they stood, and again where the edit is undone or redone. The edit and its Undo and
  // Redo go without the editor's notification of every change.
  void edit_keeping_marks(const std::function<void()>& edit);
  // Lines first to last (from 0), each replaced by what `edit` makes of its bytes, from the last up
  // so that no edit moves a line still to come, each handed to the editor as only the bytes that
  // differ: a wrapped line the edit leaves alone is not laid out again. One undo step that keeps
  // the marks (edit_keeping_marks).
  void edit_lines(long first, long last, const std::function<QByteArray(QByteArrayView)>& edit);
  void marks_on_undo_or_redo(int modification, int token);
  // The word that a character typed at the caret, no word character itself, completes: the word
  // before it, a "#" that begins a keyword with it; "" when there is none. Only the end of the line
  // is read: a key typed into a line near 64 KB comes here.
  QString word_before_typed_character() const;
  // Replaces everything as one undo step, with the editor's bytes; marks stay on their lines.
  void set_bytes(const QByteArray& bytes);
  // Inserts UTF-8 bytes at the caret, which moves after them and into view.
  void add_at_caret(const QByteArray& bytes);
  // The selection replaced by UTF-8 bytes, as one undo step; the caret goes after them.
  void replace_selected(const QByteArray& bytes);
  void place_navigation_button();
  bool typing_aids() const;
  // An enabled command of the editor's window has this key as its shortcut.
  bool window_command_key(const QKeyEvent& key) const;
  void type_aids_on_line_left();
  // The line auto cased, or auto formatted, in place.
  void retype_line(int line, bool format);
  // The bytes `before` of the document at `at` become `after`, as one undo step that replaces
  // only the bytes that differ; the caret keeps its place in the text around them.
  void replace_changed_bytes(long at, std::string_view before, std::string_view after);
  std::function<std::string_view(std::string_view)> keyword_spelling() const;
  void define_tracking_markers();

  QsciScintilla* sci_;
  std::unique_ptr<AccessibleChanges> accessible_changes_;
  KeywordLexer* lexer_ = nullptr;
  QToolButton* navigation_;
  // The load_file_in_steps under way, and the timer that takes its blocks.
  struct SteppedLoad;
  std::unique_ptr<SteppedLoad> stepped_load_;
  QTimer* load_steps_;
  EditorLanguage language_ = EditorLanguage::kAssembler;
  int32_t search_flags_ = 0;
  int tracking_style_ = 1;
  bool focus_on_mouse_move_ = false;
  bool wheel_events_ = false;
  // A right press on the marks column toggles a breakpoint; its release is swallowed with it.
  bool right_press_in_marks_ = false;
  EditorAppearance appearance_;
  TextFileFormat file_format_;
  std::optional<LoadedFile> loaded_from_;
  size_t longest_line_ = line_length_limit;
  // The marks as they stood before an Undo or Redo of an edit that keeps them changed its text,
  // and the notifications the editor sent before it.
  LineMarkers carried_markers_;
  long notified_changes_ = 0;
  // The document keeps the text's colours: false for a text past the bound on a source's bytes.
  bool coloured_ = true;
};

}  // namespace corvanta
