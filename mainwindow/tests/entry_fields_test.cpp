// Every field that takes the user's text takes it up to the entries' bound of a million
// characters, and refuses a longer edit whole with the notice: none cuts a paste at Qt's 32,767
// without a word. Walked field by field, and then over every window and dialog at once, so that a
// field added later is held to the same.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

#include "asmwindows/assembler_window.h"
#include "asmwindows/find_panel.h"
#include "codetools/ieee754_tool.h"
#include "debugging/add_variable_dialog.h"
#include "debugging/change_value_dialog.h"
#include "every_window_open.h"
#include "foundation/windows/entry_bound.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/info_popup_window.h"
#include "foundation/windows/input_box_window.h"
#include "main_window_fixture.h"
#include "peripherals/value_dialogs.h"
#include "services/bug_report_window.h"

namespace corvanta {

namespace {

// Far past Qt's own bound of 32,767.
constexpr int kLongPaste = 40'001;

}  // namespace

class EntryFieldsTest : public QObject, public MainWindowFixture {
  Q_OBJECT

  using Opening = std::function<QLineEdit*()>;

  // Each field as a user reaches it; the windows opened for it stay until the test ends.
  std::vector<std::pair<const char*, Opening>> fields(MainWindow& main) {
    const auto kept = [this](QWidget* window) {
      windows_.emplace_back(window);
      window->show();
      return window;
    };
    const auto input_box = [this, kept] {
      auto* box = new InputBoxWindow(message_);
      box->prepare_display();
      return static_cast<InputBoxWindow*>(kept(box));
    };
    const auto add = [&main, kept] {
      return static_cast<AddVariableDialog*>(kept(new AddVariableDialog(main.debug_link(), nullptr)));
    };
    const auto change = [&main, kept] {
      return static_cast<ChangeValueDialog*>(kept(new ChangeValueDialog(main.debug_link(), nullptr)));
    };
    const auto find_panel = [&main] {
      main.assembler_link().open_assembler_window();
      return main.assembler_link().assembler_window()->findbox;
    };
    const auto bug_report = [this, kept] { return static_cast<BugReportWindow*>(kept(new BugReportWindow(store()))); };
    return {
        {"input box", [input_box] { return input_box()->txt_input; }},
        {"find panel: Find", [find_panel] { return find_panel()->findtext1; }},
        {"find panel: Replace", [find_panel] { return find_panel()->findtext2; }},
        {"Add New Variable: Variable Name", [add] { return add()->Text1; }},
        {"Add New Variable: Type", [add] { return add()->Combo1->lineEdit(); }},
        {"Add New Variable: Address (Hex)", [add] { return add()->Text2; }},
        {"Change Variable Value: Variable Name", [change] { return change()->Combo1->lineEdit(); }},
        {"Change Variable Value: Value (Hex)", [change] { return change()->Text1; }},
        {"Change Variable Value: Value (Dec)", [change] { return change()->Text2; }},
        {"IN Instruction Entry Dialog",
         [kept] {
           auto* dialog = new InPromptDialog(QStringLiteral("IN A,(10H)"), QStringLiteral("Enter the byte [00-FF]."));
           return static_cast<InPromptDialog*>(kept(dialog))->Text1;
         }},
        {"HEX Value Entry Dialog", [kept] { return static_cast<HexValueDialog*>(kept(new HexValueDialog))->Text1; }},
        {"Bug Report: name", [bug_report] { return bug_report()->qname; }},
        {"Bug Report: e-mail", [bug_report] { return bug_report()->qemail; }},
    };
  }

  static void paste(QLineEdit* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  }

  std::unique_ptr<MainWindow> main_;
  std::vector<std::unique_ptr<QWidget>> windows_;
  DialogContext message_;

 private slots:
  void init() {
    reset_settings();
    main_ = std::make_unique<MainWindow>();
  }
  void cleanup() {
    windows_.clear();
    unload_all_windows();
    main_.reset();
  }

  void everyFieldTakesALongPasteWholeAndRefusesOnePastTheBound_data() {
    QTest::addColumn<int>("field");
    MainWindow main;
    const auto all = fields(main);
    for (size_t i = 0; i < all.size(); ++i) QTest::newRow(all[i].first) << static_cast<int>(i);
  }

  void everyFieldTakesALongPasteWholeAndRefusesOnePastTheBound() {
    QFETCH(int, field);
    QLineEdit* entry = fields(*main_)[static_cast<size_t>(field)].second();
    QVERIFY(entry);
    entry->clear();
    paste(entry, QString(kLongPaste, u'7'));
    QCOMPARE(entry->text(), QString(kLongPaste, u'7'));
    paste(entry, QString(most_entry_characters, u'8'));
    QCOMPARE(entry->text(), QString(kLongPaste, u'7'));
    QVERIFY(info_popup());
    QCOMPARE(info_popup()->Text1->toPlainText(), QString::fromLatin1(entry_bound_notice));
  }

  // The IEEE 754 tool shows the number as it was entered, all of it.
  void theIeee754ToolShowsALongNumberWhole() {
    Ieee754Tool tool;
    const QString number = "1" + QString(kLongPaste - 1, u'0');
    expect_dialogs({number});
    tool.Command1_Click();
    QCOMPARE(tool.Text1->text(), " " + number);
  }

  // Every line edit a user can type into in every window and dialog holds more than Qt's own
  // bound, or a bound of its own its window chose (a memory cell's two digits). The register
  // editor is left out: hidden until a register is clicked, it then takes that register's digits.
  void noFieldKeepsQtsOwnBound() {
    main_.reset();
    EveryWindowOpen every(store());
    for (const auto& field : fields(every.main_window)) field.second();
    QStringList cut;
    for (QWidget* widget : QApplication::allWidgets()) {
      const auto* entry = qobject_cast<QLineEdit*>(widget);
      if (entry && entry->isVisibleTo(entry->window()) && !entry->isReadOnly() && entry->maxLength() == 32767)
        cut << entry->window()->objectName() + "/" + entry->objectName();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::EntryFieldsTest)
#include "entry_fields_test.moc"
