// The parts the two option pickers share: their common controls and design geometry, and the
// width measured over all their texts.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

namespace corvanta {

// Both pickers: client area 2355 x 6135 twips, two title lines, the buttons and the hidden
// measuring label.
class OptionPickerWindow : public QDialog {
  Q_OBJECT
 public:
  OptionPickerWindow(const QString& name, const QString& caption, const QString& select_caption,
                     const QString& other_caption);

  QLabel* selectopttitle1;
  QLabel* selectopttitle2;
  QPushButton* Command1;
  QPushButton* Command2;
  QLabel* testlabel;

 protected:
  // The widest text plus margin (twips, scaled), at least the design width 2235 twips.
  int measure_width(const QStringList& texts, double margin_twips, double s);
  // Buttons below the given control, window height and width, buttons right-aligned.
  void place_buttons(int below_top, int width, double s);
};

// One row label that reports clicks.
QLabel* make_row_label(QWidget* parent, const char* name, int index, int32_t left, int32_t width);

}  // namespace corvanta
