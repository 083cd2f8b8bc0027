// The editor's changes reported to an assistive technology (a screen reader) only while one
// listens. The editing component tells it of every insertion and deletion with the place's
// character offset, counted from the top of the text each time, and a copy of the text put in: a
// key typed at the end of a 60 MB source counted 60 million characters, and a file opened was
// copied once more whole.
#pragma once

#include <QAccessible>

class QsciScintillaBase;

namespace corvanta {

class AccessibleChanges : public QAccessible::ActivationObserver {
 public:
  // `always` are the notifications the editor's own window takes whether or not one listens.
  AccessibleChanges(QsciScintillaBase& editor, unsigned long always);
  ~AccessibleChanges() override;
  AccessibleChanges(const AccessibleChanges&) = delete;
  AccessibleChanges& operator=(const AccessibleChanges&) = delete;

  void accessibilityActiveChanged(bool active) override;

 private:
  QsciScintillaBase& editor_;
  unsigned long always_;
};

}  // namespace corvanta
