#include "accessible_changes.h"

#include <Qsci/qsciscintillabase.h>

namespace corvanta {

AccessibleChanges::AccessibleChanges(QsciScintillaBase& editor) : editor_(editor) {
  QAccessible::installActivationObserver(this);
  accessibilityActiveChanged(QAccessible::isActive());
}

AccessibleChanges::~AccessibleChanges() { QAccessible::removeActivationObserver(this); }

// The editor tells its window of no change of the text: nothing here listens for one.
void AccessibleChanges::accessibilityActiveChanged(bool active) {
  editor_.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK,
                        active ? static_cast<unsigned long>(QsciScintillaBase::SC_MODEVENTMASKALL) : 0UL);
}

}  // namespace corvanta
