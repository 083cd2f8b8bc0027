#include "show_modal.h"

#include <QDialog>

#include "requests_before_box.h"
#include "termination.h"

namespace corvanta {

std::optional<int> show_modal(QDialog& dialog) {
  if (dialogs_held_for_termination()) return std::nullopt;
  // Made first, so that the closes it keeps are carried out once the dialog is done with.
  RequestsBeforeBox requests;
  requests.let_in();
  if (dialogs_held_for_termination()) return std::nullopt;
  return dialog.exec();
}

}  // namespace corvanta
