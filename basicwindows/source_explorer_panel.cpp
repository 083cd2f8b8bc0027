/*
 * Builds the explorer's widgets and carries clicks on to the settings store, the grid and the
 * editor. A rebuild only renews the index; show_explorer then puts the selected category's list,
 * in the stored sort order, into the grid model. Category and sort order are read back from the
 * store, so a click has to save its choice before it refreshes the grid. Resizing and a new font
 * size both end in place_children, which also tells the model how many rows fit. The commands on
 * an entry work on the grid's current row, so that row must be set before they run.
 */
#include "source_explorer_panel.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "explorer_navigation.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/editor_settings.h"
#include "foundation/settings_store.h"
#include "foundation/windows/focus_frame.h"
#include "foundation/windows/label_button_keys.h"
#include "foundation/windows/theme_colors.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

// A colour of the editor settings, stored with red in the low byte.
QString stored_colour(int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF).name(); }

}  // namespace

SourceExplorerPanel::SourceExplorerPanel(EditorControl& editor, SettingsStore& store, QWidget* parent)
    : QWidget(parent), editor_(editor), store_(store) {
  setObjectName("SourceExplorer");
  const std::array<std::pair<const char*, const char*>, 5> labels{{
      {"Var", "Click to show variables"},
      {"Sym", "Click to show symbols & constants"},
      {"Sub", "Click to show subroutines"},
      {"Proc", "Click to show procedures"},
      {"Func", "Click to show functions"},
  }};
  // The position in the table fixes the category number: label i stands for category i + 1, so
  // "Var" is 1 and "Func" is 5. The highlight, the event filter and the index lists count the same
  // way, so a reordering here must be matched there.
  for (size_t i = 0; i < labels.size(); ++i) {
    category_labels[i] = new QLabel(labels[i].first, this);
    category_labels[i]->setToolTip(labels[i].second);
    category_labels[i]->setAlignment(Qt::AlignCenter);
    category_labels[i]->setAutoFillBackground(true);
    // A QLabel has no clicked signal, so mouse presses are picked up in eventFilter.
    category_labels[i]->installEventFilter(this);
    take_keyboard_clicks(category_labels[i]);
  }
  Grid1 = new QTableView(this);
  Grid1->setObjectName("Grid1");
  Grid1->setModel(&grid_model);
  Grid1->verticalHeader()->hide();
  Grid1->horizontalHeader()->setStretchLastSection(true);
  Grid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Grid1->horizontalHeader()->setSectionsClickable(false);
  Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid1->setTabKeyNavigation(false);  // the arrows walk the rows; Tab goes on to the next control
  show_focus_frame(Grid1);
  Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid1->setWordWrap(false);
  Grid1->setContextMenuPolicy(Qt::CustomContextMenu);
  Grid1->viewport()->installEventFilter(this);  // its height gives the rows in view
  connect(Grid1, &QTableView::customContextMenuRequested, this, &SourceExplorerPanel::grid_right_click);
  connect(Grid1, &QTableView::doubleClicked, this, [this] { go_to_definition(); });

  explorer_popup = new QMenu("Source Explorer", this);
  menuinsertkeyword = explorer_popup->addAction("Insert Keyword", this, [this] { insert_keyword(); });
  menudefinition = explorer_popup->addAction("Definition", this, [this] { go_to_definition(); });
  menusortabc = explorer_popup->addAction("Sort By Name", this, [this] { sort_clicked(1); });
  menusortloc = explorer_popup->addAction("Sort By Location", this, [this] { sort_clicked(0); });
  menusortabc->setCheckable(true);
  menusortloc->setCheckable(true);
}

// Replaces the index only. The grid keeps its old rows until show_explorer is called.
void SourceExplorerPanel::build_source_explorer(const QString& folder) {
  index = corvanta::build_source_explorer(editor_.text(), include_file_reader(folder));
}

// Takes the stored selection over into explorer_selection as it is. A value outside 1 to 5 leaves
// all five labels in the plain colours.
void SourceExplorerPanel::highlight_explorer_category() {
  explorer_selection = store_.get_setting_num(basic_window_settings::explorer_selection);
  for (int category = 1; category <= 5; ++category) {
    QLabel* label = category_labels[category - 1];
    if (category == explorer_selection) {
      paint_with_theme(label, 5, 6);
    } else {
      paint_with_theme(label, 1, 2);
    }
  }
}

void SourceExplorerPanel::show_explorer() {
  highlight_explorer_category();
  // Any other stored selection keeps the list shown before.
  if (explorer_selection >= 1 && explorer_selection <= 5) {
    const bool by_name = store_.get_setting_num(basic_window_settings::explorer_sort) != 0;
    grid_model.set_list(explorer_title(explorer_selection), explorer_display(index.list(explorer_selection), by_name));
  }
  update_visible_rows();
}

// The line-number column's colours serve three uses here: the header, the selected row and, with
// the background one, the grid lines.
void SourceExplorerPanel::apply_explorer_grid_colors(double dpi_factor) {
  const BasicEditorSettings ec = load_editor_settings(store_, dpi_factor).ec_settings;
  const QString back = stored_colour(ec.color_back), text = stored_colour(ec.color_text);
  const QString line_back = stored_colour(ec.color_lin_back), line_text = stored_colour(ec.color_lin_text);
  Grid1->setStyleSheet(QString("QTableView { background-color: %1; color: %2; gridline-color: %3;"
                               " selection-background-color: %3; selection-color: %4; border: none; }"
                               " QHeaderView::section { background-color: %3; color: %4; border: 1px solid %1;"
                               " padding-left: 2px; }")
                           .arg(back, text, line_back, line_text));
}

// The factor is kept because later resize events lay out the labels without being given one.
void SourceExplorerPanel::set_explorer_size(int width, int font_size, double dpi_factor) {
  dpi_factor_ = dpi_factor;
  setFixedWidth(width);
  QFont font = Grid1->font();
  // Qt rejects a point size of 0 or less, so the smallest passed on is 1.
  font.setPointSize(std::max(font_size, 1));
  Grid1->setFont(font);
  Grid1->horizontalHeader()->setFont(font);
  // The font's height plus 4 pixels scaled and rounded: a factor of 1.5 adds 6.
  const int row_height = QFontMetrics(font).height() + static_cast<int>(std::lround(4 * dpi_factor));
  // Lowered first, since the header would otherwise hold small rows at its own minimum height.
  Grid1->verticalHeader()->setMinimumSectionSize(1);
  Grid1->verticalHeader()->setDefaultSectionSize(row_height);
  Grid1->horizontalHeader()->setFixedHeight(row_height);
  // Called directly because a new font at an unchanged width brings no resize event.
  place_children();
}

void SourceExplorerPanel::resizeEvent(QResizeEvent*) { place_children(); }

void SourceExplorerPanel::place_children() {
  // One pixel of each fifth is left as a gap: a width of 150 gives labels 29 wide, starting at 0,
  // 30, 60, 90 and 120.
  const int label_width = width() / 5 - 1;
  // The labels take the grid's size, or less where a caption would not fit a fifth of the width.
  QFont font = Grid1->font();
  // True when the widest caption fits with 2 pixels to spare; one size is used for all five, so a
  // single long caption shrinks them together.
  const auto fits = [&] {
    return std::all_of(category_labels.begin(), category_labels.end(), [&](const QLabel* label) {
      return QFontMetrics(font).horizontalAdvance(label->text()) + 2 <= label_width;
    });
  };
  while (font.pointSize() > 6 && !fits()) font.setPointSize(font.pointSize() - 1);
  // 17 pixels scaled, or more where the font needs it: at a factor of 1.25 the strip is at least
  // 21 high.
  const int strip = std::max(static_cast<int>(std::lround(17 * dpi_factor_)), QFontMetrics(font).height() + 2);
  for (int i = 0; i < 5; ++i) {
    category_labels[i]->setFont(font);
    category_labels[i]->setGeometry(i * (label_width + 1), 0, label_width, strip);
  }
  Grid1->setGeometry(0, strip, width(), std::max(height() - strip, 0));
  update_visible_rows();
}

// Counts whole rows only: a viewport 100 high with rows of 18 gives 5. The floor of 1 on the row
// height keeps the division from being by zero.
void SourceExplorerPanel::update_visible_rows() {
  const int row_height = std::max(Grid1->verticalHeader()->defaultSectionSize(), 1);
  grid_model.set_visible_rows(Grid1->viewport()->height() / row_height);
}

// A press of any mouse button on a label picks its category and is consumed; other events, the
// viewport's resize among them, go on to their widget.
bool SourceExplorerPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Grid1->viewport() && event->type() == QEvent::Resize) update_visible_rows();
  if (event->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < 5; ++i) {
      if (watched == category_labels[i]) {
        category_clicked(i + 1);
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SourceExplorerPanel::category_clicked(int category) {
  explorer_selection = category;
  // Saved before show_explorer, which reads the selection from the store and would otherwise bring
  // the old category back.
  store_.save_setting_num(basic_window_settings::explorer_selection, category);
  Grid1->setFocus();
  show_explorer();
}

// 1 sorts by name, 0 keeps the order of the index. The menu's check marks are not touched here;
// they are set when the menu next opens.
void SourceExplorerPanel::sort_clicked(int32_t sort) {
  store_.save_setting_num(basic_window_settings::explorer_sort, sort);
  Grid1->setFocus();
  show_explorer();
}

void SourceExplorerPanel::grid_right_click(const QPoint& position) {
  int row = Grid1->rowAt(position.y());
  if (row < 0) row = grid_model.rowCount() - 1;  // below the last row: the last one
  // Still negative when the model has no rows at all.
  if (row < 0) return;
  // The menu's commands act on the current row, so the clicked row is made current before the menu
  // opens. A row without an entry is selected too, but gets no menu.
  Grid1->setCurrentIndex(grid_model.index(row, 0));
  if (grid_model.entry(row).isEmpty()) return;
  const int32_t sort = store_.get_setting_num(basic_window_settings::explorer_sort);
  menusortabc->setChecked(sort == 1);
  menusortloc->setChecked(sort == 0);
  explorer_popup->popup(Grid1->viewport()->mapToGlobal(position));
}

QString SourceExplorerPanel::current_entry() const { return grid_model.entry(Grid1->currentIndex().row()); }

// Plays the search steps in order on the editor, each going on from where the last one left it.
// Without steps the focus stays where it is.
void SourceExplorerPanel::go_to_definition() {
  const std::vector<DefinitionStep> steps = definition_search(current_entry(), explorer_selection);
  if (steps.empty()) return;
  editor_.setFocus();
  for (const DefinitionStep& step : steps) {
    switch (step.kind) {
      case DefinitionStep::kFirstLine: editor_.goto_line(1); break;
      case DefinitionStep::kFind: editor_.find_text(step.text); break;
      case DefinitionStep::kLineBack: editor_.goto_line(std::max(editor_.current_line() - 1, 1)); break;
    }
  }
  // The search selects the whole declaration text; the name itself is what the user looks for.
  const qsizetype at = name_in_match(editor_.selected_text(), current_entry());
  // The name is not in the selected text, so the selection stays as the search left it.
  if (at < 0) return;
  // The caret may stand at either end of the selection, so the smaller position is its start:
  // anchor 120, caret 100 and a name found at 4 give 104, and a name of 5 characters is then
  // selected up to 109.
  const int start = std::min(editor_.selection_anchor(), editor_.caret_position()) + static_cast<int>(at);
  editor_.set_selection_positions(start, start + static_cast<int>(explorer_bare_name(current_entry()).size()));
}

void SourceExplorerPanel::insert_keyword() {
  const QString keyword = explorer_keyword(current_entry());
  if (keyword.isEmpty()) return;
  editor_.setFocus();
  // Lets pending events, such as those of the focus change, run before the text goes in. The
  // keyword was read beforehand, so a change of row meanwhile does not alter it.
  QCoreApplication::processEvents();
  editor_.replace_selection(keyword);  // as a paste would, leaving the clipboard alone
}

}  // namespace corvanta
