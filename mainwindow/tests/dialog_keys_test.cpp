// The keys of a dialog in every dialog and every tool window with push buttons: each opens with
// a control focused, and shows it; Tab goes round its controls row by row and reaches every
// button, and every control it reaches shows the focus; Enter presses the focused push button,
// and where no button has the focus, the default one (or none); Escape presses the cancel
// button, or closes the window as its close box does, or is left to a tool window that has no
// Close. The buttons' commands are cut off first: what is walked here is which button a key
// reaches, not what the button then does.
#include <Qsci/qsciscintilla.h>

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <map>

#include "asmwindows/format_options_dialog.h"
#include "debugging/add_variable_dialog.h"
#include "debugging/change_value_dialog.h"
#include "foundation/windows/input_box_window.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/option_pickers.h"
#include "foundation/windows/resize_windows_dialog.h"
#include "foundation/windows/select_option_window.h"
#include "foundation/windows/select_options_window.h"
#include "foundation/windows/tests/focus_mark.h"
#include "foundation/windows/tests/tab_stops.h"
#include "loop_program_window.h"
#include "mainwindow/auto_start_dialog.h"
#include "peripherals/value_dialogs.h"
#include "services/color_theme_dialog.h"
#include "services/editor_setup_dialog.h"
#include "services/print_dialog.h"
#include "tool_window_menus.h"

namespace corvanta {

namespace {

enum class Escape { presses_cancel, closes, left_to_window };

// What the keys should reach in one window: its buttons by object name ("" for none).
struct Keys {
  const char* default_button;
  const char* cancel_button;
  Escape escape;
  // Times Tab goes back in reading order on its way round: once, where it wraps, unless the
  // window's design orders its controls otherwise.
  int backs = 1;
};

// Every window with push buttons, by its stored name.
const std::map<QString, Keys>& expected_keys() {
  static const std::map<QString, Keys> keys = {
      {"Form08", {"Command1", "", Escape::closes}},                   // message box: Esc answers Cancel, No or OK
      {"Form07", {"Command1", "Command2", Escape::presses_cancel}},   // input box
      {"Form06", {"Command1", "Command2", Escape::presses_cancel}},   // Select Option
      {"Form01", {"Command1", "", Escape::closes}},                   // Select Options
      {"Form004", {"Command1", "Command2", Escape::presses_cancel}},  // Print
      {"Form34", {"Command1", "Command2", Escape::presses_cancel}},   // Change Color Theme
      {"Form05", {"Command1", "Command2", Escape::presses_cancel}},   // Editor Setup
      {"Form44", {"Command1", "", Escape::closes}},                   // Auto Start Options
      {"Form001", {"Command1", "", Escape::closes}},                  // Resize Windows
      {"Form003", {"Command1", "", Escape::closes}},                  // Format Code Options
      {"Form10", {"Command1", "", Escape::closes}},                   // IN prompt: closing gives 0
      {"Form19", {"Command1", "Command3", Escape::presses_cancel}},   // HEX Value Entry Dialog
      {"Form18", {"", "Command1", Escape::presses_cancel}},           // ASCII Keyboard
      {"Form40", {"Command1", "Command2", Escape::presses_cancel}},   // Add New Variable
      // Change Variable Value: its value boxes first, decimal before hexadecimal, then the name.
      {"Form41", {"Command1", "Command2", Escape::presses_cancel, 3}},
      {"Form39", {"Command1", "Command1", Escape::presses_cancel}},  // Watch Variables
      {"Form21", {"", "", Escape::closes}},                          // External Modules
      {"Form5", {"", "", Escape::left_to_window}},                   // Peripheral Devices
      {"Form8", {"", "", Escape::left_to_window}},                   // Breakpoints Manager
      {"Form13", {"", "", Escape::left_to_window}},                  // IEEE 754 Conversion Tool
      {"Form27", {"", "", Escape::closes}},                          // Interactive Assembler Editor: nothing pending
      {"Form60", {"", "", Escape::closes}},                          // Check For Updates
      {"Form61", {"", "", Escape::closes}},                          // Bug Report Interface
  };
  return keys;
}

QPushButton* button_named(QWidget* window, const char* name) {
  return *name ? window->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
}

// The push buttons the keyboard reaches.
QList<QPushButton*> shown_buttons(QWidget* window) {
  QList<QPushButton*> shown;
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->window() == window && button->isVisible() && button->isEnabled() &&
        (button->focusPolicy() & Qt::TabFocus))
      shown << button;
  return shown;
}

// The widgets of the two controls' nearest common container that hold them.
std::pair<QWidget*, QWidget*> sides_in_common(QWidget* a, QWidget* b) {
  for (QWidget* side_a = a; side_a->parentWidget(); side_a = side_a->parentWidget()) {
    QWidget* container = side_a->parentWidget();
    if (!container->isAncestorOf(b)) continue;
    QWidget* side_b = b;
    while (side_b->parentWidget() != container) side_b = side_b->parentWidget();
    return {side_a, side_b};
  }
  return {a, b};
}

// Whether Tab going from a to b goes back in reading order: to a place wholly above, or to one
// to the left within the same band. Groups are compared as the places that hold them.
bool goes_back(QWidget* a, QWidget* b) {
  const auto [side_a, side_b] = sides_in_common(a, b);
  const QRect from = side_a->geometry();
  const QRect to = side_b->geometry();
  if (to.bottom() < from.top()) return true;
  const bool same_band = to.top() <= from.bottom() && from.top() <= to.bottom();
  return same_band && to.right() < from.left();
}

// A control where Enter means nothing of its own: a line of text, a list, a box, a slider.
bool plain_control(QWidget* w) {
  return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) ||
         qobject_cast<QAbstractSlider*>(w);
}

QString name_of(const QWidget* w) {
  return w ? QStringLiteral("%1 \"%2\"").arg(w->metaObject()->className(), w->objectName()) : QStringLiteral("none");
}

}  // namespace

class DialogKeysTest : public QObject, public LoopProgramWindow {
  Q_OBJECT

  OptionPickerContext pickers_;
  DialogContext message_;

  // Walks one window; returns what went wrong, "" when nothing did.
  QString walk(QWidget* window, const Keys& keys) {
    window->show();
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return QStringLiteral("did not become active");
    QWidget* first = QApplication::focusWidget();
    if (!first || !window->isAncestorOf(first)) return QStringLiteral("opens with no control focused");
    if (!shows_its_focus(first))
      return QStringLiteral("opens with ") + name_of(first) + QStringLiteral(" focused unseen");

    // Tab: round the controls once, back to the top only where it wraps, through every button;
    // each control shows the focus while it has it.
    const QList<QWidget*> stops = tab_stops();
    for (QWidget* stop : stops) {
      stop->setFocus(Qt::TabFocusReason);
      if (!shows_its_focus(stop)) return name_of(stop) + QStringLiteral(" takes the focus unseen");
    }
    int backs = 0;
    QStringList backward;
    for (qsizetype i = 0; i < stops.size() && stops.size() > 1; ++i) {
      QWidget* next = stops[(i + 1) % stops.size()];
      if (!goes_back(stops[i], next)) continue;
      ++backs;
      backward << name_of(stops[i]) + QStringLiteral(" -> ") + name_of(next);
    }
    if (stops.size() > 1 && backs != keys.backs)
      return QStringLiteral("Tab goes back %1 times: %2").arg(backs).arg(backward.join(QStringLiteral(", ")));
    const QList<QPushButton*> buttons = shown_buttons(window);
    for (QPushButton* button : buttons)
      if (!stops.contains(button)) return QStringLiteral("Tab never reaches ") + name_of(button);

    // The commands cut off, each press is seen on its button alone.
    std::map<QPushButton*, std::unique_ptr<QSignalSpy>> spies;
    for (QPushButton* button : buttons) {
      QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
      spies[button] = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
    }
    const auto pressed = [&spies]() {
      QList<QPushButton*> seen;
      for (auto& [button, spy] : spies) {
        if (!spy->isEmpty()) seen << button;
        spy->clear();
      }
      return seen;
    };
    for (QPushButton* button : buttons) {
      button->setFocus(Qt::TabFocusReason);
      QTest::keyClick(button, Qt::Key_Return);
      if (pressed() != QList<QPushButton*>{button})
        return QStringLiteral("Enter on ") + name_of(button) + QStringLiteral(" does not press it alone");
    }

    // Enter and Escape where no button has the focus.
    const auto plain = std::find_if(stops.begin(), stops.end(), plain_control);
    QWidget* target = window;
    if (plain != stops.end()) {
      target = *plain;
      target->setFocus(Qt::TabFocusReason);
    } else if (QApplication::focusWidget()) {
      QApplication::focusWidget()->clearFocus();
    }
    QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
    QPushButton* default_button = button_named(window, keys.default_button);
    const QList<QPushButton*> expected_default =
        default_button ? QList<QPushButton*>{default_button} : QList<QPushButton*>{};
    if (pressed() != expected_default)
      return QStringLiteral("Enter on %1 does not press %2 alone").arg(name_of(target), name_of(default_button));

    const QPointer<QWidget> alive(window);
    QTest::keyClick(target, Qt::Key_Escape);
    const bool open = alive && window->isVisible();
    switch (keys.escape) {
      case Escape::presses_cancel:
        if (pressed() != QList<QPushButton*>{button_named(window, keys.cancel_button)})
          return QStringLiteral("Escape does not press ") + QString::fromLatin1(keys.cancel_button);
        break;
      case Escape::closes:
        if (open) return QStringLiteral("Escape leaves it open");
        break;
      case Escape::left_to_window:
        if (!open || !pressed().isEmpty()) return QStringLiteral("Escape closes it or presses a button");
        break;
    }
    return {};
  }

  QString walk(QWidget* window) {
    const auto keys = expected_keys().find(window->objectName());
    if (keys == expected_keys().end()) return QStringLiteral("has push buttons but no row here");
    return walk(window, keys->second);
  }

  // The dialogs a command shows modally, each as it comes up.
  using Opening = std::pair<const char*, std::function<QWidget*()>>;
  std::vector<Opening> modal_dialogs() {
    return {
        {"message box",
         [this] {
           auto* box = new MessageBoxWindow(message_);
           box->prepare_display();
           return box;
         }},
        {"input box",
         [this] {
           auto* box = new InputBoxWindow(message_);
           box->prepare_display();
           return box;
         }},
        {"Select Option", [this] { return new SelectOptionWindow(pickers_); }},
        {"Select Options", [this] { return new SelectOptionsWindow(pickers_); }},
        {"Print", [this] { return new PrintDialog(store()); }},
        {"Change Color Theme", [this] { return new ColorThemeDialog(store()); }},
        {"Editor Setup", [this] { return new EditorSetupDialog(store(), 1.0); }},
        {"Auto Start Options", [] { return new AutoStartDialog; }},
        {"Resize Windows", [] { return new ResizeWindowsDialog(window_registry()); }},
        {"Format Code Options", [this] { return new FormatOptionsDialog(store(), message_); }},
        {"IN Instruction Entry Dialog",
         [] { return new InPromptDialog(QStringLiteral("IN A,(10H)"), QStringLiteral("Enter the byte [00-FF].")); }},
        {"HEX Value Entry Dialog", [] { return new HexValueDialog; }},
        {"ASCII Keyboard", [] { return new AsciiKeyboardDialog(-1); }},
        {"Add New Variable", [this] { return new AddVariableDialog(main_window_->debug_link(), nullptr); }},
        {"Change Variable Value", [this] { return new ChangeValueDialog(main_window_->debug_link(), nullptr); }},
    };
  }

 private slots:
  void initTestCase() {
    open_main_window();
    pickers_.select_options_title = QStringLiteral("Options");
    pickers_.select_options_last = 1;
    pickers_.select_options_numeric[1] = 1;
    pickers_.select_options_max[1] = 9;
    for (int i = 0; i <= 1; ++i) {
      pickers_.select_options_captions[i] = QStringLiteral("Option %1").arg(i);
      pickers_.select_options_keys[i] = QStringLiteral("Keys Test Option %1").arg(i);
    }
    pickers_.select_option_prompt = QStringLiteral("Pick one:");
    pickers_.select_option_last = 2;
    for (int i = 0; i <= 2; ++i) pickers_.select_option_items[i] = QStringLiteral("Rate %1").arg(i + 1);
    pickers_.select_option_index = 0;
    message_.dialog_text = QStringLiteral("Save the changes?");
    message_.msgbox_style = 3;
  }
  void cleanupTestCase() {
    unload_all_windows();
    close_main_window();
  }

  void everyModalDialog_data() {
    QTest::addColumn<int>("dialog");
    const std::vector<Opening> dialogs = modal_dialogs();
    for (std::size_t i = 0; i < dialogs.size(); ++i) QTest::newRow(dialogs[i].first) << static_cast<int>(i);
  }
  void everyModalDialog() {
    QFETCH(int, dialog);
    const QPointer<QWidget> window = modal_dialogs()[static_cast<std::size_t>(dialog)].second();
    const QString fault = walk(window);
    delete window;
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  // The windows of the Tools and Help menus: each one with push buttons has its row above.
  void everyToolWindowWithButtons_data() {
    QTest::addColumn<QString>("item");
    for (const char* item : tool_window_items) QTest::newRow(item) << QString::fromLatin1(item);
  }
  void everyToolWindowWithButtons() {
    QFETCH(QString, item);
    const QWidgetList before = QApplication::topLevelWidgets();
    main_window_->findChild<QAction*>(item)->trigger();
    // The window, and no notice that comes up beside it without taking the focus.
    QWidgetList opened;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && !before.contains(window) &&
          !window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        opened << window;
    QVERIFY2(!opened.isEmpty(), "no window came up");
    for (QWidget* window : opened) {
      // Tab types into a source editor: the editing windows' keys are walked with Ctrl+Tab in
      // basicwindows/tests/editor_windows_shared_part_test.
      if (shown_buttons(window).isEmpty() || window->findChild<QsciScintilla*>()) continue;
      const QString fault = walk(window);
      QVERIFY2(fault.isEmpty(), qPrintable(window->objectName() + QStringLiteral(": ") + fault));
    }
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::DialogKeysTest)
#include "dialog_keys_test.moc"
