/*
 * Edits register values in place with one small box that is moved over whichever value is clicked.
 * The constructor routes the events of the panel, its labels and its group boxes through
 * eventFilter(), where a press on an editable value leads to open_on() and a press elsewhere
 * closes the box. `edit_field` keeps the value's object name from opening on, so that commit()
 * knows the cell to store into and leave() the label to focus.
 */
#include "register_editor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>

#include "foundation/windows/label_button_keys.h"
#include "register_fields.h"

namespace corvanta {
namespace {

// Editor widths of the one-, two- and four-digit fields, in character cells.
int editor_width(const QFontMetrics& metrics, int32_t digits) {
  // One cell more than the digits, so a four-digit field gets the width of five W's.
  return metrics.horizontalAdvance(QString(digits + 1, QLatin1Char('W')));
}

}  // namespace

RegisterEditor::RegisterEditor(RegisterPanel& panel, Machine& machine, std::function<bool()> may_edit,
                               std::function<void()> redraw)
    : QObject(&panel), panel_(panel), machine_(machine), may_edit_(std::move(may_edit)), redraw_(std::move(redraw)) {
  Frame10 = new QFrame(&panel);
  Frame10->setObjectName(QStringLiteral("Frame10"));
  Text1 = new QLineEdit(Frame10);
  Text1->setObjectName(QStringLiteral("Text1"));
  auto* layout = new QHBoxLayout(Frame10);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Text1);
  Frame10->hide();
  Text1->installEventFilter(this);
  panel.installEventFilter(this);
  // The children are looked up once, so the panel's labels must exist before the editor is built.
  for (QWidget* child : panel.findChildren<QWidget*>())
    if (qobject_cast<QLabel*>(child) || qobject_cast<QGroupBox*>(child)) child->installEventFilter(this);
  // Tab reaches every value, and Space or Enter on it opens the editor as a click does.
  for (QLabel* label : panel.findChildren<QLabel*>())
    if (register_field_width(label->objectName().toStdString()) > 0) take_keyboard_clicks(label);
}

bool RegisterEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1) {
    if (event->type() == QEvent::FocusOut) hide_register_editor();
    if (event->type() == QEvent::KeyPress) {
      const auto* press = static_cast<QKeyEvent*>(event);
      const int key = press->key();
      if (key == Qt::Key_Escape) {
        leave();
        return true;
      }
      // The keypad's separator key (a comma from the keypad) commits like Enter.
      const bool keypad_separator = key == Qt::Key_Comma && press->modifiers().testFlag(Qt::KeypadModifier);
      if (key == Qt::Key_Return || key == Qt::Key_Enter || keypad_separator) {
        // Store first: leave() clears the text that commit() reads.
        commit();
        leave();
        return true;
      }
    }
    return false;
  }
  if (event->type() == QEvent::MouseButtonPress) {
    auto* label = qobject_cast<QLabel*>(watched);
    if (label && register_field_width(label->objectName().toStdString()) > 0) {
      if (may_edit_()) open_on(label);
    } else {
      hide_register_editor();
    }
  }
  // The press is not swallowed, so the widget under the mouse still handles it.
  return false;
}

void RegisterEditor::open_on(QLabel* label) {
  const int32_t digits = register_field_width(label->objectName().toStdString());
  edit_field = label->objectName();
  // Frame10 is a child of the panel while the value sits inside a group box, hence the mapping
  // into panel coordinates.
  const QPoint at = label->mapTo(&panel_, QPoint(0, 0));
  Frame10->setGeometry(at.x(), at.y(), editor_width(Text1->fontMetrics(), digits), Text1->sizeHint().height());
  Text1->setMaxLength(digits);
  Text1->clear();
  Frame10->show();
  Frame10->raise();
  Text1->setFocus();
}

void RegisterEditor::commit() {
  if (commit_register_field(machine_, edit_field.toStdString(), Text1->text().toStdString())) redraw_();
}

void RegisterEditor::leave() {
  // When the focus moves, Text1 gets a FocusOut that already hides the box through the filter;
  // hiding it a second time changes nothing.
  if (QLabel* value = panel_.label(edit_field)) value->setFocus(Qt::OtherFocusReason);
  hide_register_editor();
}

void RegisterEditor::hide_register_editor() {
  Frame10->hide();
  Text1->clear();
}

}  // namespace corvanta
