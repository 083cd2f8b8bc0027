// The register panel's in-place editor: a click on a value while a run waits in step mode
// puts an empty one-line box over it; Enter stores the typed hex value, anything else
// (Escape, a click elsewhere on the panel, a menu, the focus moving away) drops it. Tab
// reaches the values, and Space or Enter on one opens the editor as the click does.
#pragma once

#include <QFrame>
#include <QLineEdit>
#include <QObject>
#include <functional>

#include "engine/machine_state.h"
#include "register_panel.h"

namespace corvanta {

class RegisterEditor : public QObject {
  Q_OBJECT
 public:
  // may_edit: whether values may change now; redraw: the panel after a stored value.
  RegisterEditor(RegisterPanel& panel, Machine& machine, std::function<bool()> may_edit, std::function<void()> redraw);
  void hide_register_editor();
  bool is_open() const { return Frame10->isVisible(); }
  QString edit_field;
  QFrame* Frame10;
  QLineEdit* Text1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void open_on(QLabel* label);
  void commit();
  // Closed by its own keys: the focus goes back to the value, so the keyboard goes on from there.
  void leave();

  RegisterPanel& panel_;
  Machine& machine_;
  std::function<bool()> may_edit_;
  std::function<void()> redraw_;
};

}  // namespace corvanta
