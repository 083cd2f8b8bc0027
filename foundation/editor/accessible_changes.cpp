#include "accessible_changes.h"

#include <Qsci/qsciscintillabase.h>

namespace corvanta {

AccessibleChanges::AccessibleChanges(QsciScintillaBase& editor, unsigned long always)
    : editor_(editor), always_(always) {
  QAccessible::installActivationObserver(this);
  accessibilityActiveChanged(QAccessible::isActive());
}

AccessibleChanges::~AccessibleChanges() { QAccessible::removeActivationObserver(this); }

// The editor tells its window of no other change of the text: nothing else here listens for one.
void AccessibleChanges::accessibilityActiveChanged(bool active) {
  editor_.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK,
                        active ? static_cast<unsigned long>(QsciScintillaBase::SC_MODEVENTMASKALL) : always_);
}

}  // namespace corvanta
