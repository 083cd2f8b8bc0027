// The three modal dialogs that ask for a byte: the IN prompt (InPromptDialog), the HEX Value Entry
// Dialog (HexValueDialog) and the ASCII Keyboard (AsciiKeyboardDialog) both open from their "Keyboard" button.
// Each showing starts afresh; only the keyboard's "Small Letters" is kept, in the settings.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "foundation/windows/window_calls.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvanta {

// The ASCII Keyboard's keys: the terminals' first 69 (ascii_key_colour.h), then Enter and Tab.
inline constexpr int ascii_keyboard_key_count = 71;

class AsciiKeyboardDialog : public QDialog, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form18";

  // preset: the result when no key is clicked.
  AsciiKeyboardDialog(int32_t preset, QWidget* parent = nullptr);
  void settheme() override;
  int32_t entry_value;
  std::array<QLabel*, ascii_keyboard_key_count> key{};
  QCheckBox* Check1;
  void key_Click(int index);
  void Check1_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class InPromptDialog : public QDialog, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form10";

  InPromptDialog(const QString& instruction, const QString& request, QWidget* parent = nullptr);
  void settheme() override;
  int32_t entry_value = 0;
  bool step_rate_request = false;
  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* Text1;
  QPushButton* Command1;  // "Enter"
  QPushButton* Command2;  // "Keyboard"
  QCheckBox* Check1;      // "Switch To Step By Step Rate"
  void Command1_Click();
  void Command2_Click();
};

class HexValueDialog : public QDialog, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form19";

  explicit HexValueDialog(QWidget* parent = nullptr);
  void settheme() override;
  int32_t entry_value = -1;
  QLabel* Label1;
  QLineEdit* Text1;
  QPushButton* Command1;  // "Enter"
  QPushButton* Command2;  // "Keyboard"
  QPushButton* Command3;  // "Cancel"
  void Command1_Click();
  void Command2_Click();
};

// The HEX Value Entry Dialog for a value: the new byte, or current when none was given.
int32_t ask_hex_value(QWidget* parent, int32_t current);

}  // namespace corvanta
