// The BASIC Compiler window's file and build commands: compile, assemble and load, outputs that
// must not replace a source, errors, runs during a compile, opening and saving.
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "asmwindows/tests/dialog_script.h"
#include "asmwindows/tests/fake_simulator.h"
#include "asmwindows/tests/marker_probe.h"
#include "asmwindows/tests/test_files.h"
#include "basic_window_test_bed.h"
#include "basicwindows/basic_compiler_window.h"
#include "basicwindows/basic_names.h"
#include "basicwindows/basic_window_context.h"
#include "basicwindows/quick_basic_editor.h"
#include "foundation/ansi_file_notice.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "foundation/tests/full_disk.h"
#include "foundation/windows/tests/modal_driver.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/window_manager.h"

namespace corvanta {

namespace {

constexpr int kErrorMarker = 2;

// Stores 5 in the variable and writes it to port 1 through inline assembly, then halts.
constexpr char kCounterProgram[] =
    "Dim count As Byte\r\nASM: ld a,5\r\nASM: ld (count),a\r\nASM: out (1),a\r\nASM: halt\r\n";

// About 3 KB of code: lines that each compile to a few instructions.
QByteArray long_program(const QByteArray& head) {
  QByteArray program = head + "Dim v As Word\r\nv = 1\r\n";
  for (int k = 0; k < 150; ++k) program += "v = v * 3 + 1\r\n";
  return program + "Print 1, v\r\n";
}

}  // namespace

class BasicCompilerWindowTest : public QObject, public BasicWindowTestBed {
  Q_OBJECT

 private slots:
  void init() { reset_basic_bed(); }

  void cleanup() { close_window(); }

  void opens_untitled_with_the_basic_keywords() {
    open_window();
    QCOMPARE(form_->windowTitle(), QString("BASIC Compiler - UNTITLED"));
    QVERIFY(window_registry().is_open(ToolWindow::basic_compiler));
    QVERIFY(form_->QuillmoorSci1->keyword_count() > 100);
    QVERIFY(!form_->text_warnings->isVisible());
  }

  // The Open and Save dialogs list BASIC sources, then all files, as the Quick Basic Editor's do.
  void the_file_dialogs_offer_basic_sources_and_all_files() {
    BasicCompilerWindow window(*context_);
    for (const bool save : {false, true}) {
      QStringList filters;
      when_modal_shows([&filters](QWidget* dialog) {
        filters = static_cast<QFileDialog*>(dialog)->nameFilters();
        static_cast<QDialog*>(dialog)->reject();
      });
      const QString chosen =
          save ? window.choose_save_path("Save", path("")) : window.choose_open_path("Open", path(""));
      QVERIFY(chosen.isEmpty());
      QCOMPARE(filters, (QStringList{"Basic BAS files (*.bas)", "All files (*)"}));
    }
  }

  void compile_assemble_and_load_writes_the_outputs_and_loads_them() {
    window_with(kCounterProgram, "Prog.BAS");
    QCOMPARE(form_->windowTitle(), QString("BASIC Compiler - Prog.BAS"));
    QCOMPARE(form_->menucompileassembleload->shortcut(), QKeySequence(Qt::Key_F9));
    script_->answer({"ok"});
    form_->menucompileassembleload->trigger();
    QVERIFY(script_->done());
    for (const char* name : {"Prog.asm", "Prog.lst", "Prog.obj"})
      QVERIFY2(QFile::exists(path(name)), qPrintable(name + (" " + script_->shown.join("|"))));
    QVERIFY(!QFile::exists(path("Prog.hex")));
    QCOMPARE(simulator_.loaded_path, path("Prog.obj"));
    const QByteArray object = read_file(path("Prog.obj"));
    QCOMPARE(simulator_.loaded_size, int32_t(object.size()));
    const QString report = script_->shown.value(0);
    QVERIFY2(report.startsWith("The compilation process was successful."), qPrintable(report));
    QVERIFY(report.contains("\r\nListing file: " + path("Prog.lst") + "\r\nGenerated OBJ file: " + path("Prog.obj") +
                            "\r\n"));
    QVERIFY(report.endsWith(".obj\r\n" + loaded_size_text(int32_t(object.size()))));
  }

  // The starting address for OBJ files creation above the program's code: Compile & Assemble
  // reported success over an OBJ file that left the code below it out, and Compile & Assemble &
  // Load loaded what lay from that address on at 0000h, where the run executed what is not the
  // program. The files are written as the address asks; both commands say where the code starts.
  void code_below_the_obj_start_address_is_said_and_not_loaded() {
    settings_.store().save_setting_num("Starting Address For OBJ Files Creation", 8);
    window_with(kCounterProgram);
    const QString note =
        "The code starts at 0000H, below the starting address for OBJ files creation, 0008H: "
        "the OBJ file leaves out the code below 0008H.";
    script_->answer({"ok"});
    form_->menucompileassemble->trigger();
    QVERIFY(script_->done());
    QCOMPARE(script_->shown, QStringList{note});
    script_->answer({"ok"});
    form_->menucompileassembleload->trigger();
    QVERIFY(script_->done());
    QCOMPARE(script_->shown.last(), note + "\r\nThe program was not loaded.");
    QVERIFY(simulator_.loaded_path.isEmpty());
    QVERIFY(QFile::exists(path("prog.obj")));
    for (QAction* menu : form_->menuBar()->actions()) QVERIFY(menu->isEnabled());
  }

  // A stored OBJ copy extension is used as stored. Compile & Assemble keeps the BASIC source,
  // the assembly source it compiled and the other outputs, and says why it made no copy.
  void the_obj_copy_never_replaces_a_source() {
    struct Case {
      QString extension;
      QString note;  // empty: the copy is written and named
    };
    const Case cases[] = {{"asm", "No OBJ file copy was written: ASM files are assembler sources"},
                          {"inc", "No OBJ file copy was written: INC files are assembler include files"},
                          {"BAS", "No OBJ file copy was written: BAS files are BASIC sources"},
                          {"lst", "it would have replaced \"" + path("prog.lst") + "\", which was kept."},
                          {"hex", "it would have replaced \"" + path("prog.hex") + "\", which was kept."},
                          {"txt", ""},
                          {"bin", ""}};
    for (const Case& c : cases) {
      const QString extension = c.extension.toLower();
      settings_.store().save_setting("Generate HEX File Also", "ON");
      settings_.store().save_setting_num("Generate OBJ File Copy", 1);
      settings_.store().save_setting("Generate OBJ File Copy Extension", c.extension);
      window_with(kCounterProgram);
      script_->answer({"ok"});
      form_->menucompileassemble->trigger();
      QVERIFY(script_->done());
      QCOMPARE(read_file(path("prog.bas")), QByteArray(kCounterProgram));
      QVERIFY2(read_file(path("prog.asm")).contains("ld a,5"), qPrintable(extension));
      QVERIFY(read_file(path("prog.hex")).startsWith(":"));
      const QString report = script_->shown.value(0);
      if (c.note.isEmpty()) {
        QCOMPARE(read_file(path("prog." + extension)), read_file(path("prog.obj")));
        QVERIFY2(report.contains("\r\nGenerated " + c.extension.toUpper() + " file: " + path("prog." + extension)),
                 qPrintable(report));
      } else {
        QVERIFY2(report.contains(c.note), qPrintable(report));
        // Only the HEX file itself is named as generated, never a copy.
        QCOMPARE(report.count("Generated " + c.extension.toUpper() + " file"), extension == "hex" ? 1 : 0);
      }
      QCOMPARE(settings_.store().get_setting("Generate OBJ File Copy Extension", ""), c.extension);
      close_window();
      QFile::remove(path("prog.bin"));
      QFile::remove(path("prog.txt"));
      script_->shown.clear();
    }
  }

  void a_compile_error_marks_its_line_and_builds_nothing() {
    window_with("Dim x As Byte\r\nConst B = \"y\r\n");
    script_->answer({"ok"});
    form_->menucompileassemble->trigger();
    QVERIFY(script_->done());
    QVERIFY(script_->shown.value(0).startsWith("Error in line 2:"));
    QCOMPARE(marked_line(form_->QuillmoorSci1, kErrorMarker), 2);
    QVERIFY(!QFile::exists(path("prog.obj")));
    QVERIFY(simulator_.loaded_path.isEmpty());
    for (QAction* menu : form_->menuBar()->actions()) QVERIFY(menu->isEnabled());
  }

  // An array reaching down into the program's own code: the build is refused with the message
  // that names where the code ends and the variables start; nothing is assembled or loaded.
  void code_that_reaches_the_variables_builds_nothing() {
    window_with(long_program("#define ROMEND = 03FFh\r\n#define RAMSTART = 0400h\r\n#define RAMEND = 07FFh\r\n"));
    script_->answer({"ok"});
    form_->menucompileassembleload->trigger();
    QVERIFY(script_->done());
    QCOMPARE(script_->shown.size(), 1);
    QVERIFY2(script_->shown[0].startsWith("The program's code ends at ") &&
                 script_->shown[0].contains(" and reaches its variables, the lowest of which is at 06EBh.\r\n"),
             qPrintable(script_->shown[0]));
    for (const char* name : {"prog.asm", "prog.obj"}) QVERIFY(!QFile::exists(path(name)));
    QVERIFY(simulator_.loaded_path.isEmpty());
    for (QAction* menu : form_->menuBar()->actions()) QVERIFY(menu->isEnabled());
  }

  // Code past ROMEND that ends below the variables is built and loaded, and the warnings
  // indicator comes up.
  void code_past_romend_builds_with_a_warning() {
    window_with(long_program("#define ROMEND = 03FFh\r\n"));
    script_->answer({"ok"});
    form_->menucompileassembleload->trigger();
    QVERIFY(script_->done());
    QVERIFY2(script_->shown.value(0).startsWith("The compilation process was successful."),
             qPrintable(script_->shown.value(0)));
    QCOMPARE(simulator_.loaded_path, path("prog.obj"));
    QVERIFY(!form_->text_warnings->isHidden());
  }

  // The write of prog.asm fails (its temporary name is taken by a folder): the error is shown
  // and the old prog.asm, which is still there, is neither assembled nor loaded.
  void a_failed_write_of_the_asm_file_loads_nothing() {
    window_with(kCounterProgram);
    script_->answer({"ok"});
    form_->menucompileassembleload->trigger();
    QVERIFY(script_->done());
    const auto loaded = simulator_.memory;
    const QByteArray old_asm = read_file(path("prog.asm"));
    simulator_.loaded_path.clear();
    form_->QuillmoorSci1->insert_text("ASM: ld a,7\r\nASM: out (1),a\r\n");
    script_->answer({"ok"});
    {
      // The settings file cannot be written either: the settings are not kept for the rest of
      // this test, and the next one starts with a store that keeps them again.
      FullDisk full;
      form_->menucompileassembleload->trigger();
    }
    QVERIFY(script_->done());
    QCOMPARE(script_->shown.size(), 2);
    QVERIFY2(script_->shown.last().contains("could not be written"), qPrintable(script_->shown.last()));
    QVERIFY(simulator_.loaded_path.isEmpty());
    QVERIFY(simulator_.memory == loaded);
    QCOMPARE(read_file(path("prog.asm")), old_asm);
    QVERIFY(!form_->text_warnings->isVisible());
    for (QAction* menu : form_->menuBar()->actions()) QVERIFY(menu->isEnabled());
  }

  // The TASM rewrite passes an operand it cannot read on to the assembler, which reports it as
  // an error of the generated source; the window and the program go on.
  void a_tasm_operand_that_is_no_number_is_an_assembler_error() {
    settings_.store().save_setting_num("TASM Compatible Listing", 1);
    window_with("ASM:  ld a,low -\r\n");
    script_->answer({"ok", "ok"});
    form_->menucompileassembleload->trigger();
    QVERIFY(script_->done());
    // The assembler's evaluation log, then its error list.
    QVERIFY2(script_->shown.value(0).startsWith("Error evaluating expression: - & 0FFH"),
             qPrintable(script_->shown.join("|")));
    QVERIFY2(script_->shown.value(1).startsWith("Assembly was not successful."), qPrintable(script_->shown.join("|")));
    QVERIFY(read_file(path("prog.asm")).contains("\tLD a,- & 0FFH\r\n"));
    QVERIFY(simulator_.loaded_path.isEmpty());
  }

  void an_exception_inside_a_compile_is_shown_and_the_window_goes_on() {
    window_with(kCounterProgram);
    simulator_.clock_throws = true;
    script_->answer({"ok"});
    form_->menucompileassembleload->trigger();
    QVERIFY(script_->done());
    QVERIFY2(script_->shown.value(0).startsWith("Internal error while compiling") &&
                 script_->shown.value(0).contains("clock unreadable"),
             qPrintable(script_->shown.value(0)));
    QVERIFY(simulator_.loaded_path.isEmpty());
    QVERIFY(!form_->busy());
    for (QAction* menu : form_->menuBar()->actions()) QVERIFY(menu->isEnabled());
    simulator_.clock_throws = false;
    script_->answer({"ok"});
    form_->menucompileassembleload->trigger();
    QVERIFY(script_->done());
    QCOMPARE(simulator_.loaded_path, path("prog.obj"));
  }

  // prog.asm beside prog.bas is an assembly source of the user's: a compile asks before it
  // replaces it. No writes nothing, not even the source; Yes builds, and the compiled file that
  // then stands there is replaced without a question.
  void a_users_asm_file_is_replaced_only_after_yes() {
    const QByteArray users_asm = "; counts\r\n        .ORG 0000H\r\n        HALT\r\n";
    write_file(path("prog.asm"), users_asm);
    window_with(kCounterProgram);
    form_->QuillmoorSci1->insert_text("' edited\r\n");
    for (QAction* command : {form_->menucompile, form_->menucompileassemble, form_->menucompileassembleload}) {
      script_->answer({"no"});
      command->trigger();
      QVERIFY(script_->done());
      QVERIFY2(script_->shown.last().startsWith("The file " + path("prog.asm") + " was not written by the compiler."),
               qPrintable(script_->shown.last()));
      QCOMPARE(read_file(path("prog.asm")), users_asm);
      QCOMPARE(read_file(path("prog.bas")), QByteArray(kCounterProgram));
      for (const char* name : {"prog.lst", "prog.obj"}) QVERIFY(!QFile::exists(path(name)));
      QVERIFY(simulator_.loaded_path.isEmpty());
      for (QAction* menu : form_->menuBar()->actions()) QVERIFY(menu->isEnabled());
    }
    QCOMPARE(script_->shown.size(), 3);
    script_->answer({"yes", "ok"});
    form_->menucompileassembleload->trigger();
    QVERIFY(script_->done());
    QVERIFY(read_file(path("prog.asm")).startsWith("; Compiled with: "));
    QCOMPARE(simulator_.loaded_path, path("prog.obj"));
    script_->answer({"ok"});
    form_->menucompileassembleload->trigger();
    QVERIFY(script_->done());
    QCOMPARE(script_->shown.size(), 6);
    QVERIFY(script_->shown.last().startsWith("The compilation process was successful."));
  }

  void compile_during_a_run_stops_it_and_runs_again() {
    window_with(kCounterProgram);
    simulator_.running = true;
    form_->menucompileassembleload->trigger();
    QCOMPARE(simulator_.stops, 1);
    QVERIFY(simulator_.loaded_path.isEmpty());
    script_->answer({"ok"});
    QTRY_COMPARE(simulator_.loaded_path, path("prog.obj"));
    QTRY_VERIFY(script_->done());
  }

  void no_second_command_starts_and_a_close_waits_while_one_runs() {
    window_with(kCounterProgram);
    bool was_busy = false, closed = true;
    // Fires inside the compile's own event processing.
    QTimer::singleShot(0, form_, [&] {
      was_busy = form_->busy();
      form_->menucompileassembleload->trigger();
      form_->Text3->click();
      closed = form_->close();
    });
    script_->answer({"ok"});
    form_->menucompile->trigger();
    QTRY_VERIFY(script_->done());
    QVERIFY(was_busy);
    QVERIFY(!closed);
    QVERIFY(simulator_.loaded_path.isEmpty());  // the F9 pressed meanwhile did nothing
    QVERIFY(!QFile::exists(path("prog.obj")));
    QVERIFY(QFile::exists(path("prog.asm")));
    QTRY_VERIFY(!form_);  // the close once the compile was done
  }

  void cancel_or_a_failed_save_keeps_the_text() {
    window_with("Dim a As Byte\r\n");
    form_->QuillmoorSci1->insert_text("' edited\r\n");
    const QString edited = form_->QuillmoorSci1->text();
    // Cancel at New, Open and close.
    script_->answer({"cancel"});
    form_->menunew->trigger();
    script_->answer({"cancel"});
    open_answer = path("other.bas");
    form_->menuopen->trigger();
    script_->answer({"cancel"});
    QVERIFY(!form_->close());
    // Yes, but the file cannot be written (a folder has taken its name): the error is shown
    // and nothing goes on.
    QVERIFY(QFile::remove(path("prog.bas")));
    QVERIFY(QDir(folder_->path()).mkdir("prog.bas"));
    script_->answer({"yes", "ok"});
    form_->menunew->trigger();
    QVERIFY(script_->done());
    QVERIFY2(script_->shown.last().startsWith("The file could not be saved:"), qPrintable(script_->shown.join("|")));
    QCOMPARE(form_->QuillmoorSci1->text(), edited);
    QCOMPARE(form_->windowTitle(), QString("BASIC Compiler - prog.bas"));
  }

  // Lines pasted past the 250,000 a source may have were saved without a word, and the file then
  // opened nowhere. The save asks first: No writes nothing and keeps the text, Yes saves it.
  void a_save_past_the_bounds_asks_first() {
    window_with("Dim a As Byte\r\n");
    form_->QuillmoorSci1->insert_text(QString("'\r\n").repeated(250'000));
    script_->answer({"no"});
    form_->menusave->trigger();
    QVERIFY(script_->done());
    QCOMPARE(script_->shown,
             QStringList{"The source has more than 250,000 lines, more than the program opens: saved so, "
                         "it could not be opened here again.\r\n\r\nSave it anyway?"});
    QCOMPARE(read_file(path("prog.bas")), QByteArray("Dim a As Byte\r\n"));
    QVERIFY(form_->QuillmoorSci1->modified());
    script_->answer({"yes"});
    form_->menusave->trigger();
    QVERIFY(script_->done());
    QCOMPARE(read_file(path("prog.bas")).size(), 250'000 * 3 + 15);
  }

  // Under version control a save changes only the lines the user changed: the file keeps its
  // own line ends, and a new file gets LF.
  void opening_leaves_the_file_as_it_was_and_save_keeps_its_line_ends() {
    window_with("Dim a As Byte\nDim b As Byte\n");
    QCOMPARE(read_file(path("prog.bas")), QByteArray("Dim a As Byte\nDim b As Byte\n"));
    QVERIFY(!QFile::exists(path("prog.bas_lf_orig")));
    form_->QuillmoorSci1->insert_text("' x\r\n");
    form_->menusave->trigger();
    QCOMPARE(read_file(path("prog.bas")), QByteArray("' x\nDim a As Byte\nDim b As Byte\n"));

    write_file(path("crlf.bas"), "Dim c As Byte\r\n");
    open_answer = path("crlf.bas");
    form_->menuopen->trigger();
    form_->QuillmoorSci1->insert_text("' y\r\n");
    form_->menusave->trigger();
    QCOMPARE(read_file(path("crlf.bas")), QByteArray("' y\r\nDim c As Byte\r\n"));

    form_->menunew->trigger();
    form_->QuillmoorSci1->insert_text("Dim d As Byte\r\n");
    save_answer = path("new.bas");
    script_->answer({"ok"});
    form_->menusave->trigger();
    QVERIFY(script_->done());
    QCOMPARE(read_file(path("new.bas")), QByteArray("Dim d As Byte\n"));
  }

  // A file in the Western code page opens with the one-time notice and its own characters;
  // the save of every compile writes its bytes back as they were, and an edit keeps the code
  // page.
  void an_ansi_file_keeps_its_bytes_through_a_compile() {
    const QByteArray source = "' caf\xE9 \xA9 \xB5\r\nDim a As Byte\r\n";
    script_->answer({"ok"});
    window_with(source);
    QVERIFY(script_->done());
    QCOMPARE(script_->shown.value(0), ansi_file_notice_text(path("prog.bas")));
    QCOMPARE(form_->QuillmoorSci1->line_text(1), QString::fromUtf16(u"' caf\u00E9 \u00A9 \u00B5"));
    script_->answer({"ok"});
    form_->menucompile->trigger();
    QVERIFY(script_->done());
    QVERIFY2(script_->shown.value(1).startsWith("The compilation process was successful."),
             qPrintable(script_->shown.join("|")));
    QCOMPARE(read_file(path("prog.bas")), source);
    form_->QuillmoorSci1->insert_text(QString::fromUtf16(u"' \u00B5s\r\n"));
    form_->menusave->trigger();
    QCOMPARE(read_file(path("prog.bas")), "' \xB5s\r\n" + source);
  }

  // Closing asks this window's question before the Quick Basic Editor's; a Cancel at either
  // keeps both windows open with their text, and the next close asks again.
  void close_asks_its_own_question_first_and_cancel_keeps_both_windows() {
    window_with("Dim a As Byte\r\n");
    form_->QuillmoorSci1->insert_text("' edited\r\n");
    write_file(path("lib.bas"), "Dim b As Byte\r\n");
    QuickBasicEditor* quick = form_->quick_basic_editor(true);
    quick->prikazifajl(path("lib.bas"), 0, 0);
    quick->QuillmoorSci1->insert_text("' lib\r\n");
    script_->answer({"no", "cancel"});
    QVERIFY(!form_->close());
    QVERIFY(script_->done());
    QCOMPARE(script_->shown.size(), 2);
    QVERIFY(script_->shown[0].startsWith("Basic source has been modified."));
    QVERIFY(script_->shown[1].startsWith("File: lib.bas"));
    QVERIFY(window_registry().is_open(ToolWindow::basic_compiler));
    QVERIFY(window_registry().is_open(ToolWindow::quick_basic_editor));
    QVERIFY(quick->QuillmoorSci1->text().startsWith("' lib"));
    const QPointer<QuickBasicEditor> closed_editor(quick);
    script_->answer({"no", "no"});
    QVERIFY(form_->close());
    QVERIFY(script_->done());
    QVERIFY(!window_registry().is_open(ToolWindow::quick_basic_editor));
    QTRY_VERIFY(!closed_editor);
    QCOMPARE(read_file(path("lib.bas")), QByteArray("Dim b As Byte\r\n"));
  }

  // The folder chosen in Save As is where the next dialog opens, even when the name is refused;
  // the stored folder and the source stay as they were.
  void save_as_keeps_the_chosen_folder_when_the_name_is_refused() {
    window_with("Dim a As Byte\r\n");
    const QString stored = settings_.store().get_setting("Last Path 2", "");
    QDir(folder_->path()).mkdir("sub");
    save_answer = path("sub/.bas");
    script_->answer({"ok"});
    form_->menusaveas->trigger();
    QCOMPARE(script_->shown.value(0), QString("Bad filename."));
    QCOMPARE(folders_.last_path_2, path("sub/"));
    QCOMPARE(settings_.store().get_setting("Last Path 2", ""), stored);
    QCOMPARE(form_->source_path(), path("prog.bas"));
    save_answer.clear();
    form_->menusaveas->trigger();
    QCOMPARE(save_dialog_folder, path("sub/"));
  }

  // A name of 255 bytes, the most a folder takes, saves like any other, and leaves nothing
  // beside it.
  void a_source_of_the_longest_name_saves() {
    const QString name = QString(251, 'L') + ".bas";
    window_with("Dim a As Byte\r\n", name);
    form_->QuillmoorSci1->insert_text("' x\r\n");
    script_->answer({"ok"});  // a message, if one came, is answered and read
    form_->menusave->trigger();
    QVERIFY2(script_->shown.isEmpty(), qPrintable(script_->shown.join("|")));
    QCOMPARE(read_file(path(name)), QByteArray("' x\r\nDim a As Byte\r\n"));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QVERIFY(!form_->QuillmoorSci1->modified());
  }

  // A NUL byte is text like any other: the source opened by the auto start or by Open and saved
  // unchanged, compiled, or edited elsewhere keeps it and every byte after it.
  void a_source_with_a_nul_byte_keeps_every_byte() {
    const QByteArray source("Dim x As Byte\r\n' a\0b\r\nx = 1\r\nEnd\r\n", 34);
    window_with(source);
    QCOMPARE(form_->QuillmoorSci1->text(), QString::fromUtf8(source));
    form_->menusave->trigger();
    QCOMPARE(read_file(path("prog.bas")), source);
    script_->answer({"ok"});
    form_->menucompile->trigger();
    QVERIFY(script_->done());
    QVERIFY2(script_->shown.value(0).startsWith("The compilation process was successful."),
             qPrintable(script_->shown.join("|")));
    QCOMPARE(read_file(path("prog.bas")), source);
    form_->QuillmoorSci1->goto_line(1);
    form_->QuillmoorSci1->insert_text("' top\r\n");
    form_->menusave->trigger();
    QCOMPARE(read_file(path("prog.bas")), "' top\r\n" + source);

    const QByteArray code_page("' caf\xE9\0\r\nEnd\r\n", 14);
    write_file(path("ansi.bas"), code_page);
    open_answer = path("ansi.bas");
    script_->answer({"ok"});  // the notice that the file is read in the code page
    form_->menuopen->trigger();
    QVERIFY(script_->done());
    form_->menusave->trigger();
    QCOMPARE(read_file(path("ansi.bas")), code_page);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::BasicCompilerWindowTest)
#include "basic_compiler_window_test.moc"
