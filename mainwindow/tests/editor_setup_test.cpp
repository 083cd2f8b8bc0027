// Editor Setup from the main window and from the assembler window: every open editor takes
// the stored settings and keeps its text, marks, top line and modified flag.
#include <QAction>
#include <QPushButton>
#include <QTest>

#include "asmwindows/assembler_window.h"
#include "asmwindows/quick_assembler_editor.h"
#include "foundation/editor/editor_control.h"
#include "foundation/windows/tests/modal_driver.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/window_manager.h"
#include "mainwindow/main_window.h"
#include "services/editor_setup_dialog.h"

namespace corvanta {

// Fills three live editors, two in the assembler window and one in its quick editor, and snapshots
// each one's state once. It then runs Editor Setup twice over them, first saved from the main
// window, then cancelled from the assembler window. After each run it reads the appearance back
// from the editors and compares their state with that one snapshot. The settings store feeds both
// runs, and each dialog's answer must be armed before the menu action that opens it.
class EditorSetupTest : public QObject {
  Q_OBJECT
  TestSettings settings_;

  struct EditorState {
    QString text, marks;
    int top = 0;
    bool modified = false;
  };
  static EditorState state_of(const EditorControl& e) {
    return {e.text(), e.marks_state(), e.first_visible_line(), e.modified()};
  }
  static void fill(EditorControl& editor, bool marks) {
    editor.resize(300, 150);
    QString text;
    for (int line = 1; line <= 120; ++line) text += QString("\tld a,%1 ; line %1\r\n").arg(line);
    editor.set_text(text);
    if (marks) {
      editor.toggle_bookmark(40);
      editor.toggle_breakpoint(45);
    }
    editor.set_first_visible_line(30);
  }
  // Answers Editor Setup by clicking its buttons in turn.
  static void answer_editor_setup(QStringList buttons) {
    // The buttons are captured by value because the clicks come later, when the dialog is up and
    // this function has returned.
    when_modal_shows([buttons](QWidget* dialog) {
      auto* setup = qobject_cast<EditorSetupDialog*>(dialog);
      QVERIFY(setup);
      for (const QString& button : buttons) QTest::mouseClick(setup->findChild<QPushButton*>(button), Qt::LeftButton);
    });
  }

 private slots:
  void init() {
    settings_.reset();
    dialog_context() = DialogContext{};
  }

  void every_open_editor_takes_the_settings_in_place() {
    MainWindow main_window;
    main_window.assembler_link().open_assembler_window();
    AssemblerWindow* assembler = main_window.assembler_link().assembler_window();
    QuickAssemblerEditor* quick = assembler->quick_editor(true);
    quick->show();
    const std::vector<EditorControl*> editors = {assembler->QuillmoorSci1, assembler->QuillmoorSci2,
                                                 quick->QuillmoorSci1};
    // The second assembler editor gets no marks, so an editor without any is compared too.
    for (EditorControl* editor : editors) fill(*editor, editor != assembler->QuillmoorSci2);
    std::vector<EditorState> before;
    for (EditorControl* editor : editors) before.push_back(state_of(*editor));

    // From the main window: Defaults, then Save.
    settings_.store().save_setting_num("EA ColorBack", 0x000000);
    // Black and wrapping on are the opposite of the white and unwrapped expected below, so the
    // checks fail unless Defaults really replaces them.
    settings_.store().save_setting_num("EA LineWrapping", -1);
    answer_editor_setup({"Command3", "Command1"});
    main_window.findChild<QAction*>("menueditorsetup")->trigger();
    for (size_t i = 0; i < editors.size(); ++i) {
      QCOMPARE(editors[i]->appearance().back, QColor(Qt::white));
      QCOMPARE(editors[i]->appearance().line_wrapping, false);
      const EditorState after = state_of(*editors[i]);
      QCOMPARE(after.text, before[i].text);
      QCOMPARE(after.marks, before[i].marks);
      QCOMPARE(after.top, before[i].top);
      QCOMPARE(after.modified, before[i].modified);
    }

    // From the assembler window: cancelled, and still the stored values reach the editors.
    settings_.store().save_setting_num("EA ColorBack", 0x203040);
    answer_editor_setup({"Command2"});
    assembler->menueditorsetup->trigger();
    for (size_t i = 0; i < editors.size(); ++i) {
      // The stored number keeps red in its lowest byte: 0x203040 gives red 0x40, green 0x30, blue
      // 0x20.
      QCOMPARE(editors[i]->appearance().back, QColor(0x40, 0x30, 0x20));
      QCOMPARE(state_of(*editors[i]).marks, before[i].marks);
      QCOMPARE(state_of(*editors[i]).top, before[i].top);
    }

    for (EditorControl* editor : editors) editor->clear();
    quick->close();
    assembler->close();
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::EditorSetupTest)
#include "editor_setup_test.moc"
