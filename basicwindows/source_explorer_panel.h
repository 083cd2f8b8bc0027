// The Source Explorer at the right of the BASIC Compiler window: five category labels above a
// one-column grid with the index of the editor's program. A click on a label picks the list, a
// double click on an entry leads the editor to its definition, and the right button opens the
// menu to insert the name at the caret, go to the definition or change the sort order.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "explorer_grid_model.h"
#include "source_index.h"

class QAction;
class QLabel;
class QMenu;
class QTableView;

namespace corvanta {

class EditorControl;
class SettingsStore;

class SourceExplorerPanel : public QWidget {
  Q_OBJECT
 public:
  SourceExplorerPanel(EditorControl& editor, SettingsStore& store, QWidget* parent);

  // The index of the last rebuild; autocomplete reads its lists.
  SourceExplorerIndex index;
  int32_t explorer_selection = 1;  // shown category, as "Source Explorer Sel"

  // Rebuilds the index from the editor's text and the files it includes from folder.
  void build_source_explorer(const QString& folder);
  void clear_explorer_lists() { index.clear_explorer_lists(); }
  void show_explorer();
  void highlight_explorer_category();
  // Grid colours from the BASIC editor's settings, as its text and line-number column have them.
  void apply_explorer_grid_colors(double dpi_factor);
  // Width in pixels and font size in points, both already scaled.
  void set_explorer_size(int width, int font_size, double dpi_factor);
  void go_to_definition();
  void insert_keyword();

  std::array<QLabel*, 5> category_labels{};  // lab_var, lab_sym, lab_sub, lab_proc, lab_func
  QTableView* Grid1;
  ExplorerGridModel grid_model;
  QMenu* explorer_popup;
  QAction *menuinsertkeyword, *menudefinition, *menusortabc, *menusortloc;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void category_clicked(int category);
  void sort_clicked(int32_t sort);
  void grid_right_click(const QPoint& position);
  QString current_entry() const;
  void update_visible_rows();
  void place_children();  // the label strip at the top, the grid below it

  EditorControl& editor_;
  SettingsStore& store_;
  double dpi_factor_ = 1.0;
};

}  // namespace corvanta
