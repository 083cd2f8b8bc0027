// Change Color Theme with the assembler window and the Quick Assembler Editor open, and a
// stand-in for the main window that records what it was painted with.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "asmwindows/assembler_window.h"
#include "asmwindows/quick_assembler_editor.h"
#include "asmwindows/tests/asm_window_test_bed.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/window_calls.h"
#include "foundation/windows/window_manager.h"
#include "services/color_theme.h"
#include "services/color_theme_dialog.h"

namespace corvanta {

class MainWindowStandIn : public QWidget, public ThemedWindow {
  Q_OBJECT
 public:
  void settheme() override {
    background = theme_colors()[0];
    border = color_theme_border();
  }
  QRgb background = 0;
  // Neither 0 nor 1, the two values the tests expect, so a border check cannot pass before
  // settheme has run.
  int32_t border = -1;
};

class ColorThemeDialogTest : public QObject {
  Q_OBJECT
  AsmWindowTestBed bed_;
  MainWindowStandIn main_;
  // QPointer turns null when its window is destroyed, which lets cleanup skip a window that is
  // already gone.
  QPointer<AssemblerWindow> assembler_;
  QPointer<QuickAssemblerEditor> quick_;

  SettingsStore& store() { return bed_.settings.store(); }
  // The "?" fallback makes a missing setting differ from the theme names compared with it.
  QString stored_theme() { return store().get_setting("Color Theme", "?"); }
  // QColor::rgb() sets the alpha byte to 0xFF; the mask removes it because the theme's colours are
  // compared as plain RGB.
  static QRgb background(QWidget* widget) { return widget->palette().color(QPalette::Window).rgb() & 0xFFFFFF; }
  // Finds a theme's label by its visible text, so the tests do not depend on positions in opcija.
  // The result is null when no label carries that text.
  static QLabel* label(ColorThemeDialog& form, const QString& name) {
    for (QLabel* l : form.opcija)
      if (l->text() == name) return l;
    return nullptr;
  }
  // Looks the colour up by theme name, independent of the theme in force. The tests use slot 0 for
  // window backgrounds, 3 for the picked label and 7 for the other labels.
  static QRgb slot(const char* theme, int n) { return theme_for_name(theme).colors[n]; }
  // Shown as the active window, where keys reach the focused control.
  static bool shown_active(ColorThemeDialog& form) {
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
  }

  // Every window shows the theme's window background.
  void expect_painted_with(const char* theme) {
    // A failing QCOMPARE returns from this helper only: the test is marked as failed, but the
    // calling function carries on.
    QCOMPARE(main_.background, slot(theme, 0));
    QCOMPARE(background(assembler_->centralWidget()), slot(theme, 0));
    QCOMPARE(background(quick_->centralWidget()), slot(theme, 0));
  }

 private slots:
  void init() {
    bed_.reset();
    window_registry().main_window = &main_;
    store().save_setting("Color Theme", "Original Lite");
    store().save_setting("Color Theme Border", "1");
    // Reads the two settings saved just above, so it must follow them; otherwise the theme of the
    // preceding test would still be in force.
    load_color_theme(store());
    assembler_ = new AssemblerWindow(*bed_.context);
    assembler_->Form_Load();
    quick_ = new QuickAssemblerEditor(*bed_.context, [] { return 1; });
    quick_->Form_Load();
  }

  void cleanup() {
    for (QMainWindow* window : {static_cast<QMainWindow*>(quick_), static_cast<QMainWindow*>(assembler_)}) {
      if (!window) continue;
      window->close();
      // Deleted at once rather than left to the event loop, so the next init starts without
      // windows from this test.
      delete window;
    }
    window_registry().main_window = nullptr;
  }

  void a_pick_is_saved_and_shown_in_every_window() {
    ColorThemeDialog form(store());
    form.show();
    QTest::mouseClick(label(form, "Mono Dark"), Qt::LeftButton);
    QCOMPARE(stored_theme(), QString("Mono Dark"));
    expect_painted_with("Mono Dark");
    QCOMPARE(background(label(form, "Mono Dark")), slot("Mono Dark", 3));
    // The label that was picked before falls back to the unpicked colour of the new theme, not of
    // its own: all labels are repainted on a pick.
    QCOMPARE(background(label(form, "Original Lite")), slot("Mono Dark", 7));
    QCOMPARE(background(&form), slot("Mono Dark", 0));
  }

  void cancel_puts_back_the_theme_and_border_of_the_opening() {
    ColorThemeDialog form(store());
    form.show();
    QTest::mouseClick(label(form, "Mono Dark"), Qt::LeftButton);
    // init stored the border as "1", so this click unchecks the box. Cancel then has two changes
    // to undo, the theme and the border.
    QTest::mouseClick(form.Check1, Qt::LeftButton);
    QCOMPARE(main_.border, 0);
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(stored_theme(), QString("Original Lite"));
    QCOMPARE(store().get_setting("Color Theme Border", "?"), QString("1"));
    // Cancel has to restore the value in memory as well as the stored one; checking the store
    // alone would miss a theme still in force.
    QCOMPARE(color_theme(), QString("Original Lite"));
    QCOMPARE(main_.border, 1);
    expect_painted_with("Original Lite");
  }

  void escape_is_cancel_and_enter_is_select() {
    {
      // The inner scope destroys this dialog before the next one opens, so the second half starts
      // from the restored Original Lite.
      ColorThemeDialog form(store());
      form.show();
      QTest::mouseClick(label(form, "Bloods"), Qt::LeftButton);
      QTest::keyClick(&form, Qt::Key_Escape);
      QCOMPARE(stored_theme(), QString("Original Lite"));
    }
    ColorThemeDialog form(store());
    form.show();
    QTest::mouseClick(label(form, "Bloods"), Qt::LeftButton);
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(stored_theme(), QString("Bloods"));
  }

  // The keyboard alone: the focus starts at the theme in force, Tab reaches the next theme and
  // Space picks it at once; Shift+Tab goes back round to a button, and the key pressed there
  // does what that button says.
  void keys_on_a_button_do_what_it_says_data() {
    // Holds the button's object name, not its caption, because the Backtab loop compares it with
    // objectName().
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keeps_the_pick");
    QTest::newRow("Enter on Cancel") << "Command2" << int(Qt::Key_Return) << false;
    QTest::newRow("Space on Cancel") << "Command2" << int(Qt::Key_Space) << false;
    QTest::newRow("Enter on Select") << "Command1" << int(Qt::Key_Return) << true;
  }
  void keys_on_a_button_do_what_it_says() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, keeps_the_pick);
    ColorThemeDialog form(store());
    QVERIFY(shown_active(form));
    QLabel* current = label(form, "Original Lite");
    QCOMPARE(QApplication::focusWidget(), current);
    // The label after the current one in opcija. This relies on Original Lite not being the last
    // entry and on Tab following the order of opcija.
    QLabel* beside = form.opcija[std::find(form.opcija.begin(), form.opcija.end(), current) - form.opcija.begin() + 1];
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), beside);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(stored_theme(), beside->text());
    // The limit of 60 presses ends the loop even if the button never takes the focus; the checks
    // below would then judge a key sent elsewhere.
    for (int presses = 0; presses < 60 && QApplication::focusWidget()->objectName() != button; ++presses)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!form.isVisible());
    const QString kept = keeps_the_pick ? beside->text() : QStringLiteral("Original Lite");
    QCOMPARE(stored_theme(), kept);
    QCOMPARE(color_theme(), kept);
  }

  // Enter (or the keypad's) on a focused theme picks it and selects, as a double-click does:
  // on the theme in force at the opening, on one picked by Space, on one Tab only reached, or on
  // one clicked in either column, which takes the focus with the click: Enter keeps that pick.
  void enter_on_a_theme_selects_it_data() {
    // An empty name means no click, so the focus stays on the theme in force, Original Lite, and
    // the Tab presses count from there.
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<bool>("space_first");
    QTest::addColumn<int>("key");
    // Keypad Enter is sent with KeypadModifier, as a real keypad does, so a handler that accepts
    // only unmodified keys would fail these rows.
    QTest::addColumn<int>("modifier");
    const int enter = int(Qt::Key_Return);
    const int keypad_enter = int(Qt::Key_Enter);
    const int keypad = int(Qt::KeypadModifier);
    const int none = int(Qt::NoModifier);
    QTest::newRow("Enter on the theme in force") << "" << 0 << false << enter << none;
    QTest::newRow("keypad Enter on the theme in force") << "" << 0 << false << keypad_enter << keypad;
    QTest::newRow("Enter after Space on another") << "" << 1 << true << enter << none;
    QTest::newRow("keypad Enter after Space on another") << "" << 3 << true << keypad_enter << keypad;
    QTest::newRow("Enter on another reached by Tab") << "" << 2 << false << enter << none;
    QTest::newRow("Enter after a click, left column") << "Amethyst" << 0 << false << enter << none;
    QTest::newRow("keypad Enter after a click, left column") << "Amethyst" << 0 << false << keypad_enter << keypad;
    QTest::newRow("Enter after a click, right column") << "Mono Lite" << 0 << false << enter << none;
    QTest::newRow("keypad Enter after a click, right column") << "Mono Lite" << 0 << false << keypad_enter << keypad;
  }
  void enter_on_a_theme_selects_it() {
    QFETCH(QString, clicked);
    QFETCH(int, tabs);
    QFETCH(bool, space_first);
    QFETCH(int, key);
    QFETCH(int, modifier);
    ColorThemeDialog form(store());
    QVERIFY(shown_active(form));
    if (!clicked.isEmpty()) {
      QTest::mouseClick(label(form, clicked), Qt::LeftButton);
      QCOMPARE(stored_theme(), clicked);
      QCOMPARE(QApplication::focusWidget(), label(form, clicked));
    }
    for (int i = 0; i < tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* focused = qobject_cast<QLabel*>(QApplication::focusWidget());
    // A null cast means the focus is not on a label at all; the search also rules out a label that
    // is not one of the themes.
    QVERIFY(focused && std::find(form.opcija.begin(), form.opcija.end(), focused) != form.opcija.end());
    // Read before Enter is sent, as this is the theme that must still be stored once the dialog
    // has closed.
    const QString theme = focused->text();
    if (space_first) {
      QTest::keyClick(focused, Qt::Key_Space);
      // Space only picks; the dialog has to stay open until Enter selects.
      QVERIFY(form.isVisible());
    }
    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifier));
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(stored_theme(), theme);
    expect_painted_with(qPrintable(theme));
  }

  // The arrow keys move the focus through the themes, two to a row, and pick the theme they
  // reach; at an edge they stay where they are. Up or Left from Show Frames, below the left
  // column, reaches the theme above it and picks it too.
  void arrows_move_the_focus_and_the_pick_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // Left and Right step one theme in reading order, so Right from Arctica, at the end of its
    // row, lands on Baby Jeans. Up and Down step a whole row: Down from Mono Dark passes Mono Lite
    // and reaches Night Vision.
    QTest::newRow("Right to the right column") << "Amethyst" << int(Qt::Key_Right) << "Arctica";
    QTest::newRow("Right to the next row") << "Arctica" << int(Qt::Key_Right) << "Baby Jeans";
    QTest::newRow("Left to the left column") << "Mono Lite" << int(Qt::Key_Left) << "Mono Dark";
    QTest::newRow("Left to the row above") << "Mono Dark" << int(Qt::Key_Left) << "Love Machine";
    QTest::newRow("Down a row") << "Mono Dark" << int(Qt::Key_Down) << "Night Vision";
    QTest::newRow("Up a row") << "Peachy" << int(Qt::Key_Up) << "Mono Lite";
    QTest::newRow("Left at the first stays") << "Amethyst" << int(Qt::Key_Left) << "Amethyst";
    QTest::newRow("Up at the top stays") << "Arctica" << int(Qt::Key_Up) << "Arctica";
    QTest::newRow("Down at the bottom stays") << "Modern 3" << int(Qt::Key_Down) << "Modern 3";
    QTest::newRow("Right at the last stays") << "Modern 3" << int(Qt::Key_Right) << "Modern 3";
    QTest::newRow("Down to the lone last") << "Modern 1" << int(Qt::Key_Down) << "Modern 3";
    QTest::newRow("Up from Show Frames") << "Show Frames" << int(Qt::Key_Up) << "Modern 3";
    QTest::newRow("Left from Show Frames") << "Show Frames" << int(Qt::Key_Left) << "Modern 3";
  }
  void arrows_move_the_focus_and_the_pick() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    ColorThemeDialog form(store());
    QVERIFY(shown_active(form));
    // The focus is set directly because a click would also toggle the box and change the border.
    if (from == QLatin1String("Show Frames")) form.Check1->setFocus(Qt::TabFocusReason);
    else QTest::mouseClick(label(form, from), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), label(form, to));
    // In the rows that stay put, the click has already stored this theme, so the check shows that
    // the arrow key picked nothing else.
    QCOMPARE(stored_theme(), to);
    QCOMPARE(background(label(form, to)), slot(qPrintable(to), 3));
    expect_painted_with(qPrintable(to));
    QVERIFY(form.isVisible());
  }

  void a_double_click_picks_and_selects() {
    ColorThemeDialog form(store());
    form.show();
    QTest::mouseDClick(label(form, "Jeans"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    // Accepted without Command1 being pressed: the double-click alone does the work of both pick
    // and Select.
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(stored_theme(), QString("Jeans"));
    expect_painted_with("Jeans");
  }

  void the_former_dark_name_becomes_classic_grey_for_good() {
    store().save_setting("Color Theme", "Original Dark");
    load_color_theme(store());
    ColorThemeDialog form(store());
    form.show();
    // The new name is in the store before anything is picked, so the old one is replaced by
    // loading and opening alone.
    QCOMPARE(stored_theme(), QString("Classic Grey"));
    QCOMPARE(background(label(form, "Classic Grey")), slot("Classic Grey", 3));
    QTest::mouseClick(label(form, "Mono Dark"), Qt::LeftButton);
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    // Cancel returns to the converted name; the value to restore must therefore be the new name,
    // not "Original Dark".
    QCOMPARE(stored_theme(), QString("Classic Grey"));
    expect_painted_with("Classic Grey");
  }

  void closing_by_the_title_bar_keeps_the_pick() {
    ColorThemeDialog form(store());
    form.show();
    QTest::mouseClick(label(form, "Bloods"), Qt::LeftButton);
    // QDialog by default sends both Escape and a window close through reject(). Here Escape
    // restores the old theme while closing keeps the pick, so the two must stay distinguishable.
    form.close();
    QCOMPARE(stored_theme(), QString("Bloods"));
    QCOMPARE(color_theme(), QString("Bloods"));
    expect_painted_with("Bloods");
  }

  void an_unknown_stored_name_highlights_no_label() {
    // Differs from the theme Amethyst only in case, which shows that names are matched exactly.
    // The labels take Original Lite's unpicked colour, and the unknown name stays in the store
    // unchanged.
    store().save_setting("Color Theme", "amethyst");
    load_color_theme(store());
    ColorThemeDialog form(store());
    for (QLabel* l : form.opcija) QCOMPARE(background(l), slot("Original Lite", 7));
    QCOMPARE(stored_theme(), QString("amethyst"));
  }

  void unchecking_show_frames_saves_at_once() {
    ColorThemeDialog form(store());
    form.show();
    QVERIFY(form.Check1->isChecked());
    QTest::mouseClick(form.Check1, Qt::LeftButton);
    QCOMPARE(store().get_setting("Color Theme Border", "?"), QString("0"));
    QCOMPARE(color_theme_border(), 0);
    QCOMPARE(main_.border, 0);
  }
};

}  // namespace corvanta

// Supplies main() with a QApplication and runs the private slots, with init and cleanup around
// each test and each data row. The moc include must stay, since the Q_OBJECT classes are defined
// in this .cpp.
QTEST_MAIN(corvanta::ColorThemeDialogTest)
#include "color_theme_dialog_test.moc"
