// The selection an editor offers the other programs of the desktop, which a middle click pastes.
// The editing component offers each selection it makes with a copy of all it holds, made at
// once: byte by byte into a string, again into an array and once more as UTF-16, some 3 s for
// Ctrl+A on 60 MB before the selection even shows. The selections the editor makes itself offer
// only where the text is: the text is made when a program asks for it, as long as those bytes
// are there unchanged. A selection whose text was edited since, or whose editor is gone, offers
// nothing, as one no longer shown.
#pragma once

#include <QMimeData>
#include <QPointer>
#include <cstdint>

class QsciScintillaBase;

namespace corvanta {

class OfferedSelection final : public QMimeData {
 public:
  // The bytes from..to of the editor's present document.
  OfferedSelection(QsciScintillaBase& editor, long from, long to);

  QStringList formats() const override;

 protected:
  QVariant retrieveData(const QString& mime_type, QMetaType type) const override;

 private:
  // The bytes, or nothing once they changed.
  QByteArray offered_bytes() const;

  QPointer<QsciScintillaBase> editor_;
  long document_;
  long from_, to_;
  uint64_t content_hash_;
};

// The editor's selection offered so, where the desktop has a selection to offer.
void offer_selection(QsciScintillaBase& editor);

}  // namespace corvanta
