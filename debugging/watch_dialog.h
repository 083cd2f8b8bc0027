// What the Add New Variable and Change Variable Value dialogs share: their place under their
// number ("Window<n> Left" and "Top", 4000 twips by default), always on top, the main font and
// the theme, shown modeless; they close when the user clicks elsewhere, unless one of their own
// messages is showing.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>

#include "foundation/windows/window_calls.h"
#include "foundation/windows/window_table.h"

class QComboBox;
class QLineEdit;

namespace corvanta {

class WatchDialog : public QDialog, public ThemedWindow {
  Q_OBJECT
 public:
  // Three labelled fields in a row and the buttons below them: `action` (the default) and
  // "Cancel" (Escape).
  WatchDialog(ToolWindow window, const QString& title, const std::array<const char*, 3>& labels, const QString& action,
              QWidget* parent);

  // Place, font, theme, on top, shown; then the dialog's own opening step.
  void Form_Load();
  void settheme() override;
  bool msgbox_showing = false;

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

 protected:
  QLineEdit* add_text_box(const char* name);
  // An editable combo box whose list the dialog fills; typed text is not added to it.
  QComboBox* add_combo_box(const char* name);
  // Puts the fields under their labels, left to right, with their widths in twips.
  void place_fields(const std::array<QWidget*, 3>& fields, const std::array<int, 3>& widths);
  // Tab goes through the fields in the order given, then to the two buttons.
  void set_tab_order(const std::array<QWidget*, 3>& fields);
  virtual void open_dialog() = 0;
  // A critical message of the dialog's own; the dialog stays open meanwhile.
  void message(const QString& text);
  bool event(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  ToolWindow window_;
};

}  // namespace corvanta
