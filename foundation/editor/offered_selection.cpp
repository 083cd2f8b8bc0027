/*
 * Offers the desktop a selection as a range and a hash instead of a copy of its text.
 * offer_selection hands the clipboard an object that remembers the document, the range and the
 * hash of its bytes; a request for the data goes through offered_bytes, which checks all three
 * before it copies anything.
 */
#include "offered_selection.h"

#include <Qsci/qsciscintillabase.h>

#include <QApplication>
#include <QClipboard>
#include <string_view>

#include "foundation/content_hash.h"

namespace corvanta {

namespace {

const QString kPlainText = QStringLiteral("text/plain");

// The bytes from..to as one piece: the editor moves its gap out of the range once.
std::string_view document_bytes(const QsciScintillaBase& editor, long from, long to) {
  // The view points into the editor's own buffer, so it must be used before the document changes.
  const auto* bytes = reinterpret_cast<const char*>(
      editor.SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
  return bytes ? std::string_view(bytes, static_cast<size_t>(to - from)) : std::string_view();
}

}  // namespace

OfferedSelection::OfferedSelection(QsciScintillaBase& editor, long from, long to)
    : editor_(&editor),
      document_(editor.SendScintilla(QsciScintillaBase::SCI_GETDOCPOINTER)),
      from_(from),
      to_(to),
      content_hash_(content_hash_of(document_bytes(editor, from, to))) {}

QStringList OfferedSelection::formats() const { return {kPlainText}; }

QVariant OfferedSelection::retrieveData(const QString& mime_type, QMetaType) const {
  if (mime_type != kPlainText) return {};
  return QString::fromUtf8(offered_bytes());
}

QByteArray OfferedSelection::offered_bytes() const {
  // The range is asked for only once the editor lives, shows the same document and still reaches
  // to_; the hash then catches edits that left the length sufficient.
  if (!editor_ || editor_->SendScintilla(QsciScintillaBase::SCI_GETDOCPOINTER) != document_ ||
      editor_->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) < to_)
    return {};
  const std::string_view bytes = document_bytes(*editor_, from_, to_);
  if (content_hash_of(bytes) != content_hash_) return {};
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void offer_selection(QsciScintillaBase& editor) {
  QClipboard* clipboard = QApplication::clipboard();
  if (!clipboard->supportsSelection()) return;
  const long from = editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
  const long to = editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
  // The clipboard takes ownership of the object. An empty selection leaves the earlier offer in
  // place.
  if (from < to) clipboard->setMimeData(new OfferedSelection(editor, from, to), QClipboard::Selection);
}

}  // namespace corvanta
