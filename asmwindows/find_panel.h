// The find and replace panel of the source editing windows: a small box floating over the
// window, dragged by its title, that searches and replaces in the window's source editor.
// Its place and its two option boxes persist in the settings store under names ending in the
// window's suffix (" - Assembler", " - Assembler 2", " - Compiler").
#pragma once

#include <QFrame>
#include <QPoint>
#include <cstdint>

#include "foundation/setting.h"
#include "foundation/windows/dialog_context.h"
#include "foundation/windows/held_close.h"
#include "foundation/windows/theme_colors.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvanta {

class EditorControl;
class SettingsStore;

class FindPanel : public QFrame {
  Q_OBJECT
 public:
  // `held_close` is that of the window the panel works in: Replace All holds its close.
  FindPanel(EditorControl& editor, SettingsStore& store, DialogContext& dialogs, HeldClose& held_close,
            const QString& suffix, QWidget* parent);

  void show_find_panel();
  void apply_find_options();
  void find_next();
  void replace();
  void replace_all();
  void close_panel();
  // The theme's colours, the panel itself set apart from the editors' background.
  void apply_colors(QRgb editor_back);
  // The same against the BASIC editors' stored background ("EC ColorBack").
  void apply_theme(double dpi_factor);

  // The search field (1) or the replacement field (2); nullptr for any other number.
  QLineEdit* field(int32_t n) const;

  int32_t find_x = 0;
  int32_t find_y = 0;
  int32_t find_focus_mode = 2;
  int32_t find_focus_on_find = 0;
  int32_t last_find_field = 0;  // 1 search field, 2 replacement field, 0 after Close

  QLabel* findtitle;
  QLabel* findlab1;
  QLabel* findlab2;
  QLineEdit* findtext1;
  QLineEdit* findtext2;
  QCheckBox* findchk1;
  QCheckBox* findchk2;
  QPushButton* findcmd1;
  QPushButton* findcmd2;
  QPushButton* findcmd3;
  QPushButton* findcmd4;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // One of the panel's settings: the family's name with this window's suffix.
  SettingKey setting(const Setting& family) const;

  EditorControl& editor_;
  SettingsStore& store_;
  DialogContext& dialogs_;
  HeldClose& held_close_;
  QString suffix_;
  bool dragging_ = false;
  QPoint drag_offset_;
};

}  // namespace corvanta
