/*
 * Builds three modal dialogs that leave their result in entry_value, which the opener reads once
 * show_modal returns. Each constructor sets the design size, places its controls in twips,
 * connects them and then has the finished window scaled and painted. The two entry dialogs turn
 * typed hex into a byte, and can open the on-screen keyboard, whose clicked key comes back as a
 * character code and is written into their box as two hex digits. Closing without a choice leaves
 * the starting value, which differs from dialog to dialog.
 */
#include "value_dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "ascii_key_colour.h"
#include "byte_entries.h"
#include "foundation/number_texts.h"
#include "foundation/settings_store.h"
#include "foundation/windows/dialog_keys.h"
#include "foundation/windows/entry_bound.h"
#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/label_button_keys.h"
#include "foundation/windows/leading_number.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/scaling_math.h"
#include "foundation/windows/show_modal.h"
#include "foundation/windows/theme_colors.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

// The dialogs' name, fixed size and place above other windows; finish_load scales them by the
// tool windows' factor and paints them in the theme once their controls exist.
void load_dialog(QDialog* dialog, const QString& name, int width_twips, int height_twips) {
  dialog->setObjectName(name);
  dialog->setFixedSize(twips_to_pixels(width_twips), twips_to_pixels(height_twips));
  dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
}

template <class Dialog>
void finish_load(Dialog* dialog) {
  scale_on_load(dialog, &ScaleFactors::scale_2, 1);
  dialog->settheme();
}

QPushButton* button(const QString& text, const char* name, QWidget* parent, int left, int top) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  place_in_twips(b, left, top, 915, 315);
  return b;
}

// Shared by both entry dialogs, so their boxes have the same size and the same entry bound.
QLineEdit* byte_box(QWidget* parent, int left, int top) {
  auto* box = new QLineEdit(parent);
  box->setObjectName("Text1");
  box->setAlignment(Qt::AlignCenter);
  bound_entry_with_notice(box);
  place_in_twips(box, left, top, 1455, 315);
  return box;
}

// One row of equally wide keys: top and left place its first key in twips, and keys holds indices
// into key_captions from left to right.
struct KeyRow {
  int top;
  int left;
  std::vector<int> keys;
};

// Letters 0-25 (QWERTY order), digits 26-35, space 36, then punctuation; 69 enter, 70 tab.
const char* const key_captions[ascii_keyboard_key_count] = {
    "Q",       "W", "E", "R", "T",  "Y", "U", "I", "O", "P",  "A", "S", "D", "F",  "G", "H",       "J",    "K",
    "L",       "Z", "X", "C", "V",  "B", "N", "M", "1", "2",  "3", "4", "5", "6",  "7", "8",       "9",    "0",
    "(space)", "`", "~", "!", "@",  "#", "$", "%", "^", "&&", "*", "(", ")", ",",  "<", ".",       ">",    "/",
    "?",       ";", ":", "'", "\"", "[", "{", "]", "}", "-",  "_", "=", "+", "\\", "|", "(enter)", "(tab)"};

// The first row holds the shifted characters of the second, such as ~ above ` and ! above 1.
// Space, Enter and Tab (36, 69, 70) are not here because they have widths of their own. These 68
// indices and those three must cover 0 to 70, since a key left out would stay a null pointer in
// the dialog.
const std::vector<KeyRow>& key_rows() {
  static const std::vector<KeyRow> rows = {
      {60, 120, {38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 64, 66, 68}},
      {480, 120, {37, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 63, 65, 67}},
      {900, 540, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 59, 60, 61, 62}},
      {1320, 720, {10, 11, 12, 13, 14, 15, 16, 17, 18, 55, 56, 57, 58}},
      {1740, 960, {19, 20, 21, 22, 23, 24, 25, 49, 50, 51, 52, 53, 54}},
  };
  return rows;
}

// The worded captions are tested first because their first character is a bracket: "(tab)" would
// otherwise give 40, the code of the "(" key itself. Other captions give the code of their first
// character, so "q" is 113 and "Q" is 81.
int32_t key_code(const QString& caption) {
  if (caption == QStringLiteral("(space)")) return 32;
  if (caption == QStringLiteral("(tab)")) return 9;
  if (caption == QStringLiteral("(enter)")) return 13;
  if (caption == QStringLiteral("&&")) return 38;
  return caption.at(0).unicode();
}

}  // namespace

// The preset goes into entry_value at once, so Cancel needs no code of its own to return it.
AsciiKeyboardDialog::AsciiKeyboardDialog(int32_t preset, QWidget* parent) : QDialog(parent), entry_value(preset) {
  load_dialog(this, kStoredName, 6480, 3000);
  setWindowTitle("ASCII Keyboard");
  QFont key_font = installed_font(QStringLiteral("Arial"), FontRole::desktop, 12);
  key_font.setBold(true);
  const auto make_key = [&](int index, int left, int top, int width) {
    // The label shows a single ampersand, while the caption property keeps the text from the
    // table, which key_Click later turns into a code.
    auto* label = new QLabel(QString::fromLatin1(key_captions[index]).replace("&&", "&"), this);
    label->setObjectName("key");
    label->setProperty("index", index);
    label->setProperty("caption", QString::fromLatin1(key_captions[index]));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(key_font);
    paint_fixed_colors(label, ascii_key_colour(index));
    // A QLabel has no clicked signal, so the dialog watches its mouse events through eventFilter.
    label->installEventFilter(this);
    take_keyboard_clicks(label);
    place_in_twips(label, left, top, width, 375);
    key[index] = label;
  };
  // Keys are 420 twips apart and 375 wide, which leaves a gap of 45. W, second in its row, starts
  // at 540 + 420 = 960.
  for (const KeyRow& row : key_rows())
    for (size_t i = 0; i < row.keys.size(); ++i)
      make_key(row.keys[i], row.left + static_cast<int>(i) * 420, row.top, 375);
  make_key(70, 540, 2160, 915);
  make_key(36, 1500, 2160, 1815);
  make_key(69, 3360, 2160, 1335);
  // Each label keeps its own copy of the font, so the smaller size reaches only the three worded
  // keys set again below.
  key_font.setPointSize(9);
  for (int index : {36, 69, 70}) key[index]->setFont(key_font);
  Check1 = new QCheckBox("Small Letters", this);
  Check1->setObjectName("Check1");
  place_in_twips(Check1, 120, 2700, 1335, 255);
  auto* cancel = button("Cancel", "Command1", this, 5460, 2640);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  give_dialog_keys(this, {.cancel_button = cancel});
  connect(Check1, &QCheckBox::clicked, this, &AsciiKeyboardDialog::Check1_Click);
  finish_load(this);
  widen_to_caption(Check1);  // in the main font the caption runs past its design width
  const QString stored = SettingsStore::instance().get_setting(peripherals_settings::keyboard_small_letters);
  Check1->setChecked(round_half_even(leading_number(stored)) != 0);
  // setChecked does not emit clicked, so the handler is called by hand to bring the letters into
  // the stored case. It needs keys 0 to 25 to exist already, and it also writes the setting back
  // as "1" or "0".
  Check1_Click();
}

void AsciiKeyboardDialog::settheme() { paint_background(this, 0); }

// Only the letters, indices 0 to 25, change. Their label text is the state that key_Click reads,
// so the case shown is the case returned.
void AsciiKeyboardDialog::Check1_Click() {
  const bool small = Check1->isChecked();
  for (int i = 0; i < 26; ++i) key[i]->setText(small ? key[i]->text().toLower() : key[i]->text().toUpper());
  SettingsStore::instance().save_setting(peripherals_settings::keyboard_small_letters, small ? "1" : "0");
}

// Letters are read from the label, which follows the Small Letters box; other keys use the stored
// caption.
void AsciiKeyboardDialog::key_Click(int index) {
  const QString caption = index < 26 ? key[index]->text() : key[index]->property("caption").toString();
  entry_value = key_code(caption);
  accept();
}

// Acts on the press, not the release. Returning true keeps the event from the label, and events
// other than a press on a key go on to the base class.
bool AsciiKeyboardDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < ascii_keyboard_key_count; ++i)
      if (watched == key[i]) {
        key_Click(i);
        return true;
      }
  }
  return QDialog::eventFilter(watched, event);
}

// Both texts come from the caller. entry_value starts at 0, so a prompt closed without Enter
// cannot be told from one answered with 00.
InPromptDialog::InPromptDialog(const QString& instruction, const QString& request, QWidget* parent) : QDialog(parent) {
  load_dialog(this, kStoredName, 4680, 1500);
  setWindowTitle("IN Instruction Entry Dialog");
  Label1 = new QLabel(instruction, this);
  Label1->setObjectName("Label1");
  place_in_twips(Label1, 120, 60, 4455, 255);
  Label2 = new QLabel(request, this);
  Label2->setObjectName("Label2");
  place_in_twips(Label2, 120, 360, 4455, 255);
  Command2 = button("Keyboard", "Command2", this, 720, 720);
  Text1 = byte_box(this, 1680, 720);
  Command1 = button("Enter", "Command1", this, 3660, 1140);
  Check1 = new QCheckBox("Switch To Step By Step Rate", this);
  Check1->setObjectName("Check1");
  place_in_twips(Check1, 120, 1200, 2415, 255);
  connect(Command1, &QPushButton::clicked, this, &InPromptDialog::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &InPromptDialog::Command2_Click);
  // The request is recorded at each click, however the dialog is closed later. The focus then
  // returns to the box so that typing can go on.
  connect(Check1, &QCheckBox::clicked, this, [this](bool on) {
    step_rate_request = on;
    Text1->setFocus();
  });
  // No Cancel: Escape closes, which gives 0.
  give_dialog_keys(this, {.default_button = Command1});
  finish_load(this);
  widen_to_caption(Check1);  // in the main font the caption runs past its design width
  Text1->setFocus();
}

void InPromptDialog::settheme() {
  paint_background(this, 0);
  // The casts give the list one element type, which the loop over different widget classes needs.
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Text1)})
    paint_with_theme(w, 7, 8);
}

// A negative result marks an entry that is not a byte: the message appears and the dialog stays
// open for another try. Zero is a valid answer.
void InPromptDialog::Command1_Click() {
  const int32_t value = hex_byte_entry(Text1->text().toStdString());
  if (value < 0) {
    my_msgbox(QStringLiteral("Wrong entry."), 64, QString());
    return;
  }
  entry_value = value;
  accept();
}

void InPromptDialog::Command2_Click() {
  // No key has the code 0, so a preset of 0 can stand for "nothing chosen" and leaves the box as
  // it was. Clicking Q gives 81, which is written as 51.
  AsciiKeyboardDialog keyboard(0, this);
  show_modal(keyboard);
  if (keyboard.entry_value > 0) Text1->setText(QString::fromStdString(hex2(keyboard.entry_value)));
  Text1->setFocus();
}

HexValueDialog::HexValueDialog(QWidget* parent) : QDialog(parent) {
  load_dialog(this, kStoredName, 4680, 1200);
  setWindowTitle("HEX Value Entry Dialog");
  Label1 = new QLabel("Enter new value supplied by this device [00-FF].", this);
  Label1->setObjectName("Label1");
  place_in_twips(Label1, 120, 60, 4455, 255);
  Command2 = button("Keyboard", "Command2", this, 720, 420);
  Text1 = byte_box(this, 1680, 420);
  Command3 = button("Cancel", "Command3", this, 2700, 840);
  Command1 = button("Enter", "Command1", this, 3660, 840);
  connect(Command1, &QPushButton::clicked, this, &HexValueDialog::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &HexValueDialog::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
  // Cancel, also reached through the dialog keys, leaves entry_value at its starting -1.
  give_dialog_keys(this, {.default_button = Command1, .cancel_button = Command3});
  finish_load(this);
  Text1->setFocus();
}

void HexValueDialog::settheme() {
  paint_background(this, 0);
  paint_with_theme(Label1, 7, 8);
  paint_with_theme(Text1, 7, 8);
}

// Unlike the IN prompt, this closes whatever was typed. If the conversion gives -1, ask_hex_value
// treats it like Cancel and keeps the current value.
void HexValueDialog::Command1_Click() {
  entry_value = hex_byte_entry(Text1->text().toStdString());
  accept();
}

void HexValueDialog::Command2_Click() {
  // The preset here is -1, so the test below takes codes from 0 up as a choice.
  AsciiKeyboardDialog keyboard(-1, this);
  show_modal(keyboard);
  if (keyboard.entry_value >= 0) Text1->setText(QString::fromStdString(hex2(keyboard.entry_value)));
  // The focus moves to Enter, so the chosen byte can be confirmed straight away.
  Command1->setFocus();
}

// A new dialog is made for each question, and only entry_value is looked at, not whether the
// dialog was accepted or rejected.
int32_t ask_hex_value(QWidget* parent, int32_t current) {
  HexValueDialog dialog(parent);
  show_modal(dialog);
  return dialog.entry_value != -1 ? dialog.entry_value : current;
}

}  // namespace corvanta
