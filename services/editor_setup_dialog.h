// "Editor Setup": the fonts, colours and switches of the BASIC and assembler editors, one row
// per field with its value beside the caption. Every click edits the records in memory; only
// Save writes them. Cancel, the close box and Esc write nothing. Keeps its design colours
// and size whatever the theme.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "editor_setup_dialogs.h"
#include "foundation/editor/editor_settings.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace corvanta {

class SettingsStore;

class EditorSetupDialog : public QDialog {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form05";

  EditorSetupDialog(SettingsStore& store, double dpi_factor,
                    EditorSetupDialogs dialogs = platform_editor_setup_dialogs(), QWidget* parent = nullptr);

  // The records as edited so far.
  const EditorSettings& settings() const { return settings_; }
  // A value label by its control name ("cback", "afontsize", "selectthemeC" ...).
  QLabel* value_label(const QString& name) const;

  QGroupBox* Frame1;      // "Basic Compiler Editor"
  QGroupBox* Frame2;      // "Assembler Editor"
  QPushButton* Command1;  // "Save"
  QPushButton* Command2;  // "Cancel"
  QPushButton* Command3;  // "Defaults"

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Kind { font_name, font_size, color, on_off };
  struct Field {
    QString name;  // the value label's control name
    Kind kind;
    bool basic;                // the BASIC record, else the assembler record
    int32_t* color = nullptr;  // for Kind::color
    bool* flag = nullptr;      // for Kind::on_off
    QLabel* value = nullptr;
  };
  struct Row {
    const char* caption;
    Field field;
  };

  // The frame's rows; returns its "Select Predefined Color Theme" label.
  QLabel* build_frame(QGroupBox* frame, const std::vector<Row>& rows, const QString& scheme_label);
  void show_editor_settings();
  void click(const Field& field);
  void choose_font(bool basic);
  void choose_scheme(bool basic);
  void Command1_Click();
  void Command3_Click();

  SettingsStore& store_;
  EditorSetupDialogs dialogs_;
  EditorSettings settings_;
  std::vector<Field> fields_;
  QLabel* selectthemeC = nullptr;
  QLabel* selectthemeA = nullptr;
};

}  // namespace corvanta
