// The editor control: settings applied in place, marks, colours of BASIC and inline assembly,
// line ends, saving and loading with their marks and formats, odd files, find.
#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "foundation/editor/editor_control.h"
#include "foundation/editor/editor_settings.h"
#include "foundation/editor/line_length_bound.h"
#include "foundation/editor/offered_selection.h"
#include "foundation/editor/source_tokens.h"
#include "foundation/input_file.h"
#include "foundation/settings_store.h"
#include "foundation/tests/odd_files.h"
#include "foundation/windows/installed_fonts.h"
#include "foundation/windows_1252_table.h"

namespace corvanta {

class EditorControlTest : public QObject {
  Q_OBJECT

  QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A file loaded as File, Open, Open ANSI File and the listing pane load it; true when it came in.
  enum class Load { whole, in_code_page, in_steps };
  static bool load(EditorControl& editor, Load way, const QString& path, QString* error) {
    if (way == Load::whole) return editor.load_file(path, error);
    if (way == Load::in_code_page) return editor.load_file_ansi(path, error);
    QSignalSpy loaded(&editor, &EditorControl::loaded);
    *error = editor.load_file_in_steps(path);
    if (!error->isEmpty()) return false;
    if (loaded.isEmpty() && !loaded.wait(120'000)) return false;
    *error = loaded.first().first().toString();
    return error->isEmpty() && loaded.size() == 1 && !editor.loading();
  }

 private slots:
  // Settings are restyling only: what the user has in the editor stays, whatever the apply
  // changes, and the values come from the store, not from edits that were never saved.
  void applying_settings_keeps_text_marks_view_and_takes_stored_values() {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath("settings.ini"));
    EditorSettings stored = load_editor_settings(store, 1.0);
    stored.ec_settings.color_back = rgb_setting(0x102030);
    stored.ea_settings.color_back = rgb_setting(0x405060);
    stored.ea_settings.line_wrapping = true;
    stored.ea_settings.font_size = 14;
    save_editor_settings(store, stored);
    EditorSettings unsaved = load_editor_settings(store, 1.0);
    unsaved.ec_settings.color_back = rgb_setting(0xFF0000);  // edited, never saved

    for (const bool basic : {true, false}) {
      EditorControl editor;
      editor.set_language(basic ? EditorLanguage::kBasic : EditorLanguage::kAssembler);
      editor.resize(300, 200);
      editor.show();
      QString text;
      for (int line = 1; line <= 200; ++line)
        text += QString("line %1 with some words in it to wrap around\r\n").arg(line);
      editor.set_text(text);
      editor.toggle_bookmark(60);
      editor.toggle_breakpoint(75);
      editor.set_first_visible_line(50);
      const QString marks = editor.marks_state();
      if (basic) {
        apply_basic_editor_settings(editor, store, 1.0);
        QCOMPARE(editor.appearance().back, QColor(0x10, 0x20, 0x30));
        QVERIFY(editor.appearance().auto_case);
      } else {
        apply_asm_editor_settings(editor, store, 1.0);
        QCOMPARE(editor.appearance().back, QColor(0x40, 0x50, 0x60));
        QCOMPARE(editor.appearance().font_size, 14);
      }
      QCOMPARE(editor.text(), text);
      QCOMPARE(editor.marks_state(), marks);
      QCOMPARE(editor.first_visible_line(), 50);
      QVERIFY(editor.modified());
      QVERIFY(editor.scintilla()->isUndoAvailable());
    }
  }

  // An error mark on the caret's line shows through the caret-line highlight.
  void an_error_mark_stays_visible_on_the_caret_line() {
    EditorControl editor;
    EditorAppearance look;
    look.font_name = "Monospace";
    look.font_size = 10;
    look.back = Qt::white;
    look.text = Qt::black;
    look.caret_line = QColor(0xE0, 0xE8, 0xFF);
    look.error = QColor(0xFF, 0x60, 0x60);
    editor.apply_appearance(look);
    editor.resize(300, 120);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.set_text("nop\nnop\nnop");
    editor.goto_line(2);
    editor.mark_error_line(2);
    editor.setFocus();
    QTest::qWait(50);
    QWidget* viewport = editor.scintilla()->viewport();
    const int y = editor.scintilla()->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0L,
                                                    editor.scintilla()->positionFromLineIndex(1, 0)) +
                  4;
    const QColor shown = viewport->grab().toImage().pixelColor(viewport->width() - 10, y);
    QVERIFY2(shown.red() > shown.blue() + 40, qPrintable(shown.name()));
  }

  // The BASIC settings' ASM line and separator colours reach what the editor shows: the
  // colour of an inline-assembly line and the line drawn under the end of a procedure.
  void basic_asm_lines_and_block_separators_take_their_colours() {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath("settings.ini"));
    EditorControl editor;
    editor.set_language(EditorLanguage::kBasic);
    editor.resize(300, 160);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.set_text("Proc p()\r\n  ASM: ld a,1 ' load\r\nEnd Proc\r\nPrint 1\r\n");
    editor.goto_line(1);
    QsciScintilla* sci = editor.scintilla();
    const auto style_at = [sci](int line, int column) {
      return static_cast<int>(
          sci->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, sci->positionFromLineIndex(line, column)));
    };
    const auto style_colour = [sci](int style) {
      const auto bgr =
          static_cast<QRgb>(sci->SendScintilla(QsciScintilla::SCI_STYLEGETFORE, static_cast<unsigned long>(style)));
      return QColor(qBlue(bgr), qGreen(bgr), qRed(bgr));
    };
    const auto under_line = [sci](int line) {
      QTest::qWait(20);
      const long top =
          sci->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0L, sci->positionFromLineIndex(line, 0));
      const long below = top + sci->SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, static_cast<unsigned long>(line));
      return sci->viewport()->grab().toImage().pixelColor(sci->viewport()->width() - 10, static_cast<int>(below) - 1);
    };
    const uint32_t rounds[][2] = {{0x009696, 0xB0B0B0}, {0xC02040, 0x2040C0}};  // ASM line, separator
    for (const auto& [asm_line, separator] : rounds) {
      EditorSettings settings = load_editor_settings(store, 1.0);
      settings.ec_settings.color_asm = rgb_setting(asm_line);
      settings.ec_settings.color_annotation = rgb_setting(separator);
      save_editor_settings(store, settings);
      apply_basic_editor_settings(editor, store, 1.0);
      sci->SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
      QCOMPARE(style_at(1, 8), int(kStyleAsmLine));
      QCOMPARE(style_colour(style_at(1, 8)), QColor::fromRgb(asm_line));
      QCOMPARE(style_at(1, 15), int(kStyleComment));
      QCOMPARE(style_at(0, 0), int(kStyleDefault));
      QCOMPARE(under_line(2), QColor::fromRgb(separator));
      QVERIFY(under_line(1) != QColor::fromRgb(separator));
    }
    // The separator shows on the caret's line too, also under the last line of the text, where
    // the caret line is highlighted.
    editor.set_text("Proc p()\r\nEnd Proc");
    editor.goto_line(2);
    editor.setFocus();
    QCOMPARE(under_line(1), QColor::fromRgb(rounds[1][1]));
    // The separator follows the text: it leaves a line that no longer ends a block.
    editor.set_text("Proc p()\r\nEnd Pro\r\n");
    sci->SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
    QCOMPARE(sci->markersAtLine(1), 0u);
    editor.set_language(EditorLanguage::kAssembler);
    editor.set_text("End Proc\r\nnop\r\n");
    sci->SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
    QCOMPARE(sci->markersAtLine(0), 0u);
  }

  void text_uses_crlf_and_lines_count_from_one() {
    EditorControl editor;
    editor.set_text("ld a,1\nnop\r\n  ret");
    QCOMPARE(editor.text(), QString("ld a,1\r\nnop\r\n  ret"));
    QCOMPARE(editor.line_count(), 3);
    QCOMPARE(editor.line_text(2), QString("nop"));
    editor.goto_line(3);
    QCOMPARE(editor.current_line(), 3);
    QCOMPARE(editor.caret_column(), 0);
    QVERIFY(editor.modified());
    editor.clear();
    QVERIFY(editor.empty());
    QVERIFY(!editor.modified());
  }

  void save_and_load_round_trip_keeps_marks_in_the_last_line() {
    QTemporaryDir dir;
    const QString path = dir.filePath("prog.asm");
    EditorControl editor;
    editor.set_text("start: ld a,1\r\nnop\r\nret\r\n");
    editor.toggle_bookmark(1);
    editor.toggle_breakpoint(2);
    editor.toggle_breakpoint(3);
    QVERIFY(editor.save_file(path, true));
    QVERIFY(!editor.modified());
    const QByteArray saved = read(path);  // a new file: LF line ends
    QVERIFY(saved.startsWith("start: ld a,1\nnop\nret\n\n'quillmoor_bookmarks_and_breakpoints_info:"));

    EditorControl other;
    QVERIFY(other.load_file(path));
    QCOMPARE(other.text(), QString("start: ld a,1\r\nnop\r\nret\r\n"));
    QCOMPARE(other.bookmark_lines(), QString(",1"));
    QCOMPARE(other.breakpoint_lines(), QString(",2,3"));
    QVERIFY(!other.modified());
    QCOMPARE(read(path), saved);  // loading never rewrites the file

    QVERIFY(other.save_file(path, false));
    QCOMPARE(read(path), QByteArray("start: ld a,1\nnop\nret\n"));
  }

  // The line numbers' column was measured once, in the font the control starts with, and for
  // the digits alone: in the margins' own font the numbers of a long source lost their first
  // digit. It holds six digits and the 3 pixels the column keeps to their right.
  void the_line_numbers_column_holds_six_digits_in_its_font() {
    EditorControl editor;
    for (const int size : {10, 24}) {
      EditorAppearance appearance = editor.appearance();
      appearance.font_size = size;
      editor.apply_appearance(appearance);
      const QFont font = installed_font(appearance.font_name, FontRole::monospace, size);
      QVERIFY2(editor.scintilla()->marginWidth(0) >= QFontMetrics(font).horizontalAdvance("250000") + 3,
               qPrintable(QString::number(size)));
    }
  }

  // A source saved with its marks opens again as it was, whatever its line ends: after lines
  // that end in CR alone, the whole source was taken for the marks line and opened empty.
  void marks_saved_with_any_line_ends_open_again() {
    QTemporaryDir dir;
    const QString path = dir.filePath("prog.asm");
    for (const QByteArray& file : {QByteArray("nop\nret\n"), QByteArray("nop\r\nret"), QByteArray("nop\rret\r")}) {
      write(path, file);
      EditorControl editor;
      QVERIFY(editor.load_file(path));
      editor.toggle_breakpoint(2);
      QVERIFY(editor.save_file(path, true));
      EditorControl other;
      QVERIFY(other.load_file(path));
      QCOMPARE(other.text(), editor.text());
      QCOMPARE(other.breakpoint_lines(), QString(",2"));
      QVERIFY(other.save_file(path, false));
      QCOMPARE(read(path), file);
    }
  }

  // The editor's marks line is a last line that begins with its text. A last line that holds
  // that text after other text is the user's: it was shown one line short and a save with no
  // edit wrote the file without it. It opens and saves unchanged, and the marks the editor
  // writes after it open again.
  void a_last_line_that_only_holds_the_marks_text_is_the_users() {
    QTemporaryDir dir;
    const QString path = dir.filePath("prog.asm");
    const QByteArray file(" nop\r\n ld a,1 ; keep: 'quillmoor_bookmarks_and_breakpoints_info: not ours");
    write(path, file);
    EditorControl editor;
    QVERIFY(editor.load_file(path));
    QCOMPARE(editor.line_count(), 2);
    QVERIFY(editor.save_file(path, true));
    QCOMPARE(read(path), file);
    editor.toggle_bookmark(2);
    QVERIFY(editor.save_file(path, true));
    EditorControl other;
    QVERIFY(other.load_file(path));
    QCOMPARE(other.text(), editor.text());
    QCOMPARE(other.bookmark_lines(), QString(",2"));
  }

  // A file opened after one scrolled to the right of a long line starts at its first column, by
  // either way of opening; the view kept its place and showed numbered lines and no text.
  void an_opened_file_starts_at_its_first_column() {
    QTemporaryDir dir;
    const QString long_line = dir.filePath("long.asm");
    const QString short_lines = dir.filePath("short.asm");
    write(long_line, " db 0 ;" + QByteArray(20000, 'x') + "\r\n");
    write(short_lines, " nop\r\n ret\r\n");
    for (const bool ansi : {false, true}) {
      EditorControl editor;
      editor.resize(400, 200);
      editor.show();
      QVERIFY(editor.load_file(long_line));
      editor.scintilla()->SendScintilla(QsciScintilla::SCI_LINEEND);
      QTRY_VERIFY(editor.scintilla()->SendScintilla(QsciScintilla::SCI_GETXOFFSET) > 0);
      QVERIFY(ansi ? editor.load_file_ansi(short_lines) : editor.load_file(short_lines));
      QCOMPARE(editor.scintilla()->SendScintilla(QsciScintilla::SCI_GETXOFFSET), 0L);
    }
  }

  // A save writes the text the way the loaded file stood: its line ends, its byte order mark,
  // and a file that is no UTF-8 in the Western code page, so no byte turns into U+FFFD.
  void save_keeps_the_loaded_files_format() {
    QTemporaryDir dir;
    const QString path = dir.filePath("prog.asm");
    for (const QByteArray& file : {QByteArray("nop\nret\n"), QByteArray("nop\r\nret\r\n"), QByteArray("nop\rret\r"),
                                   QByteArray("\xEF\xBB\xBFnop\nret\n"), QByteArray("db \"caf\xE9 \xA9 \xB5\"\r\n")}) {
      write(path, file);
      EditorControl editor;
      QVERIFY(editor.load_file(path));
      QVERIFY(!editor.text().contains(QChar::ReplacementCharacter));
      QVERIFY(editor.save_file(path, false));
      QCOMPARE(read(path), file);
    }
    EditorControl editor;
    QVERIFY(editor.load_file(path));
    QCOMPARE(editor.line_text(1), QString::fromUtf16(u"db \"caf\u00E9 \u00A9 \u00B5\""));
    editor.clear();  // a new text saves as a new file
    editor.set_text("nop\r\n");
    QVERIFY(editor.save_file(path, false));
    QCOMPARE(read(path), QByteArray("nop\n"));
  }

  // A NUL byte is a character of the source like any other. The editor's own text calls end
  // at it, which showed a file cut short at its first NUL and saved it so.
  void open_then_save_unchanged_gives_every_byte_back() {
    QTemporaryDir dir;
    const QString path = dir.filePath("prog.asm");
    QByteArray every_byte;  // CR and LF aside: they are line ends
    for (int byte = 0; byte < 256; ++byte)
      if (byte != '\r' && byte != '\n') every_byte += static_cast<char>(byte);
    std::vector<QByteArray> files = {QByteArray(" ; a\0b\r\n ld a,1\r\n", 17),            // UTF-8, a NUL mid-line
                                     QByteArray("\tnop\r\n\tret\0", 11),                  // a NUL at the end
                                     QByteArray("\0", 1),                                 // nothing but a NUL
                                     QByteArray("\xEF\xBB\xBF\0nop\n", 8),                // after a byte order mark
                                     QByteArray("db \"caf\xE9\0\"\r\n", 12),              // code page, a NUL mid-line
                                     QByteArray(";\0\r\n;protected:\x80\0\x81\r\n", 20),  // beside a protected line
                                     every_byte + "\r\n"};
    for (int byte = 0; byte < 256; ++byte)
      if (byte != '\r' && byte != '\n') files.push_back("a" + QByteArray(1, static_cast<char>(byte)) + "b\r\n");
    EditorControl editor;
    for (const QByteArray& file : files) {
      write(path, file);
      QVERIFY(editor.load_file(path));
      QVERIFY2(editor.save_file(path, false), file.toHex().constData());
      QVERIFY2(read(path) == file, file.toHex().constData());
    }
    write(path, every_byte);
    QVERIFY(editor.load_file_ansi(path));  // the code page read as the user asked, saved as UTF-8
    QVERIFY(editor.save_file(path, false));
    QCOMPARE(read(path), QByteArray::fromStdString(windows_1252_to_utf8(every_byte.toStdString())));
  }

  // What the editor shows and what an edit elsewhere writes keep the NUL and what follows it.
  void a_nul_stays_through_edits_elsewhere() {
    QTemporaryDir dir;
    const QString path = dir.filePath("prog.asm");
    const QByteArray file(" ; a\0b\r\n ld a,1\r\n", 17);
    write(path, file);
    EditorControl editor;
    QVERIFY(editor.load_file(path));
    QCOMPARE(editor.text(), QString::fromUtf8(file));
    QCOMPARE(editor.line_text(1), QString::fromUtf8(" ; a\0b", 6));
    QCOMPARE(editor.line_count(), 3);
    editor.select_line(1);
    QCOMPARE(editor.selected_text(), QString::fromUtf8(" ; a\0b", 6));
    editor.goto_line(2);
    editor.insert_text("\tnop\r\n");
    QVERIFY(editor.save_file(path, false));
    QCOMPARE(read(path), QByteArray(" ; a\0b\r\n\tnop\r\n ld a,1\r\n", 23));
    QCOMPARE(editor.replace_all("ld", "LD").count, 1);
    editor.auto_format_text();
    QCOMPARE(editor.text(), QString::fromUtf8(" ; a\0b\r\n\tnop\r\n LD a,1\r\n", 23));
    editor.select_line(3);
    editor.replace_selection(QString::fromUtf8("\0 ld b,2", 8));
    QCOMPARE(editor.line_text(3), QString::fromUtf8("\0 ld b,2", 8));
    editor.set_text(QString::fromUtf8("x\0y", 3));
    QCOMPARE(editor.text(), QString::fromUtf8("x\0y", 3));
    editor.undo();
    QCOMPARE(editor.line_text(1), QString::fromUtf8(" ; a\0b", 6));

    editor.set_language(EditorLanguage::kBasic);  // auto case rewrites the caret's line
    editor.add_keyword("Print", 0);
    editor.set_text(QString::fromUtf8("\0print a ' print\r\n", 18));
    editor.goto_line(1);
    editor.apply_auto_case();
    QCOMPARE(editor.line_text(1), QString::fromUtf8("\0Print a ' print", 16));
  }

  void loading_lf_text_converts_in_memory_only() {
    QTemporaryDir dir;
    const QString path = dir.filePath("lf.asm");
    write(path, "\xEF\xBB\xBFnop\nret\n");
    EditorControl editor;
    QVERIFY(editor.load_file(path));
    QCOMPARE(editor.text(), QString("nop\r\nret\r\n"));
    QCOMPARE(read(path), QByteArray("\xEF\xBB\xBFnop\nret\n"));
  }

  void ansi_load_decodes_the_code_page_and_leaves_the_clipboard() {
    QTemporaryDir dir;
    const QString path = dir.filePath("ansi.asm");
    write(path, "db \"caf\xE9 \x80\"\r\n");
    EditorControl editor;
    QVERIFY(editor.load_file_ansi(path));
    QCOMPARE(editor.text(), QString::fromUtf16(u"db \"caf\u00E9 \u20AC\"\r\n"));
    QVERIFY(editor.save_file(path, false));
    QCOMPARE(read(path), QByteArray("db \"caf\xC3\xA9 \xE2\x82\xAC\"\r\n"));
  }

  void failed_save_reports_and_keeps_the_old_file() {
    QTemporaryDir dir;
    EditorControl editor;
    editor.set_text("nop");
    QString error;
    QVERIFY(!editor.save_file(dir.filePath("missing/folder/x.asm"), false, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(editor.modified());
    QVERIFY(!editor.load_file(dir.filePath("nothing.asm"), &error));
  }

  // File, Open on a named pipe hung the program, and on a link to /dev/zero it filled memory
  // until it ended: both loads, and every other kind that is not a regular file, are refused at
  // once and keep the text.
  void loading_what_is_not_a_regular_file_refuses_at_once() {
    QTemporaryDir dir;
    OddFiles odd;
    EditorControl editor;
    editor.set_text("kept");
    for (const OddKind kind : all_odd_kinds) {
      const QString path = QString::fromStdString(
          odd.make(kind,
                   QFile::encodeName(dir.filePath(QString::number(static_cast<int>(kind)) + ".asm")).toStdString())
              .string());
      for (const bool ansi : {false, true}) {
        QString error;
        bool loaded = true;
        QVERIFY2(odd.returns_in_time(
                     [&] { loaded = ansi ? editor.load_file_ansi(path, &error) : editor.load_file(path, &error); }),
                 odd_kind_name(kind).c_str());
        QVERIFY(!loaded);
        QCOMPARE(error, "The file \"" + path + "\" is not a regular file.");
        QCOMPARE(editor.text(), QString("kept"));
      }
    }
  }

  // 16 MB of empty lines, sixteen million of them, took the editor seconds and hundreds of
  // megabytes, and each a record in every tool that reads it after: refused with its bound, the
  // text kept. A file at the bound loads, wrapped as before.
  void a_file_of_more_lines_than_the_bound_is_refused() {
    QTemporaryDir dir;
    const QString over = dir.filePath("empty.bas");
    write(over, QByteArray(16 << 20, '\n'));
    const QString full = dir.filePath("full.bas");
    write(full, QByteArray(static_cast<qsizetype>(source_line_limit) - 1, '\n') + "End");
    EditorControl editor;
    EditorAppearance wrapped = editor.appearance();
    wrapped.line_wrapping = true;
    editor.apply_appearance(wrapped);
    editor.set_text("kept");
    for (const bool ansi : {false, true}) {
      QString error;
      QVERIFY(!(ansi ? editor.load_file_ansi(over, &error) : editor.load_file(over, &error)));
      QCOMPARE(error, "The file \"" + over + "\" has more than 250,000 lines.");
      QCOMPARE(editor.text(), QString("kept"));
    }
    QVERIFY(editor.load_file(full));
    QCOMPARE(editor.line_count(), static_cast<int>(source_line_limit));
    QCOMPARE(editor.scintilla()->wrapMode(), QsciScintilla::WrapWord);
    // Saved with a mark, it takes the marks line besides, which the bound leaves out.
    editor.toggle_bookmark(1);
    QVERIFY(editor.save_file(full, true));
    QString error;
    QVERIFY2(editor.load_file(full, &error), qPrintable(error));
    QCOMPARE(editor.bookmark_lines(), QString(",1"));
  }

  // The editor lays out a line whole each time it draws it: one line of 64 MB held a source
  // window for minutes and kept it busy after. A file with a line past the bound is refused with
  // the file, the line and the bound named, the text kept; a line at the bound loads, and so
  // does a long marks line, which is not shown as text.
  void a_file_with_a_line_past_the_bound_is_refused() {
    QTemporaryDir dir;
    const QByteArray at_bound(static_cast<qsizetype>(line_length_limit), ';');
    // A compiled program and a listing, known by their headings, open longer lines.
    const QByteArray compiled = "; Compiled with: x\r\n";
    const QByteArray compiled_at_bound(static_cast<qsizetype>(compiled_line_limit), ';');
    const QByteArray listing = QByteArray(40, '-') + "\r\n" +
                               QByteArray(kListingTitle.data(), static_cast<qsizetype>(kListingTitle.size())) + "\r\n";
    const QByteArray listing_at_bound(static_cast<qsizetype>(line_length_limit + listing_line_room), ';');
    const struct {
      QByteArray bytes;
      int line;  // 0: loads
      const char* bound = "64 KB";
    } cases[] = {
        {";" + QByteArray(static_cast<qsizetype>(source_file_limit) - 1, 'x'), 1},
        {"nop\r\n" + at_bound + "x\r\nret", 2},
        {"nop\r" + at_bound + "\r" + at_bound + "x", 3},
        {at_bound + "x\n", 1},
        {"nop\n" + at_bound + "\r" + at_bound + "x\r\n", 3},
        {at_bound + "\r\n" + at_bound + "\n", 0},
        {"\xEF\xBB\xBF" + at_bound + "\n" + at_bound, 0},
        {"nop\r\n'quillmoor_bookmarks_and_breakpoints_info:bookmarks=1" + QByteArray(70'000, ','), 0},
        {compiled + compiled_at_bound + "\r\n" + compiled_at_bound, 0},
        {compiled + compiled_at_bound + "x\r\n", 2, "65576 bytes"},
        {listing + listing_at_bound + "\r\n", 0},
        {listing + listing_at_bound + "x\r\n", 3, "65600 bytes"},
        {"nop\r\n" + compiled + compiled_at_bound, 3},  // a heading that is not the first line
    };
    const QString path = dir.filePath("long.asm");
    EditorControl editor;
    for (const auto& c : cases) {
      write(path, c.bytes);
      editor.set_text("kept");
      QString error;
      QCOMPARE(editor.load_file(path, &error), c.line == 0);
      if (c.line == 0) continue;
      QCOMPARE(error, QString("The file \"%1\" has a line longer than %2 (line %3).").arg(path, c.bound).arg(c.line));
      QCOMPARE(editor.text(), QString("kept"));
      QVERIFY(!editor.load_file_ansi(path, &error));
    }
  }

  // What a save would write past the bounds that a source is opened within, as the save's
  // question names it, measured on the bytes the file would take, its marks line aside.
  void a_text_past_the_bounds_says_which_before_it_is_saved() {
    EditorControl editor;
    const QString at_bound(static_cast<qsizetype>(line_length_limit), u'x');
    const QString e_acute = QString::fromUtf16(u"\u00E9");
    TextFileFormat code_page;
    code_page.encoding = TextEncoding::kWindows1252;
    const QString full_64_mb = (QString(1022, u'x') + "\r\n").repeated(65'536);
    const struct {
      QString text;
      TextFileFormat format;
      QString past;
    } cases[] = {
        {QString("a\n").repeated(static_cast<qsizetype>(source_line_limit)), {}, ""},
        {QString("a\n").repeated(static_cast<qsizetype>(source_line_limit)) + "a", {}, "has more than 250,000 lines"},
        {full_64_mb, {LineEnd::kCrLf}, ""},
        {full_64_mb, {LineEnd::kCrLf, TextEncoding::kUtf8, true}, "is larger than 64 MB"},  // with a byte order mark
        {"nop\r\n" + at_bound + "\r\n" + at_bound, {}, ""},
        {"nop\r\n" + at_bound + "\r\n" + at_bound + "x", {}, "has a line longer than 64 KB (line 3)"},
        // Two bytes in UTF-8, one in the code page.
        {at_bound.left(at_bound.size() - 1) + e_acute, {}, "has a line longer than 64 KB (line 1)"},
        {at_bound.left(at_bound.size() - 1) + e_acute, code_page, ""},
        // A compiled program is read back to bounds of its own.
        {"; Compiled with: x\n" + QString("a\n").repeated(static_cast<qsizetype>(source_line_limit)), {}, ""},
        {"; Compiled with: x\n" + QString("a\n").repeated(static_cast<qsizetype>(compiled_program_line_limit)),
         {},
         "has more than 1,050,000 lines"},
        {"; Compiled with: x\n" + QString(static_cast<qsizetype>(compiled_line_limit), u';'), {}, ""},
        {"; Compiled with: x\n" + QString(static_cast<qsizetype>(compiled_line_limit) + 1, u';'),
         {},
         "has a line longer than 65576 bytes (line 2)"},
    };
    for (const auto& c : cases) {
      editor.load_text(c.text, c.format);
      editor.toggle_bookmark(1);  // the marks line is not measured
      QCOMPARE(editor.saved_source_past_bounds(), c.past);
    }
  }

  // Wrapping lays out a hundred lines and more at a time, each whole, while the window waits: a
  // BASIC source of 64 KB lines held the start for half a minute. A text with a line past 4,000
  // bytes is shown unwrapped however it comes in; one without wraps as set.
  void a_text_with_a_very_long_line_is_shown_unwrapped() {
    EditorControl editor;
    EditorAppearance wrapped = editor.appearance();
    wrapped.line_wrapping = true;
    editor.apply_appearance(wrapped);
    const QString long_line = "; " + QString(4000, u'x') + "\r\nnop\r\n";
    const QString short_lines = ("; " + QString(3990, u'x') + "\r\n").repeated(3);
    const std::pair<QString, QsciScintilla::WrapMode> cases[] = {{long_line, QsciScintilla::WrapNone},
                                                                 {short_lines, QsciScintilla::WrapWord}};
    for (const auto& [text, mode] : cases) {
      editor.load_text(text, TextFileFormat{});
      QCOMPARE(editor.scintilla()->wrapMode(), mode);
      editor.clear();
      editor.set_text(text);
      QCOMPARE(editor.scintilla()->wrapMode(), mode);
      editor.apply_appearance(wrapped);
      QCOMPARE(editor.scintilla()->wrapMode(), mode);
    }
    // A Replace All that makes a line too long, or that shortens it again, does the same.
    editor.load_text(short_lines, TextFileFormat{});
    QCOMPARE(editor.replace_all("; ", "; " + QString(20, u'y')).count, 3);
    QCOMPARE(editor.scintilla()->wrapMode(), QsciScintilla::WrapNone);
    QCOMPARE(editor.replace_all(QString(20, u'y'), "").count, 3);
    QCOMPARE(editor.scintilla()->wrapMode(), QsciScintilla::WrapWord);
  }

  void a_file_that_grows_while_it_loads_is_read_in_part_or_refused() {
    QTemporaryDir dir;
    const QString path = dir.filePath("growing.asm");
    GrowingFile growing(QFile::encodeName(path).toStdString(), std::string(1000, ';') + "\r\n",
                        source_file_limit + (size_t{8} << 20));
    EditorControl editor;
    QString error;
    if (editor.load_file(path, &error)) QVERIFY(editor.text().size() <= static_cast<qsizetype>(source_file_limit));
    else
      QVERIFY2(error == "The file \"" + path + "\" is larger than 64 MB." ||
                   error == "The file \"" + path + "\" changed while it was read.",
               qPrintable(error));
  }

  // A file loaded in steps shows its first block when the call returns, and cannot be edited until
  // the rest has come in as the event loop went round: then it is what load_file gives, text,
  // format and hash. A small file comes in whole before the call returns. Another text put in
  // gives a load up, and no end is told.
  void a_file_loaded_in_steps_shows_its_start_and_comes_in_whole() {
    QTemporaryDir dir;
    QByteArray big;
    for (int line = 0; big.size() < (20 << 20); ++line)
      big += "\tnop ; line " + QByteArray::number(line) + " " + QByteArray(200, '-') + "\n";
    const QString big_path = dir.filePath("big.lst");
    write(big_path, big);
    const QString small_path = dir.filePath("small.lst");
    write(small_path, "\tnop\n\thalt\n");
    EditorControl whole;
    QVERIFY(whole.load_file(big_path));

    EditorControl editor;
    editor.resize(300, 200);
    editor.show();
    QSignalSpy loaded(&editor, &EditorControl::loaded);
    QCOMPARE(editor.load_file_in_steps(big_path), QString());
    QVERIFY(editor.loading());
    QVERIFY(editor.read_only());
    QVERIFY(editor.line_count() > 1000 && editor.line_count() < whole.line_count());
    QCOMPARE(editor.line_text(2), whole.line_text(2));
    QVERIFY(!editor.loaded_from());
    QVERIFY(loaded.wait(120'000));
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.first().first().toString(), QString());
    QVERIFY(!editor.loading());
    QVERIFY(!editor.read_only());
    QVERIFY(editor.text() == whole.text());
    QCOMPARE(editor.file_format().line_end, LineEnd::kLf);
    QCOMPARE(editor.loaded_from()->content_hash, whole.loaded_from()->content_hash);
    QVERIFY(!editor.modified());

    loaded.clear();
    QCOMPARE(editor.load_file_in_steps(small_path), QString());
    QCOMPARE(loaded.size(), 1);
    QVERIFY(!editor.loading());
    QCOMPARE(editor.text(), QString("\tnop\r\n\thalt\r\n"));

    loaded.clear();
    QCOMPARE(editor.load_file_in_steps(big_path), QString());
    QVERIFY(editor.loading());
    editor.load_text("other", TextFileFormat{});
    QVERIFY(!editor.loading());
    QVERIFY(!loaded.wait(500));
    QCOMPARE(editor.text(), QString("other"));
  }

  // The text comes in a block at a time as the file is read, and its last block may still refuse
  // it: a load refused on the way leaves the editor as it was, its text, marks, format, modified
  // flag and view. An editor emptied under its window's caption would save the empty text over
  // the file it came from.
  void a_load_refused_on_the_way_leaves_the_editor_as_it_was() {
    QTemporaryDir dir;
    const QString kept_path = dir.filePath("kept.asm");
    QByteArray kept;
    for (int line = 1; line <= 300; ++line) kept += "\tnop ; line " + QByteArray::number(line) + "\n";
    write(kept_path, kept);
    QByteArray refused(20 << 20, ';');
    for (qsizetype at = 99; at < refused.size(); at += 100) refused[at] = '\n';
    refused += QByteArray(static_cast<qsizetype>(line_length_limit) + 1, 'x');
    const QString refused_path = dir.filePath("refused.asm");
    write(refused_path, refused);

    EditorControl editor;
    editor.resize(300, 200);
    editor.show();
    QVERIFY(editor.load_file(kept_path));
    editor.toggle_bookmark(3);
    editor.toggle_breakpoint(5);
    editor.insert_text("x");
    editor.set_selection(200, 2, 200, 5);
    editor.set_first_visible_line(150);
    const QString text = editor.text();
    for (const Load way : {Load::whole, Load::in_code_page, Load::in_steps}) {
      QString error;
      QVERIFY(!load(editor, way, refused_path, &error));
      QVERIFY2(error.contains("has a line longer than 64 KB"), qPrintable(error));
      QCOMPARE(editor.text(), text);
      QCOMPARE(editor.bookmark_lines(), QString(",3"));
      QCOMPARE(editor.breakpoint_lines(), QString(",5"));
      QVERIFY(editor.modified());
      QCOMPARE(editor.file_format().line_end, LineEnd::kLf);
      QCOMPARE(editor.first_visible_line(), 150);
      QCOMPARE(editor.current_line(), 200);
      QCOMPARE(editor.loaded_from()->path, kept_path);
    }
    // Undo still has the edit.
    editor.undo();
    QCOMPARE(editor.text().toUtf8(), QString::fromUtf8(kept).replace("\n", "\r\n").toUtf8());
  }

  void find_next_selects_matches_with_the_flags() {
    EditorControl editor;
    editor.set_text("loop: djnz loop2\r\nLOOP2 jp loop\r\n");
    editor.set_caret(1, 0);
    editor.set_search_flags(2);  // whole words
    QVERIFY(editor.find_next("loop"));
    QCOMPARE(editor.current_line(), 1);
    QVERIFY(editor.find_next("loop"));
    QCOMPARE(editor.current_line(), 2);
    QCOMPARE(editor.selected_text(), QString("loop"));
    QVERIFY(!editor.find_next("loop"));      // stops at the end
    QVERIFY(editor.find_next_wrap("loop"));  // goes on from the top
    QCOMPARE(editor.current_line(), 1);
    editor.set_search_flags(4);
    editor.set_caret(1, 0);
    QVERIFY(editor.find_next("LOOP2"));
    QCOMPARE(editor.current_line(), 2);
  }

  // Commands over the whole text hand the editor only the lines they change: the lines before the
  // first change keep their colours, and in a wrapped text their layout. The whole text handed over
  // anew was coloured and wrapped again from the top, seconds of work a 60 MB source.
  void whole_text_commands_leave_the_lines_they_do_not_change() {
    const std::pair<const char*, std::function<void(EditorControl&)>> commands[] = {
        {"Replace All", [](EditorControl& editor) { QCOMPARE(editor.replace_all("wend", "Wend").count, 1); }},
        {"Auto Format Text", [](EditorControl& editor) { editor.auto_format_text(); }},
        {"every line",
         [](EditorControl& editor) {
           editor.edit_every_line([](const QString& line) { return line == "wend" ? QString("Wend") : line; });
         }},
    };
    for (const auto& [name, command] : commands) {
      EditorControl editor;
      editor.set_language(EditorLanguage::kBasic);
      EditorAppearance wrapped;
      wrapped.line_wrapping = true;
      editor.apply_appearance(wrapped);
      editor.add_keyword("Print", 0);
      editor.add_keyword("Wend", 0);
      editor.resize(300, 200);
      editor.show();
      editor.load_text(QString("Print 1\r\n").repeated(60) + "wend", TextFileFormat{});
      QsciScintilla* sci = editor.scintilla();
      sci->SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
      command(editor);
      QVERIFY2(sci->SendScintilla(QsciScintilla::SCI_GETENDSTYLED) >=
                   sci->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, 60L),
               name);
      QCOMPARE(editor.line_text(61), QString("Wend"));
      editor.undo();
      QCOMPARE(editor.line_text(61), QString("wend"));
    }
  }

  // While no assistive technology listens, the editor is a plain editable field to it: the
  // component's own interface counts the characters from the top of the text to the caret after
  // every change of the view and every step of the work it does between events, a second a step
  // at the end of 60 MB, for minutes after an edit of every line. One that listens gets the text.
  void the_text_is_offered_to_an_assistive_technology_only_while_one_listens() {
    EditorControl editor;
    editor.resize(300, 200);
    editor.show();
    editor.set_text("nop\r\nret");
    QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(editor.scintilla());
    QVERIFY(plain);
    QCOMPARE(plain->role(), QAccessible::EditableText);
    QVERIFY(!plain->textInterface());
    QAccessible::setActive(true);
    QAccessibleInterface* listened = QAccessible::queryAccessibleInterface(editor.scintilla());
    QVERIFY(listened && listened->textInterface());
    QCOMPARE(listened->textInterface()->characterCount(), 8);
    QAccessible::setActive(false);
    QVERIFY(!QAccessible::queryAccessibleInterface(editor.scintilla())->textInterface());
  }

  void replace_all_counts_and_keeps_marks() {
    EditorControl editor;
    editor.set_text("ld a,b\r\nLD A,B\r\nld_x\r\n");
    editor.toggle_bookmark(2);
    editor.set_search_flags(2);
    QCOMPARE(editor.replace_all("ld", "LDX").count, 2);
    QCOMPARE(editor.text(), QString("LDX a,b\r\nLDX A,B\r\nld_x\r\n"));
    QCOMPARE(editor.bookmark_lines(), QString(",2"));
    QCOMPARE(editor.replace_all("zz", "y").count, 0);
    editor.undo();
    QCOMPARE(editor.text(), QString("ld a,b\r\nLD A,B\r\nld_x\r\n"));
    // A line break in the replacement is a CR LF, as everywhere in the editor's text.
    QCOMPARE(editor.replace_all("a,b", "A\nB").count, 2);
    QCOMPARE(editor.text(), QString("ld A\r\nB\r\nLD A\r\nB\r\nld_x\r\n"));
    editor.undo();
    // A find text with a line break matches across lines.
    QCOMPARE(editor.replace_all("b\r\nld", "b : ld").count, 1);
    QCOMPARE(editor.text(), QString("ld a,b : ld A,B\r\nld_x\r\n"));
    QCOMPARE(editor.bookmark_lines(), QString(",2"));
    editor.undo();
    editor.restore_marks_state("bookmarks=2;breakpoints=3");
    editor.set_text("x\r\ny\r\nz");  // a new text keeps the marks on their lines
    QCOMPARE(editor.bookmark_lines(), QString(",2"));
    QCOMPARE(editor.breakpoint_lines(), QString(",3"));
  }

  // A Replace All whose file would pass the 64 MB or the 250,000 lines a source may hold is
  // refused before it is built (700,000 letters a hundred times over come to 70 MB): the text,
  // its undo history and its marks stay. One that fits goes through.
  void replace_all_refuses_a_source_past_its_bound() {
    EditorControl editor;
    const QString letters = (QString(70, u'a') + "\r\n").repeated(10'000);
    editor.load_text(letters, TextFileFormat{});
    editor.toggle_bookmark(1);
    editor.set_search_flags(0);
    using SourceBound = EditorControl::SourceBound;
    // A line break pasted into the replacement: 700,000 lines, past the 250,000 a source may have.
    for (const auto& [replacement, bound] :
         {std::pair{QString(100, u'b'), SourceBound::bytes}, std::pair{QString("b\nb"), SourceBound::lines}}) {
      const EditorControl::ReplaceAllResult refused = editor.replace_all("a", replacement);
      QCOMPARE(refused.passed, bound);
      QCOMPARE(refused.count, 0);
      QCOMPARE(editor.text(), letters);
      QVERIFY(!editor.modified());
      QCOMPARE(editor.bookmark_lines(), QString(",1"));
    }
    QCOMPARE(editor.replace_all("a", "bb").count, 700'000);
    QCOMPARE(editor.line_text(1), QString(140, u'b'));
    // The marks line is measured apart: a result of exactly 64 MB goes through with a mark set.
    editor.load_text((QString(31, u'a') + "\n").repeated(65'536), TextFileFormat{});
    editor.toggle_bookmark(1);
    QCOMPARE(editor.replace_all("a", QString(33, u'b')).count, 31 * 65'536);
    // Exactly 250,000 lines go through; a line more does not.
    const QString halves = QString("a\r\n").repeated(125'000);
    editor.load_text(halves + "a", TextFileFormat{});
    QCOMPARE(editor.replace_all("a", "b\nb").passed, EditorControl::SourceBound::lines);
    editor.load_text(halves, TextFileFormat{});
    QCOMPARE(editor.replace_all("a", "b\nb").count, 125'000);
    QCOMPARE(editor.line_count(), 250'001);  // the last one empty, after the final line end
  }

  void marks_toggle_navigate_and_restore_from_state() {
    EditorControl editor;
    editor.set_text("1\r\n2\r\n3\r\n4\r\n5\r\n6");
    for (int line : {2, 5, 5, 6}) editor.toggle_bookmark(line);
    QCOMPARE(editor.bookmark_lines(), QString(",2,6"));
    editor.goto_line(3);
    editor.next_bookmark();
    QCOMPARE(editor.current_line(), 6);
    editor.next_bookmark();
    QCOMPARE(editor.current_line(), 2);
    editor.previous_bookmark();
    QCOMPARE(editor.current_line(), 6);
    editor.toggle_breakpoint(4);
    const QString state = editor.marks_state();
    editor.clear_bookmarks();
    editor.clear_breakpoints();
    QCOMPARE(editor.bookmark_lines(), QString());
    editor.restore_marks_state(state);
    QCOMPARE(editor.bookmark_lines(), QString(",2,6"));
    QCOMPARE(editor.breakpoint_lines(), QString(",4"));
    editor.toggle_bookmark(99);  // past the end: nothing
    QCOMPARE(editor.bookmark_lines(), QString(",2,6"));
  }

  void error_and_tracking_marks() {
    EditorControl editor;
    editor.set_text("a\r\nb\r\nc\r\nd");
    editor.mark_error_line(3);
    editor.mark_error_line(2);
    editor.mark_error_line(3);
    QCOMPARE(editor.error_lines(), (std::vector<int>{2, 3}));
    editor.goto_line(3);
    editor.next_error_mark();
    QCOMPARE(editor.current_line(), 2);
    editor.clear_error_marks();
    QVERIFY(editor.error_lines().empty());
    editor.mark_pc_line(1);
    editor.mark_pc_line(4);
    editor.mark_next_line(2);
    const unsigned pc_bit = 1u << 3, next_bit = 1u << 4;
    QCOMPARE(editor.scintilla()->markersAtLine(0) & pc_bit, 0u);
    QCOMPARE(editor.scintilla()->markersAtLine(3) & pc_bit, pc_bit);
    QCOMPARE(editor.scintilla()->markersAtLine(1) & next_bit, next_bit);
    editor.clear_pc_mark();
    editor.clear_next_mark();
    QCOMPARE(editor.scintilla()->markersAtLine(3), 0u);
  }

  // Tracking moves its marks after every instruction: each move takes the mark from the line it
  // stands on, never by the editor's walk over every line (a marker change it reports for the
  // whole document), and a mark that an edit or a load moved is still found.
  void tracking_marks_move_without_a_walk_over_every_line() {
    EditorControl editor;
    QStringList lines;
    for (int i = 1; i <= 3000; ++i) lines << "\tnop";
    editor.set_text(lines.join("\r\n"));
    QsciScintilla* sci = editor.scintilla();
    // The editor reports marker changes only when asked to.
    sci->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, QsciScintillaBase::SC_MODEVENTMASKALL);
    int whole_document_walks = 0;
    connect(sci, &QsciScintillaBase::SCN_MODIFIED, &editor,
            [&whole_document_walks](int, int type, const char*, int, int, int line) {
              if ((type & QsciScintillaBase::SC_MOD_CHANGEMARKER) && line < 0) ++whole_document_walks;
            });
    const auto lines_with = [sci](int marker) {
      std::vector<int> found;
      for (int line = sci->markerFindNext(0, 1 << marker); line >= 0; line = sci->markerFindNext(line + 1, 1 << marker))
        found.push_back(line + 1);
      return found;
    };
    constexpr int pc = 3, next = 4, stop = 5;
    for (int step = 0; step < 100; ++step) {
      editor.mark_pc_line(10 + step % 4);
      editor.clear_next_mark();
      editor.mark_next_line(10 + (step + 1) % 4);
      editor.mark_break_line(20 + step % 2);
    }
    QCOMPARE(whole_document_walks, 0);
    QCOMPARE(lines_with(pc), std::vector<int>{13});
    QCOMPARE(lines_with(next), std::vector<int>{10});
    QCOMPARE(lines_with(stop), std::vector<int>{21});

    // Lines typed above the marks carry them down; the next move still leaves one of each.
    editor.goto_line(1);
    editor.insert_text("\tld a,1\r\n\tld b,2\r\n");
    QCOMPARE(lines_with(pc), std::vector<int>{15});
    editor.mark_pc_line(30);
    editor.mark_next_line(31);
    editor.mark_break_line(32);
    QCOMPARE(lines_with(pc), std::vector<int>{30});
    QCOMPARE(lines_with(next), std::vector<int>{31});
    QCOMPARE(lines_with(stop), std::vector<int>{32});
    editor.clear_pc_mark();
    editor.clear_next_mark();
    editor.clear_breakpoints();
    QVERIFY(lines_with(pc).empty() && lines_with(next).empty() && lines_with(stop).empty());

    // Put back with the marks of every line, as an edit that keeps them does, then moved again.
    editor.mark_pc_line(40);
    const QString text = editor.text();
    editor.set_text(text);
    editor.mark_pc_line(41);
    QCOMPARE(lines_with(pc), std::vector<int>{41});
    editor.clear_pc_mark();
    QVERIFY(lines_with(pc).empty());
  }

  void whole_lines_selection_and_indent() {
    EditorControl editor;
    editor.set_text("\tld a,1\r\n  nop\r\nret");
    editor.set_selection(1, 3, 2, 2);
    editor.select_whole_lines();
    QCOMPARE(editor.selected_text(), QString("\tld a,1\r\n  nop"));
    editor.replace_selection("x\r\ny");
    QCOMPARE(editor.text(), QString("x\r\ny\r\nret"));
    editor.set_text("\t  ld a,1\r\n");
    editor.goto_line(2);
    QCOMPARE(editor.indent_text(), QString("\t  "));
    editor.insert_text(editor.indent_text());
    QCOMPARE(editor.caret_column(), 3);
  }

  // Ctrl+A selects as the editor's own Select All does: the caret at the top, the anchor at the
  // end, the view where it was, one plain selection.
  void ctrl_a_selects_as_the_editors_own_select_all() {
    EditorControl editor;
    editor.resize(400, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QString text;
    for (int line = 1; line <= 500; ++line) text += QString("line %1\r\n").arg(line);
    editor.set_text(text);
    QsciScintilla* sci = editor.scintilla();
    const auto place = [sci] {
      return QList<long>{sci->SendScintilla(QsciScintilla::SCI_GETANCHOR),
                         sci->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS),
                         sci->SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE)};
    };
    editor.set_caret(300, 2);
    editor.set_first_visible_line(250);
    sci->SendScintilla(QsciScintilla::SCI_SELECTALL);
    const QList<long> own = place();
    editor.set_caret(300, 2);
    editor.set_first_visible_line(250);
    sci->setFocus();
    QTest::keyClick(sci, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(place(), own);
    QCOMPARE(editor.selected_text(), text);
    QCOMPARE(sci->SendScintilla(QsciScintilla::SCI_GETSELECTIONS), 1L);
    QCOMPARE(sci->SendScintilla(QsciScintilla::SCI_GETSELECTIONMODE), long{QsciScintilla::SC_SEL_STREAM});
  }

  // A selection the editor makes offers its text to the desktop when a program asks for it: the
  // text selected, also once the selection is gone (a middle click puts the caret where it pastes),
  // but nothing once those bytes changed or their editor is gone.
  void an_offered_selection_gives_its_text_while_it_is_there() {
    auto editor = std::make_unique<EditorControl>();
    editor->set_text("ld a,1\r\nnop \xC3\xA9\r\nret");
    QsciScintilla* sci = editor->scintilla();
    const auto offered_lines = [sci](long from, long to) { return std::make_unique<OfferedSelection>(*sci, from, to); };
    const long second = sci->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, 1L);
    const long end = sci->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const auto whole = offered_lines(0, end);
    const auto nop = offered_lines(second, second + 6);
    QVERIFY(whole->hasText());
    QCOMPARE(whole->text(), editor->text());
    QCOMPARE(nop->text(), QString::fromUtf8("nop \xC3\xA9"));
    editor->set_caret(3, 1);
    QCOMPARE(nop->text(), QString::fromUtf8("nop \xC3\xA9"));
    editor->set_caret(1, 0);
    editor->insert_text("x");
    QCOMPARE(whole->text(), QString());
    QCOMPARE(nop->text(), QString());
    const auto again = offered_lines(0, sci->SendScintilla(QsciScintilla::SCI_GETLENGTH));
    editor->load_text("xld a,1\r\nnop \xC3\xA9\r\nret", TextFileFormat{});
    QCOMPARE(again->text(), QString());
    const auto last = offered_lines(0, 3);
    editor.reset();
    QCOMPARE(last->text(), QString());
  }

  // Columns and positions count UTF-16 units, as the QString of a line does; a character outside
  // the Basic Multilingual Plane is two of them and one character of the editor. Counted as one,
  // the whole lines of a caret stretched one character into the next line per such character.
  void columns_count_as_the_lines_text_does_past_the_basic_plane() {
    EditorControl editor;
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // 😀
    editor.set_text(";x " + smile + smile + " smile\r\n; call reset\r\nnop");
    editor.set_caret(1, 2);
    editor.select_whole_lines();
    QCOMPARE(editor.selected_text(), ";x " + smile + smile + " smile");
    editor.select_line(1);
    QCOMPARE(editor.selected_text(), ";x " + smile + smile + " smile");
    editor.set_caret(1, 7);  // after the two smiles
    QCOMPARE(editor.caret_column(), 7);
    QCOMPARE(editor.current_line_text().left(editor.caret_column()), ";x " + smile + smile);
    editor.set_selection(1, 3, 1, 7);
    QCOMPARE(editor.selected_text(), smile + smile);
    editor.set_caret(2, 99);  // past the end of a line: its end, not the next line
    QCOMPARE(editor.current_line(), 2);
    QCOMPARE(editor.caret_column(), 12);
    editor.set_selection_positions(3, 7);
    QCOMPARE(editor.selected_text(), smile + smile);
    QCOMPARE(editor.caret_position(), 7);
  }

  // A word typed after such characters on its line is the whole word.
  void a_word_typed_after_characters_past_the_basic_plane_is_whole() {
    EditorControl editor;
    editor.resize(300, 200);
    editor.show();
    editor.set_text(QString::fromUtf8("s = \"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\" "));
    editor.set_caret(1, 10);
    QSignalSpy words(&editor, &EditorControl::word_completed);
    editor.scintilla()->setFocus();
    QTest::keyClicks(editor.scintilla(), "print ");
    QCOMPARE(words.count(), 1);
    QCOMPARE(words.at(0).at(0).toString(), QString("print"));
  }

  // The middle button pastes the desktop's selection where it is pressed: in the columns left of
  // the text the press goes no further than the window's mouse event.
  void a_middle_click_left_of_the_text_reaches_no_editing() {
    EditorControl editor;
    editor.resize(300, 200);
    editor.show();
    editor.set_text("nop\r\nret");
    QWidget* viewport = editor.scintilla()->viewport();
    // A listener behind the control's own handling of the text area's events.
    struct Listener : QObject {
      int presses = 0;
      bool eventFilter(QObject*, QEvent* event) override {
        presses += event->type() == QEvent::MouseButtonPress;
        return false;
      }
    } behind;
    viewport->removeEventFilter(&editor);
    viewport->installEventFilter(&behind);
    viewport->installEventFilter(&editor);
    QSignalSpy downs(&editor, &EditorControl::mouse_down);
    const int marks_column = editor.scintilla()->marginWidth(0) + 4;
    QTest::mouseClick(viewport, Qt::MiddleButton, {}, QPoint(marks_column, 4));
    QCOMPARE(behind.presses, 0);
    QCOMPARE(downs.count(), 1);
    QTest::mouseClick(viewport, Qt::MiddleButton, {}, QPoint(viewport->width() - 20, 4));
    QCOMPARE(behind.presses, 1);  // in the text it pastes as anywhere
    QCOMPARE(editor.text(), QString("nop\r\nret"));
  }

  void keywords_colour_by_class() {
    EditorControl editor;
    editor.resize(300, 200);
    editor.show();
    editor.add_keyword("ld", 0);
    editor.add_keyword("org", 3);
    QCOMPARE(editor.keyword_count(), 2);
    editor.set_text("ORG 0\r\n ld a,1 ;c");
    QsciScintilla* sci = editor.scintilla();
    sci->SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
    auto style_at = [sci](int line, int column) {
      const long pos = sci->positionFromLineIndex(line, column);
      return static_cast<int>(sci->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, pos));
    };
    QCOMPARE(style_at(0, 0), int(kStyleKeyword3));
    QCOMPARE(style_at(1, 1), int(kStyleKeyword));
    QCOMPARE(style_at(1, 9), int(kStyleComment));
    editor.clear_keywords();
    QCOMPARE(editor.keyword_count(), 0);
  }

  // A long run of one colour is styled in pieces that look alike (so that typing into a long line
  // measures only what it changed): every piece of a long comment and of a long string shows in
  // their colours and font.
  void the_pieces_of_a_long_run_look_alike() {
    EditorControl editor;
    editor.resize(300, 200);
    editor.show();
    EditorAppearance appearance = editor.appearance();
    appearance.comment = QColor(0x20, 0x80, 0x20);
    appearance.string = QColor(0xA0, 0x20, 0x20);
    editor.apply_appearance(appearance);
    QString comment = " ld a,\"";
    for (int n = 0; comment.size() < 3000; ++n) comment += QString("text %1 of the string, ").arg(n);
    comment += "\" ;";
    for (int n = 0; comment.size() < 8000; ++n) comment += QString(" load item %1 of the table").arg(n);
    editor.set_text("nop\r\n" + comment);
    QsciScintilla* sci = editor.scintilla();
    sci->SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
    const auto style_at = [sci](long position) {
      return static_cast<int>(sci->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, static_cast<unsigned long>(position)));
    };
    const auto looks = [sci](int style) {
      const auto get = [sci, style](unsigned int message) {
        return sci->SendScintilla(message, static_cast<unsigned long>(style));
      };
      return std::vector<long>{get(QsciScintilla::SCI_STYLEGETFORE), get(QsciScintilla::SCI_STYLEGETBACK),
                               get(QsciScintilla::SCI_STYLEGETSIZE), get(QsciScintilla::SCI_STYLEGETBOLD)};
    };
    const long line_start = sci->positionFromLineIndex(1, 0);
    const long string_start = line_start + comment.indexOf('"');
    const long comment_start = line_start + comment.indexOf(';');
    QSet<int> styles;
    for (long at = string_start; at < line_start + comment.size(); ++at) {
      const int base = at <= comment_start - 2 ? kStyleString : at >= comment_start ? kStyleComment : -1;
      if (base < 0) continue;
      styles.insert(style_at(at));
      QCOMPARE(looks(style_at(at)), looks(base));
    }
    QCOMPARE(looks(kStyleComment)[0], long(0x208020));
    QVERIFY2(styles.size() > 2, "the runs are in pieces");
  }

  // The word a typed character completes is read from the end of its line, as far back as the
  // word goes.
  void the_word_before_a_key_is_read_from_the_end_of_a_long_line() {
    EditorControl editor;
    editor.resize(300, 200);
    editor.show();
    const QString word(1000, u'x');
    editor.set_text(QString(40000, u'-') + " " + word);
    editor.set_caret(1, static_cast<int>(editor.line_text(1).size()));
    QSignalSpy words(&editor, &EditorControl::word_completed);
    editor.scintilla()->setFocus();
    QTest::keyClicks(editor.scintilla(), " a,");
    QCOMPARE(words.count(), 2);
    QCOMPARE(words.at(0).at(0).toString(), word);
    QCOMPARE(words.at(1).at(0).toString(), QString("a"));
  }

  // New words colour what is shown at once and the rest of a long text as it comes into view,
  // also lines that were coloured before the words came.
  void new_keywords_reach_every_line_as_it_is_shown() {
    EditorControl editor;
    editor.resize(300, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QString text;
    for (int line = 0; line < 2000; ++line) text += "\tld a,1\r\n";
    editor.load_text(text, {});
    QsciScintilla* sci = editor.scintilla();
    sci->SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
    const auto style_of_line = [sci](int line) {
      return static_cast<int>(sci->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, sci->positionFromLineIndex(line, 1)));
    };
    QCOMPARE(style_of_line(1999), int(kStyleDefault));
    editor.add_keywords({{"ld", 0}});
    QCOMPARE(style_of_line(0), int(kStyleKeyword));
    editor.show_line(2000);
    QTRY_COMPARE(style_of_line(1999), int(kStyleKeyword));
    editor.clear_keywords();
    editor.show_line(1);
    QTRY_COMPARE(style_of_line(0), int(kStyleDefault));
    editor.show_line(2000);
    QTRY_COMPARE(style_of_line(1999), int(kStyleDefault));
  }

  void basic_side_caret_and_find_commands() {
    EditorControl editor;
    editor.set_language(EditorLanguage::kBasic);
    editor.set_text("Dim a As Integer\r\n  Sub go:\r\nprint a\r\nEnd");
    editor.goto_line(3);
    QCOMPARE(editor.current_line_text(), QString("print a"));
    QCOMPARE(editor.previous_line_text(), QString("  Sub go:"));
    QVERIFY(editor.find_definition("sub go"));
    QCOMPARE(editor.current_line(), 2);
    QVERIFY(!editor.find_text("Dim"));  // forward only: the caret stays
    QCOMPARE(editor.current_line(), 2);
    QVERIFY(editor.find_text("end"));
    QCOMPARE(editor.current_line(), 4);
    editor.select_line(1);
    QCOMPARE(editor.selected_text(), QString("Dim a As Integer"));
    editor.set_selection_positions(4, 1);
    QCOMPARE(editor.selection_anchor(), 4);
    QCOMPARE(editor.caret_position(), 1);
    QCOMPARE(editor.selected_text(), QString("im "));

    editor.add_keyword("Print", 0);
    editor.add_keyword("As", 0);
    editor.set_text("print \"print\" ' print\r\nx as y");
    editor.goto_line(1);
    editor.apply_auto_case();
    QCOMPARE(editor.line_text(1), QString("Print \"print\" ' print"));
    QCOMPARE(editor.line_text(2), QString("x as y"));  // only the caret's line
  }

  void word_event_after_a_typed_word() {
    EditorControl editor;
    editor.resize(300, 200);
    editor.show();
    QSignalSpy words(&editor, &EditorControl::word_completed);
    editor.scintilla()->setFocus();
    QTest::keyClicks(editor.scintilla(), "ld a,");
    QCOMPARE(words.count(), 2);
    QCOMPARE(words.at(0).at(0).toString(), QString("ld"));
    QCOMPARE(words.at(1).at(0).toString(), QString("a"));
  }

  // A keyword that begins with "#" is one word to the window, and to auto case: "#define", never
  // "define" cased as "Define".
  void a_keyword_that_begins_with_a_hash_is_one_word() {
    const struct {
      const char* typed;
      QStringList words;
      const char* text;
    } cases[] = {{"#define x=", {"#define", "x"}, "#define x="},
                 {"#DEFINE ", {"#DEFINE"}, "#define "},
                 {"define ", {"define"}, "Define "},
                 {"a#define ", {"a", "define"}, "a#Define "},
                 {"#defines ", {"defines"}, "#defines "}};
    for (const auto& c : cases) {
      EditorControl editor;
      editor.set_language(EditorLanguage::kBasic);
      EditorAppearance aids = editor.appearance();
      aids.auto_case = true;
      editor.apply_appearance(aids);
      editor.add_keywords({{"Define", 1}, {"#define", 1}});
      editor.resize(300, 200);
      editor.show();
      QSignalSpy words(&editor, &EditorControl::word_completed);
      editor.scintilla()->setFocus();
      QTest::keyClicks(editor.scintilla(), c.typed);
      QStringList completed;
      for (const QList<QVariant>& word : words) completed << word.at(0).toString();
      QCOMPARE(completed, c.words);
      QCOMPARE(editor.text(), QString(c.text));
    }
  }

  void break_mark_and_marks_column() {
    EditorControl editor;
    editor.set_text("a\r\nb\r\nc");
    editor.mark_break_line(2);
    editor.mark_break_line(3);
    QCOMPARE(editor.scintilla()->markersAtLine(1), 0u);
    QVERIFY(editor.scintilla()->markersAtLine(2) != 0u);
    editor.clear_break_mark();
    QCOMPARE(editor.scintilla()->markersAtLine(2), 0u);
    // The stop's mark goes with the breakpoint on its line, not with another one.
    const auto break_marked = [&editor](int line) {
      constexpr unsigned stop_mark = 1u << 5;
      return (editor.scintilla()->markersAtLine(line - 1) & stop_mark) != 0;
    };
    editor.toggle_breakpoint(1);
    editor.toggle_breakpoint(2);
    editor.mark_break_line(2);
    editor.toggle_breakpoint(1);
    QVERIFY(break_marked(2));
    editor.toggle_breakpoint(2);
    QVERIFY(!break_marked(2));
    editor.toggle_breakpoint(3);
    editor.mark_break_line(3);
    editor.clear_breakpoints();
    QVERIFY(!break_marked(3));
    editor.set_marker_margin(false);
    QCOMPARE(editor.scintilla()->marginWidth(1), 0);
    editor.set_marker_margin(true);
    QVERIFY(editor.scintilla()->marginWidth(1) > 0);
  }

  void events_reach_the_window() {
    EditorControl editor;
    editor.resize(400, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QSignalSpy new_lines(&editor, &EditorControl::new_line);
    QSignalSpy keys(&editor, &EditorControl::key_pressed);
    QSignalSpy margins(&editor, &EditorControl::margin_clicked);
    QSignalSpy wheels(&editor, &EditorControl::wheel_down);
    QSignalSpy releases(&editor, &EditorControl::mouse_up);
    editor.scintilla()->setFocus();
    QTest::keyClick(editor.scintilla(), Qt::Key_Return);
    QCOMPARE(new_lines.count(), 1);
    QTest::keyClick(editor.scintilla(), Qt::Key_Up);
    QCOMPARE(keys.last().at(0).toInt(), 38);
    editor.set_text("a\r\nb\r\nc");
    QsciScintilla* sci = editor.scintilla();
    const int line_height = sci->textHeight(0);
    const QPoint in_marks(sci->marginWidth(0) + 4, line_height + line_height / 2);
    QTest::mouseClick(sci->viewport(), Qt::RightButton, {}, in_marks);
    QCOMPARE(margins.count(), 1);
    QCOMPARE(margins.last().at(0).toInt(), 2);
    QCOMPARE(margins.last().at(1).toInt(), 2);
    // The release of that click belongs to the marks column too: a window that pops its
    // context menu on a right mouse-up must not see it.
    QCOMPARE(releases.count(), 0);
    QTest::mouseClick(sci->viewport(), Qt::LeftButton, {}, in_marks);
    QCOMPARE(margins.last().at(0).toInt(), 1);
    QCOMPARE(margins.last().at(1).toInt(), 2);

    editor.set_wheel_events(true);
    QWheelEvent down(QPointF(50, 20), sci->viewport()->mapToGlobal(QPointF(50, 20)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(sci->viewport(), &down);
    QCOMPARE(wheels.count(), 1);
  }

  // Tab types a tab; Ctrl+Tab and Ctrl+Shift+Tab take the focus to the next and the previous
  // control, and out of a text that cannot be edited Tab and Shift+Tab do too. The navigation
  // button, while it shows, is the next stop: Space is its left click, the menu key its right.
  void ctrl_tab_leaves_the_editor_and_the_navigation_button_takes_keys() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* editor = new EditorControl(&window);
    auto* after = new QLineEdit(&window);
    for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(editor), static_cast<QWidget*>(after)})
      layout->addWidget(w);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QsciScintilla* sci = editor->scintilla();
    const struct {
      const char* keys;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      bool read_only;
      QWidget* lands;
    } cases[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, false, sci},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, false, after},
        {"Ctrl+Shift+Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, false, before},
        {"Ctrl+Shift+Backtab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, false, before},
        {"Tab, read-only", Qt::Key_Tab, Qt::NoModifier, true, after},
        {"Shift+Backtab, read-only", Qt::Key_Backtab, Qt::ShiftModifier, true, before},
        {"Ctrl+Tab, read-only", Qt::Key_Tab, Qt::ControlModifier, true, after},
    };
    for (const auto& c : cases) {
      editor->clear();
      editor->set_read_only(c.read_only);
      sci->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(sci, c.key, c.modifiers);
      QVERIFY2(QApplication::focusWidget() == c.lands, c.keys);
      QVERIFY2(editor->text().isEmpty() == (c.lands != sci || c.read_only), c.keys);
    }

    editor->set_read_only(false);
    editor->set_navigation_button(true);
    QSignalSpy clicks(editor, &EditorControl::navigation_clicked);
    sci->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(sci, Qt::Key_Tab, Qt::ControlModifier);
    QWidget* button = QApplication::focusWidget();
    QVERIFY(button && button != after && editor->isAncestorOf(button));
    QTest::keyClick(button, Qt::Key_Space);
    QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(button, &menu_key);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(clicks.at(0).at(0).toInt(), 1);
    QCOMPARE(clicks.at(1).at(0).toInt(), 2);
    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::EditorControlTest)
#include "editor_control_test.moc"
