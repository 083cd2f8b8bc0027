/*
 * Lets the user pick one row from a list and passes everything through the shared context:
 * prompts, items, last row and preselection come in, the chosen index and text go out. The caller
 * fills the context before constructing the window, as the constructor lays the rows out from it.
 * A click or Page Up and Page Down write the choice to the context at once, so closing without
 * Cancel keeps it.
 */
#include "select_option_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "dialog_keys.h"
#include "scaling.h"
#include "scaling_math.h"
#include "theme_colors.h"
#include "window_manager.h"

namespace corvanta {

SelectOptionWindow::SelectOptionWindow(OptionPickerContext& context)
    : OptionPickerWindow(QLatin1String(kStoredName), QStringLiteral("Select Option"), QStringLiteral("Select"),
                         QStringLiteral("Cancel")),
      context_(context) {
  for (int i = 0; i < option_rows; ++i) {
    selectopt[i] = make_row_label(this, "selectopt", i, 60, 2235);
    selectopt[i]->setAutoFillBackground(true);
  }
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Command2, &QPushButton::clicked, this, &SelectOptionWindow::cancel);
  // Without Cancel, Escape closes as the title bar does: the results stay.
  give_dialog_keys(this, {.default_button = Command1, .cancel_button = Command2});

  scale_on_load(this, &ScaleFactors::scale_3, tool_window);
  settheme();
  // This has to follow scale_on_load(): run earlier, the widths fitted to this one list could be
  // recorded as the design. It also runs once only, since each run with an empty second prompt
  // moves the rows up again.
  layout();
  highlight();
  set_topmost(this);
}

void SelectOptionWindow::layout() {
  const double s = scale_factors().scale_3;
  if (context_.select_option_no_cancel) {
    // The flag holds for one window: cleared here, it lets the next one show Cancel again.
    context_.select_option_no_cancel = false;
    Command2->hide();
  }
  selectopttitle1->setText(context_.select_option_prompt);
  selectopttitle2->setText(context_.select_option_prompt2);
  if (context_.select_option_prompt2.isEmpty()) {
    selectopttitle2->hide();
    for (QLabel* label : selectopt) label->move(label->x(), label->y() - selectopttitle2->height());
  }
  // This is the index of the last row, not a count: 3 shows four rows, and a negative value still
  // shows one.
  const int last = std::clamp(context_.select_option_last, 0, option_rows - 1);
  const int index = context_.select_option_index;
  context_.select_option_text = index >= 0 && index < option_rows ? context_.select_option_items[index] : QString();
  // Items past the last row are emptied in the context itself, so that long texts left from an
  // earlier list do not count in the width measured below.
  for (int i = last + 1; i < option_rows; ++i) {
    context_.select_option_items[i].clear();
    selectopt[i]->hide();
  }
  QStringList texts;
  for (int i = 0; i < option_rows; ++i) {
    selectopt[i]->setText(context_.select_option_items[i]);
    texts << context_.select_option_items[i];
  }
  texts << context_.select_option_prompt << context_.select_option_prompt2;

  const int w = measure_width(texts, 300, s);
  selectopttitle1->resize(w, selectopttitle1->height());
  selectopttitle2->resize(w, selectopttitle2->height());
  for (QLabel* label : selectopt) label->resize(w, label->height());
  place_buttons(selectopt[last]->y(), w, s);
}

void SelectOptionWindow::highlight() {
  for (int i = 0; i < option_rows; ++i) {
    if (i == context_.select_option_index) paint_with_theme(selectopt[i], 3, 4);
    else paint_with_theme(selectopt[i], 7, 8);
  }
}

void SelectOptionWindow::settheme() {
  paint_background(this, 0);
  paint_with_theme(selectopttitle1, 1, 2);
  paint_with_theme(selectopttitle2, 1, 2);
}

// The index goes into the array unchecked, so callers keep it within the rows: eventFilter() by
// its loop, keyPressEvent() by its clamp.
void SelectOptionWindow::choose(int index) {
  context_.select_option_index = index;
  context_.select_option_text = selectopt[index]->text();
  highlight();
}

void SelectOptionWindow::cancel() {
  // An index of -1 with an empty text tells the caller that nothing was chosen.
  context_.select_option_index = -1;
  context_.select_option_text.clear();
  done(QDialog::Rejected);
}

bool SelectOptionWindow::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
    for (int i = 0; i < option_rows; ++i) {
      if (watched != selectopt[i]) continue;
      choose(i);
      if (type == QEvent::MouseButtonDblClick) accept();
      return true;
    }
  }
  return OptionPickerWindow::eventFilter(watched, event);
}

void SelectOptionWindow::keyPressEvent(QKeyEvent* event) {
  const int last = std::clamp(context_.select_option_last, 0, option_rows - 1);
  // A preselection outside the list steps back into it.
  if (event->key() == Qt::Key_PageUp) {
    choose(std::clamp(context_.select_option_index - 1, 0, last));
    return;
  }
  if (event->key() == Qt::Key_PageDown) {
    // With last = 3, an index of -1 steps to 0, and 3 stays at 3 instead of wrapping round.
    choose(std::clamp(context_.select_option_index + 1, 0, last));
    return;
  }
  OptionPickerWindow::keyPressEvent(event);
}

}  // namespace corvanta
