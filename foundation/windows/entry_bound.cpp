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
#include <limits>

#include "foundation/character_cut.h"
#include "foundation/windows/info_popup.h"

namespace corvanta {

namespace {

// Whether the text holds more characters than `most`: a character takes at least one UTF-16
// unit, so only a text of more units is counted.
bool holds_more(const QString& text, int most) { return text.size() > most && character_count(text) > most; }

// Kept beside the entry as its child. The entry's own bound, in UTF-16 units, is lifted: the
// bound here counts characters as a reader does. A paste, a middle click or a drop that would not
// fit is refused before the entry sees it; any other edit that takes the entry past the bound
// (a key typed into a full entry) is put back once it has ended.
class EntryBound : public QObject {
 public:
  EntryBound(QLineEdit* entry, std::function<void()> refused, int most)
      : QObject(entry), entry_(entry), refused_(std::move(refused)), most_(most), kept_text_(entry->text()) {
    entry->setMaxLength(std::numeric_limits<int>::max());
    connect(entry, &QLineEdit::textChanged, this, [this](const QString& text) {
      if (taking_back_) return;
      if (holds_more(text, most_)) {
        take_back();
        return;
      }
      kept_text_ = text;
      kept_cursor_ = entry_->cursorPosition();
    });
    entry->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The entry's destruction still sends events here once its line edit part is gone: the
    // watched object is then no line edit any more.
    const auto* entry = qobject_cast<const QLineEdit*>(watched);
    if (entry != entry_ || entry->isReadOnly()) return false;
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) return !fits(clipboard_text(false));
        // A key typed into a full entry changes nothing; one that edits (Backspace) goes on.
        const QString typed = key->text();
        return !typed.isEmpty() && typed.front().isPrint() && !fits(typed);
      }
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
    QString kept = entry_->text();
    if (replaces_selection && entry_->hasSelectedText())
      kept.remove(entry_->selectionStart(), entry_->selectedText().size());
    if (kept.size() + text.size() <= most_ || character_count(kept) + character_count(text) <= most_) return true;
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

  // Called from inside the edit, with the long text already in place: it is put back once the
  // edit has ended.
  void take_back() {
    taking_back_ = true;
    QTimer::singleShot(0, this, [this] {
      entry_->setText(kept_text_);
      entry_->setCursorPosition(kept_cursor_);
      taking_back_ = false;
    });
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

void bound_entry_with_notice(QLineEdit* entry, int most) {
  bound_entry(
      entry, [entry] { showmessage(entry->window(), QString::fromLatin1(entry_bound_notice)); }, most);
}

}  // namespace corvanta
