// "Select Option" and "Select Options": the choice returned, what they show, their width,
// and the settings they read and store.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "foundation/windows/input_box_window.h"
#include "foundation/windows/select_option_window.h"
#include "foundation/windows/select_options_window.h"
#include "foundation/windows/theme_colors.h"
#include "modal_driver.h"
#include "test_settings.h"

namespace corvanta {

namespace {

// The fourth item lies beyond select_option_last, which is an index and not a count: 2 means three
// rows. The preselection is passed on unchecked, so callers can try -1 for no choice or 20 for one
// beyond the list.
OptionPickerContext three_options(int preselected) {
  OptionPickerContext c;
  c.select_option_prompt = "Choose the rate:";
  c.select_option_prompt2 = "(applies at once)";
  c.select_option_items[0] = "Slow";
  c.select_option_items[1] = "Normal";
  c.select_option_items[2] = "Fast";
  c.select_option_items[3] = "left over from an earlier caller";
  c.select_option_last = 2;
  c.select_option_index = preselected;
  return c;
}

// One row of each kind: row 0 leaves select_options_numeric unset and shows as a check box, row 1
// sets it and shows a number with the range 0 to 50.
OptionPickerContext two_settings() {
  OptionPickerContext c;
  c.select_options_title = "Simulator options";
  c.select_options_subtitle = "changes are stored at once";
  c.select_options_last = 1;
  c.select_options_captions[0] = "Enable Sound";
  c.select_options_keys[0] = "Sound";
  c.select_options_defaults[0] = 1;
  c.select_options_captions[1] = "Refresh Rate";
  c.select_options_numeric[1] = 1;
  c.select_options_keys[1] = "Refresh";
  c.select_options_defaults[1] = 10;
  c.select_options_min[1] = 0;
  c.select_options_max[1] = 50;
  return c;
}

// QColor::rgb() sets the alpha byte, while the theme colors compared with it carry none; the mask
// turns 0xFF102030 into 0x102030 so that the two can be equal.
QRgb background(const QWidget* w) { return w->palette().color(QPalette::Window).rgb() & 0xFFFFFF; }

}  // namespace

// The settings are reset once before the first test, not between tests, so a stored value is still
// there for the tests that follow. A test that depends on a value stores it first or uses a key of
// its own.
class OptionPickersTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  DialogContext dialogs_;

 private slots:
  void initTestCase() { settings_.reset(); }

  // An action is a list of steps separated by a comma and a space, played in order. An index of -1
  // with an empty text means that nothing was chosen.
  void selectReturnsTheChoice_data() {
    QTest::addColumn<int>("preselected");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("Select keeps the preselection") << 1 << "select" << 1 << "Normal";
    QTest::newRow("Select without any choice") << -1 << "select" << -1 << "";
    QTest::newRow("click, then Select") << 0 << "click 2, select" << 2 << "Fast";
    QTest::newRow("double click") << 0 << "double 1" << 1 << "Normal";
    QTest::newRow("Cancel") << 1 << "click 2, cancel" << -1 << "";
    QTest::newRow("caption close keeps the click") << 0 << "click 1, close" << 1 << "Normal";
    QTest::newRow("Page Down stops at the last") << 1 << "down, down, down" << 2 << "Fast";
    QTest::newRow("Page Up stops at the first") << 1 << "up, up" << 0 << "Slow";
    QTest::newRow("Page Up from none") << -1 << "up" << 0 << "Slow";
    // The index is brought into the list rather than lowered by one: 20 becomes 2, the last row,
    // not 19.
    QTest::newRow("Page Up from beyond the list") << 20 << "up" << 2 << "Fast";
    QTest::newRow("Enter as it opens") << 1 << "enter" << 1 << "Normal";
    QTest::newRow("Page Down, then Enter") << 0 << "down, enter" << 1 << "Normal";
    QTest::newRow("Shift+Tab to Cancel, Enter") << 0 << "click 2, back, enter" << -1 << "";
    QTest::newRow("Escape") << 1 << "click 2, escape" << -1 << "";
  }

  void selectReturnsTheChoice() {
    QFETCH(int, preselected);
    QFETCH(QString, action);
    QFETCH(int, index);
    QFETCH(QString, text);
    OptionPickerContext context = three_options(preselected);
    // The window works on the caller's context and leaves its result there, so the context is
    // declared first and outlives it.
    SelectOptionWindow window(context);
    window.show();
    window.activateWindow();
    // QApplication::focusWidget() is null until the window is active, and the key steps below need
    // a receiver.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // "click 2, select" becomes the steps "click 2" and "select"; only click and double read a
    // second word, the row. A new action word needs its own branch here.
    for (const QString& step : action.split(", ")) {
      const QStringList words = step.split(' ');
      if (words[0] == "click") QTest::mouseClick(window.selectopt[words[1].toInt()], Qt::LeftButton);
      if (words[0] == "double") QTest::mouseDClick(window.selectopt[words[1].toInt()], Qt::LeftButton);
      if (words[0] == "select") QTest::mouseClick(window.Command1, Qt::LeftButton);
      if (words[0] == "cancel") QTest::mouseClick(window.Command2, Qt::LeftButton);
      if (words[0] == "close") window.close();
      if (words[0] == "down") QTest::keyClick(window.Command1, Qt::Key_PageDown);
      if (words[0] == "up") QTest::keyClick(window.Command1, Qt::Key_PageUp);
      // Keys go where a user's would: to the control that has the focus.
      if (words[0] == "enter") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      // Qt reports Shift+Tab as Key_Backtab. It moves the focus to Cancel, so the Enter that
      // follows gives up the row clicked before.
      if (words[0] == "back") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
      if (words[0] == "escape") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    QCOMPARE(context.select_option_index, index);
    QCOMPARE(context.select_option_text, text);
    // Actions made up of Page Up and Page Down alone match nothing here, because those keys change
    // the choice without closing the window.
    if (action.contains(QRegularExpression("select|double|cancel|close|enter|escape"))) QVERIFY(!window.isVisible());
  }

  void showsOnlyTheGivenOptionsAndHighlightsTheChoice() {
    OptionPickerContext context = three_options(1);
    SelectOptionWindow window(context);
    // Building the window already clears the item beyond select_option_last, so an earlier
    // caller's text cannot turn up later.
    QVERIFY(context.select_option_items[3].isEmpty());
    // This window is never shown, so isVisible() would be false for every row; isHidden() tells
    // which rows were hidden explicitly.
    for (int i = 0; i < option_rows; ++i) QCOMPARE(!window.selectopt[i]->isHidden(), i <= 2);
    QCOMPARE(background(window.selectopt[1]), theme_colors()[3]);
    QCOMPARE(background(window.selectopt[0]), theme_colors()[7]);
    QVERIFY(window.Command1->y() > window.selectopt[2]->geometry().bottom());
    QVERIFY(window.height() > window.Command1->geometry().bottom());
  }

  void cancelCanBeHiddenForOneShowing() {
    OptionPickerContext context = three_options(0);
    context.select_option_no_cancel = true;
    {
      SelectOptionWindow window(context);
      QVERIFY(window.Command2->isHidden());
    }
    // The flag is read after the first window is gone and must be cleared by then, or the next
    // caller would lose its Cancel button too.
    QVERIFY(!context.select_option_no_cancel);
    SelectOptionWindow again(context);
    QVERIFY(!again.Command2->isHidden());
  }

  void anEmptySecondPromptShortensTheList() {
    OptionPickerContext with_two = three_options(0);
    SelectOptionWindow two(with_two);
    OptionPickerContext with_one = three_options(0);
    with_one.select_option_prompt2.clear();
    SelectOptionWindow one(with_one);
    // The rows move up and the window shrinks by exactly the height of the second prompt, measured
    // where that prompt is shown.
    const int line = two.selectopttitle2->height();
    QVERIFY(one.selectopttitle2->isHidden());
    QCOMPARE(one.selectopt[0]->y(), two.selectopt[0]->y() - line);
    QCOMPARE(one.height(), two.height() - line);
  }

  void widthFollowsTheLongestText() {
    OptionPickerContext short_texts = three_options(0);
    SelectOptionWindow narrow(short_texts);
    // At 15 twips to the pixel, 2235 / 15 = 149 and 210 / 15 = 14, so the narrowest window is 163
    // pixels wide.
    QCOMPARE(narrow.selectopt[0]->width(), 149);  // 2235 twips
    QCOMPARE(narrow.width(), 149 + 14);           // and 210 twips
    QCOMPARE(narrow.Command1->geometry().right(), narrow.selectopttitle1->geometry().right());
    OptionPickerContext long_text = three_options(0);
    long_text.select_option_items[1] = QString(80, 'W');
    SelectOptionWindow wide(long_text);
    // The exact width depends on the font, so only growth past the minimum is checked. The long
    // text is in row 1, yet the title and row 2 must be equally wide.
    QVERIFY(wide.selectopt[0]->width() > 149);
    QCOMPARE(wide.selectopttitle1->width(), wide.selectopt[2]->width());
    QCOMPARE(wide.width(), wide.selectopt[0]->width() + 14);
  }

  void optionsShowTheStoredValues() {
    // Both values differ from the defaults 1 and 10, so the window can only show them by reading
    // the store.
    settings_.store().save_setting_num("Sound", 0);
    settings_.store().save_setting_num("Refresh", 25);
    OptionPickerContext context = two_settings();
    SelectOptionsWindow window(context, dialogs_);
    QVERIFY(!window.selectopt[0]->isHidden());
    QVERIFY(window.selectoptlab[0]->isHidden());
    QVERIFY(!window.selectopt[0]->isChecked());
    QVERIFY(window.selectopt[1]->isHidden());
    QCOMPARE(window.selectoptlab[1]->text(), QString("Refresh Rate"));
    QCOMPARE(window.selectopttxt[1]->text(), QString("25"));
    QVERIFY(window.selectopt[2]->isHidden() && window.selectoptlab[2]->isHidden());
    QCOMPARE(window.selectopttxt[1]->geometry().right(), window.selectopttitle1->geometry().right());
    QCOMPARE(window.selectoptlab[1]->y() - window.selectopt[0]->y(), 16 + 3);  // 240 + 45 twips
  }

  void aMissingValueIsStoredWithItsDefault() {
    OptionPickerContext context = two_settings();
    // No other test writes this key. The fallback of 7 below would come back if it were still
    // missing, so reading 1 proves that building the window stored the default.
    context.select_options_keys[0] = "Never Stored";
    SelectOptionsWindow window(context, dialogs_);
    QVERIFY(window.selectopt[0]->isChecked());
    QCOMPARE(settings_.store().get_setting_num("Never Stored", 7), 1);
  }

  void clickingABoxStoresItAtOnce() {
    settings_.store().save_setting_num("Sound", 1);
    OptionPickerContext context = two_settings();
    SelectOptionsWindow window(context, dialogs_);
    window.show();
    window.selectopt[0]->click();
    QCOMPARE(settings_.store().get_setting_num("Sound", 9), 0);
    window.selectopt[0]->click();
    QCOMPARE(settings_.store().get_setting_num("Sound", 9), 1);
  }

  // The window starts from a stored 25, so 25 as the result means that the answer was refused. An
  // empty answer is refused, whereas "abc" counts as 0, which the range 0 to 50 allows.
  void typedNumbersWithinTheRangeAreStored_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("stored");
    QTest::newRow("in range") << "30" << 30;
    QTest::newRow("leading number") << "12abc" << 12;
    QTest::newRow("no number reads as 0, in range") << "abc" << 0;
    QTest::newRow("half to even") << "12.5" << 12;
    QTest::newRow("above the range") << "51" << 25;
    QTest::newRow("below the range") << "-1" << 25;
    QTest::newRow("empty") << "" << 25;
    QTest::newRow("too large for 32 bits") << "99999999999" << 25;
  }

  void typedNumbersWithinTheRangeAreStored() {
    QFETCH(QString, answer);
    QFETCH(int, stored);
    settings_.store().save_setting_num("Refresh", 25);
    OptionPickerContext context = two_settings();
    SelectOptionsWindow window(context, dialogs_);
    window.show();
    QString prompt;
    QString shown;
    // This has to be set up before the click below, which does not return until the input box has
    // closed. That also keeps the locals captured by reference alive while the action runs.
    when_modal_shows([&](QWidget* d) {
      auto* box = static_cast<InputBoxWindow*>(d);
      prompt = box->lab_title->text();
      // The text is read before the answer replaces it, to check that the box opens with the
      // current value.
      shown = box->txt_input->text();
      box->txt_input->setText(answer);
      QTest::mouseClick(box->Command1, Qt::LeftButton);
    });
    QTest::mouseClick(window.selectopttxt[1], Qt::LeftButton);
    QCOMPARE(prompt, QString("Please enter new parameter value:\n(allowed range 0-50; default value 10)"));
    QCOMPARE(shown, QString("25"));
    // The fallback of -7 is no expected result in the data, so a missing key cannot pass for a
    // stored number.
    QCOMPARE(settings_.store().get_setting_num("Refresh", -7), stored);
    QCOMPARE(window.selectopttxt[1]->text(), QString::number(stored));
  }

  void defaultsAreWrittenForEveryRow() {
    settings_.store().save_setting_num("Sound", 0);
    settings_.store().save_setting_num("Refresh", 10);
    OptionPickerContext context = two_settings();
    SelectOptionsWindow window(context, dialogs_);
    // In this window Command2 restores the defaults; in SelectOptionWindow the button of that name
    // cancels. The check box must follow the store from 0 to 1.
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    QCOMPARE(settings_.store().get_setting_num("Sound", 9), 1);
    QCOMPARE(settings_.store().get_setting_num("Refresh", 9), 10);
    QVERIFY(window.selectopt[0]->isChecked());
  }

  void closeEmptiesTheRowsButTheCaptionButtonDoesNot() {
    OptionPickerContext context = two_settings();
    {
      // The inner block destroys the first window before the captions are checked, so neither
      // closing nor destruction may empty the rows.
      SelectOptionsWindow window(context, dialogs_);
      window.show();
      window.close();
    }
    QCOMPARE(context.select_options_captions[1], QString("Refresh Rate"));
    SelectOptionsWindow window(context, dialogs_);
    window.show();
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    QVERIFY(!window.isVisible());
    // Command1 empties the row data, here the caption and the maximum of 50, but keeps the title
    // and select_options_last. A caller that reuses the context has to fill the rows again.
    QVERIFY(context.select_options_captions[1].isEmpty());
    QCOMPARE(context.select_options_max[1], 0);
    QCOMPARE(context.select_options_title, QString("Simulator options"));
    QCOMPARE(context.select_options_last, 1);
  }
};

}  // namespace corvanta

// This expands to main(), so the test builds as a program of its own. The .moc include after it is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(corvanta::OptionPickersTest)
#include "option_pickers_test.moc"
