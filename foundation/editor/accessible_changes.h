// The editor as an assistive technology (a screen reader) sees it, at a cost only while one
// listens. The editing component tells it of every insertion and deletion with the place's
// character offset, and of the caret's offset after every change of the view and every step of
// its work between events (wrapping a long text a part at a time), each counted from the top of
// the text: a key typed at the end of a 60 MB source counted 60 million characters, a file opened
// was copied once more whole, and the window spent a second a step for minutes after an edit of
// every line. While none listens the editor is a plain editable field to it, which counts nothing.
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
