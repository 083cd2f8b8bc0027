// The Interactive Assembler Editor through its window: an instruction built with template,
// choice and keypad clicks or with keys alone, the row commands by row clicks and by keys, an
// armed command cancelled, Escape, the focus seen in reading order, and the saved file byte for
// byte.
#include <QCheckBox>
#include <QFile>
#include <QTest>

#include "codetools/interactive_assembler_editor.h"
#include "fake_disassembler_host.h"
#include "foundation/windows/tests/focus_mark.h"
#include "foundation/windows/tests/tab_stops.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/window_manager.h"

namespace corvanta {

class InteractiveAssemblerEditorTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  FakeDisassemblerHost host_;

  // Picks the template of that text from its group.
  static void pick(InteractiveAssemblerEditor& editor, const char* text) {
    for (size_t g = 0; g < editor.polje.size(); ++g) {
      for (QPushButton* field : editor.polje[g]) {
        if (field->text() == QString::fromLatin1(text)) {
          editor.Combo1->setCurrentIndex(static_cast<int>(g));
          editor.Combo1_Click();
          field->click();
          return;
        }
      }
    }
    QFAIL(text);
  }

  static void keys(InteractiveAssemblerEditor& editor, std::initializer_list<int16_t> indexes) {
    for (int16_t i : indexes) editor.but[static_cast<size_t>(i)]->click();
  }

 private slots:
  void init() {
    settings_.reset();
    window_registry().clear();
    host_ = FakeDisassemblerHost{};
    host_.folder = settings_.path(QString()) + QLatin1Char('/');
  }

  // "Bad filename." still moves the next dialog to the chosen folder; the setting keeps its folder.
  void aRefusedNameMovesOnlyTheNextDialog() {
    InteractiveAssemblerEditor editor(host_);
    editor.Form_Load();
    pick(editor, ".ORG nn");
    keys(editor, {8, 0, 0, 0, key_accept});
    editor.command_append->click();
    const QString elsewhere = settings_.path(QStringLiteral("elsewhere")) + QLatin1Char('/');
    QStringList folders;
    editor.choose_save_path = [&](QWidget*, const QString& folder) {
      folders << folder;
      return folders.size() == 1 ? elsewhere + QStringLiteral(".x") : QString();
    };
    editor.command_save->click();
    editor.command_save->click();
    QCOMPARE(folders, (QStringList{settings_.path(QString()) + QLatin1Char('/'), elsewhere}));
    QCOMPARE(host_.saved_folder, QString());
    QVERIFY(!QFile::exists(elsewhere + QStringLiteral(".x.asm")) && !QFile::exists(elsewhere + QStringLiteral(".asm")));
  }

  void buildsTheSaveExampleAndWritesItByteForByte() {
    InteractiveAssemblerEditor editor(host_);
    editor.Form_Load();
    pick(editor, ".ORG nn");
    keys(editor, {8, 0, 0, 0, key_accept});
    QCOMPARE(editor.lininst->text(), QStringLiteral(".ORG 8000H"));
    QVERIFY(editor.command_append->isVisibleTo(&editor));
    editor.command_append->click();
    pick(editor, "LD r, n");
    editor.sel[0]->click();  // "B"
    keys(editor, {1, 0, key_accept});
    editor.command_append->click();
    pick(editor, "DJNZ e");
    keys(editor, {key_label, 0, 0, 2, key_accept});
    QCOMPARE(editor.lininst->text(), QStringLiteral("DJNZ L002"));
    editor.command_append->click();
    QCOMPARE(editor.inst[2]->text(), QStringLiteral("DJNZ L002"));
    editor.choose_save_path = [this](QWidget*, const QString&) { return settings_.path(QStringLiteral("loop.ASM")); };
    editor.command_save->click();
    QFile saved(settings_.path(QStringLiteral("loop.asm")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("\t.ORG 8000H\r\nL002:\tLD B, 10H\r\n\tDJNZ L002\r\n\t.END\r\n"));
  }

  void negativeDisplacementAndAChoiceThatAsksForMore() {
    InteractiveAssemblerEditor editor(host_);
    editor.Form_Load();
    pick(editor, "ADD A, s");
    editor.sel[4]->click();  // "(IY+d)"
    QVERIFY(editor.Frame13->isVisibleTo(&editor));
    QCOMPARE(editor.arg2->text(), QStringLiteral("d"));
    keys(editor, {key_minus, 5, key_accept});
    QCOMPARE(editor.lininst->text(), QStringLiteral("ADD A, (IY-05H)"));
  }

  void rowCommandsByRowClicksAndAnArmedCommandCancelled() {
    InteractiveAssemblerEditor editor(host_);
    editor.Form_Load();
    pick(editor, "NOP");
    editor.command_append->click();
    editor.command_insert->click();
    QVERIFY(editor.Text1->isVisibleTo(&editor));
    QVERIFY(editor.command_cancel->isVisibleTo(&editor));
    QTest::mouseClick(editor.inst[0], Qt::LeftButton);
    QCOMPARE(editor.adr[0]->text(), QStringLiteral("L031"));
    QCOMPARE(editor.inst[1]->text(), QStringLiteral("NOP"));
    // Cancel gives up an armed Delete Line: the listing stays as it was and the commands return.
    editor.command_delete->click();
    editor.command_cancel->click();
    QVERIFY(!editor.Text1->isVisibleTo(&editor));
    QVERIFY(editor.command_delete->isEnabled() && editor.command_save->isEnabled());
    QTest::mouseClick(editor.inst[0], Qt::LeftButton);
    QCOMPARE(editor.listing().row_count(), 31);
    QCOMPARE(editor.adr[0]->text(), QStringLiteral("L031"));
    // Update puts the instruction under way into the clicked row.
    pick(editor, "HALT");
    editor.command_update->click();
    QTest::mouseClick(editor.adr[4], Qt::LeftButton);
    QCOMPARE(editor.inst[4]->text(), QStringLiteral("HALT"));
    QVERIFY(editor.lininst->text().isEmpty());
  }

  // Without a mouse: Tab reaches every row and the scroll bar, the list keys move the listing
  // from a row, and Space or Enter on a row picks it for the armed command as a click does.
  void rowCommandsFromTheKeyboard() {
    InteractiveAssemblerEditor editor(host_);
    editor.Form_Load();
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    editor.command_delete->setFocus();
    const QList<QWidget*> stops = tab_stops();
    for (QLabel* row : editor.adr) QVERIFY(stops.contains(row));
    QVERIFY(stops.contains(editor.pozicijav));

    struct Case {
      QPushButton* command;
      int row;                    // the row that picks, 0 to 19
      std::vector<Qt::Key> keys;  // pressed on it first
      Qt::Key pick;
      int first_shown;  // the listing row shown at the top, then
      int32_t rows_after;
      QString picked_label_after;  // what the picked row shows
    };
    const std::vector<Case> cases = {
        {editor.command_delete, 2, {}, Qt::Key_Space, 1, 29, QStringLiteral("L004")},
        {editor.command_insert, 0, {Qt::Key_PageDown}, Qt::Key_Return, 10, 30, QStringLiteral("L031")},
        {editor.command_delete, 19, {Qt::Key_Home, Qt::Key_Down}, Qt::Key_Enter, 2, 29, QStringLiteral("L022")},
    };
    for (const Case& c : cases) {
      c.command->setFocus();
      QTest::keyClick(c.command, Qt::Key_Space);
      QVERIFY(editor.Text1->isVisibleTo(&editor));
      QLabel* row = editor.adr[static_cast<size_t>(c.row)];
      row->setFocus();
      // The focused row shows across both its fields; the others stay white.
      const auto shade = [](QLabel* field) { return field->grab().toImage().pixelColor(field->width() - 3, 3); };
      QVERIFY(shade(editor.inst[static_cast<size_t>(c.row)]) != QColor(Qt::white));
      QCOMPARE(shade(editor.inst[static_cast<size_t>((c.row + 1) % 20)]), QColor(Qt::white));
      for (Qt::Key key : c.keys) QTest::keyClick(row, key);
      QTest::keyClick(row, c.pick);
      QCOMPARE(editor.pozicijav->value(), c.first_shown);
      QCOMPARE(editor.listing().row_count(), c.rows_after);
      QCOMPARE(row->text(), c.picked_label_after);
      QVERIFY(!editor.Text1->isVisibleTo(&editor));
      QVERIFY(editor.command_delete->isEnabled());
    }
  }

  // The window opens on the first row, the focus drawn; Tab reads the templates after the group
  // list and before "Always On Top", and a focused template shows it.
  void opensOnTheFirstRowAndTabsInReadingOrder() {
    InteractiveAssemblerEditor editor(host_);
    editor.Form_Load();
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QCOMPARE(QApplication::focusWidget(), editor.adr[0]);
    QVERIFY(shows_its_focus(editor.adr[0]));
    QVERIFY(!editor.Check1->isChecked());

    editor.Combo1->setCurrentIndex(0);
    editor.Combo1_Click();
    QCOMPARE(QApplication::focusWidget(), editor.adr[0]);
    editor.Combo1->setFocus(Qt::TabFocusReason);
    const QList<QWidget*> stops = tab_stops();
    const qsizetype check = stops.indexOf(static_cast<QWidget*>(editor.Check1));
    QVERIFY(check > 0);
    for (QPushButton* field : editor.polje[0]) {
      const qsizetype at = stops.indexOf(field);
      QVERIFY2(at > 0 && at < check, qPrintable(field->text()));
    }
    QPushButton* first = editor.polje[0][0];
    first->setFocus(Qt::TabFocusReason);
    QVERIFY(shows_its_focus(first));
  }

  // With the keyboard alone: the focus goes on to the choices, Tab passing the blank ones, then
  // to the keypad, where typed digits, letters, "-" and "L" press the keys of their captions and
  // Enter accepts the value.
  void anInstructionBuiltWithKeysAlone_data() {
    QTest::addColumn<QString>("template_text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("instruction");
    QTest::newRow("hex digits") << "LD r, n"
                                << "1f" << int(Qt::NoModifier) << "LD B, 1FH";
    QTest::newRow("numeric keypad") << "LD r, n"
                                    << "42" << int(Qt::KeypadModifier) << "LD B, 42H";
    QTest::newRow("minus") << "ADD A, s"
                           << "-5" << int(Qt::NoModifier) << "ADD A, (IY-05H)";
    QTest::newRow("label") << "DJNZ e"
                           << "l002" << int(Qt::NoModifier) << "DJNZ L002";
  }
  void anInstructionBuiltWithKeysAlone() {
    QFETCH(QString, template_text);
    QFETCH(QString, typed);
    QFETCH(int, modifiers);
    QFETCH(QString, instruction);
    InteractiveAssemblerEditor editor(host_);
    editor.Form_Load();
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    pick(editor, template_text.toLatin1().constData());
    if (editor.Frame12->isVisible()) {
      QCOMPARE(QApplication::focusWidget(), editor.sel[0]);
      const QList<QWidget*> stops = tab_stops();
      for (QPushButton* choice : editor.sel)
        QVERIFY2(stops.contains(choice) == !choice->text().isEmpty(), "Tab stops at a choice without a caption");
      editor.sel[0]->setFocus(Qt::TabFocusReason);
      QPushButton* choice = template_text == "ADD A, s" ? editor.sel[4] : editor.sel[0];  // "(IY+d)" or "B"
      choice->setFocus(Qt::TabFocusReason);
      QTest::keyClick(choice, Qt::Key_Space);
    }
    QVERIFY(editor.Frame13->isVisible());
    QCOMPARE(QApplication::focusWidget(), editor.but[key_accept]);
    for (QChar c : typed) QTest::keyClick(QApplication::focusWidget(), c.toLatin1(), Qt::KeyboardModifiers(modifiers));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(editor.lininst->text(), instruction);
    QCOMPARE(QApplication::focusWidget(), editor.command_append);
    QTest::keyClick(editor.command_append, Qt::Key_Return);
    QCOMPARE(editor.inst[0]->text(), instruction);
  }

  // Escape gives up what is under way as Cancel does, leaving the listing as it was; with
  // nothing under way it closes the window.
  void escapeCancelsWhatIsUnderWayOrCloses_data() {
    QTest::addColumn<QString>("under_way");
    QTest::newRow("nothing") << "";
    QTest::newRow("a group chosen") << "group";
    QTest::newRow("a value on the keypad") << "keypad";
    QTest::newRow("an armed row command") << "row command";
  }
  void escapeCancelsWhatIsUnderWayOrCloses() {
    QFETCH(QString, under_way);
    InteractiveAssemblerEditor editor(host_);
    editor.Form_Load();
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    if (under_way == "group") {
      editor.Combo1->setCurrentIndex(0);
      editor.Combo1_Click();
    } else if (under_way == "keypad") {
      pick(editor, "LD r, n");
      editor.sel[0]->click();
      keys(editor, {1});
    } else if (under_way == "row command") {
      editor.command_delete->setFocus();
      QTest::keyClick(editor.command_delete, Qt::Key_Space);
    }
    const auto escape = [] {
      QVERIFY(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    };
    if (!under_way.isEmpty()) {
      QVERIFY(editor.command_cancel->isVisible());
      escape();
      QVERIFY(editor.isVisible());
      QVERIFY(!editor.command_cancel->isVisible());
      QVERIFY(!editor.Text1->isVisible() && !editor.Frame12->isVisible() && !editor.Frame13->isVisible());
      for (QGroupBox* group : editor.group_frames) QVERIFY(!group->isVisible());
      QVERIFY(editor.lininst->text().isEmpty());
      QVERIFY(editor.command_delete->isEnabled());
      QCOMPARE(editor.listing().row_count(), 30);
    }
    escape();
    QVERIFY(!editor.isVisible());
  }

  void deleteOnAOneRowListingKeepsTheRow() {
    InteractiveAssemblerEditor editor(host_);
    editor.Form_Load();
    for (int i = 0; i < 29; ++i) {
      editor.command_delete->click();
      QTest::mouseClick(editor.inst[0], Qt::LeftButton);
    }
    pick(editor, "EI");
    editor.command_append->click();
    editor.command_delete->click();
    QTest::mouseClick(editor.inst[0], Qt::LeftButton);
    QCOMPARE(editor.listing().row_count(), 1);
    QCOMPARE(editor.adr[0]->text(), QStringLiteral("L030"));
    QVERIFY(editor.inst[0]->text().isEmpty());
  }

  void appendPastTheLastRowScrollsToIt() {
    InteractiveAssemblerEditor editor(host_);
    editor.Form_Load();
    QVERIFY(editor.pozicijav->isEnabled());
    QCOMPARE(editor.pozicijav->maximum(), 11);
    for (int i = 0; i < 31; ++i) {
      pick(editor, "NOP");
      editor.command_append->click();
    }
    QCOMPARE(editor.pozicijav->value(), 12);
    QCOMPARE(editor.adr[19]->text(), QStringLiteral("L031"));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::InteractiveAssemblerEditorTest)
#include "interactive_assembler_editor_test.moc"
