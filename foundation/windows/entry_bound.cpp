#include "entry_bound.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QObject>
#include <QTimer>

namespace corvanta {

namespace {

// Kept beside the entry as its child. A paste, a middle click or a drop that would not fit is
// refused before the entry sees it: Qt cuts an insert at the entry's bound one character at a
// time, copying the rest each time, which held the program a minute for a million characters.
// Any other edit the entry cuts (a key typed into a full entry changes nothing) is put back.
class EntryBound : public QObject {
 public:
  EntryBound(QLineEdit* entry, std::function<void()> refused, int most)
      : QObject(entry), entry_(entry), refused_(std::move(refused)), most_(most), kept_text_(entry->text()) {
    entry->setMaxLength(most);
    connect(entry, &QLineEdit::textChanged, this, [this](const QString& text) {
      if (taking_back_) return;
      kept_text_ = text;
      kept_cursor_ = entry_->cursorPosition();
    });
    connect(entry, &QLineEdit::inputRejected, this, &EntryBound::take_back);
    entry->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != entry_ || entry_->isReadOnly()) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return !fits(clipboard_text(false));
        return false;
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QApplication::clipboard()->supportsSelection())
          return !fits(clipboard_text(true), false);
        return false;
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        return drop->mimeData() && !fits(drop->mimeData()->text(), false);
      }
      case QEvent::ContextMenu: show_menu(static_cast<QContextMenuEvent*>(event)->globalPos()); return true;
      default: return false;
    }
  }

 private:
  static QString clipboard_text(bool selection) {
    return QApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard);
  }

  // Whether the text fits in place of the selection (or beside it); says so when it does not.
  bool fits(const QString& text, bool replaces_selection = true) {
    const qsizetype kept = entry_->text().size() - (replaces_selection ? entry_->selectedText().size() : 0);
    if (kept + text.size() <= most_) return true;
    if (refused_) refused_();
    return false;
  }

  // The entry's own menu, with its Paste checked first. The item is known by its key, which its
  // caption shows after a tab; it pastes through the entry's insides, so it is rewired whole.
  void show_menu(const QPoint& at) {
    QMenu* menu = entry_->createStandardContextMenu();
    const QString paste_key = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
      if (!action->text().endsWith(paste_key)) continue;
      disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, entry_, [this] {
        if (fits(clipboard_text(false))) entry_->paste();
      });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
  }

  // The entry says so from inside the edit, with the cut text already in place: it is put back
  // once the edit has ended.
  void take_back() {
    if (entry_->text().size() < most_) return;
    if (entry_->text() != kept_text_ && !taking_back_) {
      taking_back_ = true;
      QTimer::singleShot(0, this, [this] {
        entry_->setText(kept_text_);
        entry_->setCursorPosition(kept_cursor_);
        taking_back_ = false;
      });
    }
    if (refused_) refused_();
  }

  QLineEdit* entry_;
  std::function<void()> refused_;
  int most_;
  QString kept_text_;
  int kept_cursor_ = 0;
  bool taking_back_ = false;
};

}  // namespace

void bound_entry(QLineEdit* entry, std::function<void()> refused, int most) {
  new EntryBound(entry, std::move(refused), most);
}

}  // namespace corvanta
