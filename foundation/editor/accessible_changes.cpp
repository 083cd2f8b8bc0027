#include "accessible_changes.h"

#include <Qsci/qsciscintillabase.h>

#include <QAccessibleWidget>

namespace corvanta {

namespace {

// Whether an assistive technology listens, as the last notice of it said.
bool g_listening = false;

// Consulted before the component's own maker of its interface, which is kept for a listener.
QAccessibleInterface* editor_interface(const QString&, QObject* object) {
  if (g_listening || !object || !object->inherits("QsciScintillaBase")) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
}

}  // namespace

AccessibleChanges::AccessibleChanges(QsciScintillaBase& editor, unsigned long always)
    : editor_(editor), always_(always) {
  // After the component has put in its maker: the one put in last is asked first.
  static const bool installed = [] {
    g_listening = QAccessible::isActive();
    QAccessible::installFactory(editor_interface);
    return true;
  }();
  (void)installed;
  QAccessible::installActivationObserver(this);
  accessibilityActiveChanged(QAccessible::isActive());
}

AccessibleChanges::~AccessibleChanges() { QAccessible::removeActivationObserver(this); }

// The editor tells its window of no other change of the text: nothing else here listens for one.
// An interface made for the other case is dropped, and the next one asked for is made anew.
void AccessibleChanges::accessibilityActiveChanged(bool active) {
  g_listening = active;
  editor_.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK,
                        active ? static_cast<unsigned long>(QsciScintillaBase::SC_MODEVENTMASKALL) : always_);
  QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&editor_);
  if (shown && (shown->textInterface() != nullptr) != active)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(shown));
}

}  // namespace corvanta
