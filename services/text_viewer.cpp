/*
 * Shows plain text in a read-only pane that fills the window, with a pop-up menu to focus, copy or
 * print. Mouse events of the pane's viewport pass through eventFilter, which sets the caret first,
 * because menufocus_Click works on the caret's line. That handler turns the line into a number and
 * hands it to the focus_line callback. A right-click also sets refocus_compiler, which changeEvent
 * uses up when the window next becomes active. The constructor enters the window in the registry
 * and closeEvent takes it out.
 */
#include "text_viewer.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>

#include "foundation/windows/main_font.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/window_manager.h"
#include "foundation/windows/window_place.h"
#include "print_command.h"
#include "warning_line.h"

namespace corvanta {

namespace {

// The one key for restoring, registering, saving and unregistering; the constructor and closeEvent
// must use the same one.
constexpr ToolWindow kWindow = ToolWindow::text_viewer;
// Smallest size: 6000 x 3000 twips.
constexpr int kMinWidth = 400;
constexpr int kMinHeight = 200;
constexpr int kPaneMargin = 3;  // 45 twips

}  // namespace

TextViewer::TextViewer(SettingsStore& store, QWidget* parent) : QWidget(parent, Qt::Window), store_(store) {
  setObjectName(QLatin1String(kStoredName));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Viewer"));
  resize(560, 320);
  setMinimumSize(kMinWidth, kMinHeight);
  Text1 = new QTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Text1->setAcceptRichText(false);
  Text1->setToolTip(QStringLiteral("Double-click to focus line... Right-click for the menu..."));
  Text1->setContextMenuPolicy(Qt::PreventContextMenu);
  // A QTextEdit gets its mouse events on the viewport, so a filter on Text1 itself would miss the
  // clicks.
  Text1->viewport()->installEventFilter(this);

  menu1 = new QMenu(QStringLiteral("File"), this);
  menufocus = menu1->addAction(QStringLiteral("Focus Line"), this, &TextViewer::menufocus_Click);
  menucopy = menu1->addAction(QStringLiteral("Copy"), this, &TextViewer::menucopy_Click);
  menuprint = menu1->addAction(QStringLiteral("Print"), this, &TextViewer::menuprint_Click);

  apply_main_font(this);
  settheme();
  restore_window_place(this, kWindow, true);
  window_registry().opened(kWindow, this);
  set_topmost(this);
}

void TextViewer::settheme() { paint_background(this, 0); }

void TextViewer::set_text(const QString& text) { Text1->setPlainText(text); }

// toPlainText separates lines with a single LF; copying and printing both get CR LF through here.
QString TextViewer::text() const { return Text1->toPlainText().replace('\n', QStringLiteral("\r\n")); }

void TextViewer::menufocus_Click() {
  QTextCursor cursor = Text1->textCursor();
  // A block is a whole line of the text, even when it is wrapped over several rows on screen, so a
  // long warning is still read from its beginning.
  cursor.movePosition(QTextCursor::StartOfBlock);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  Text1->setTextCursor(cursor);
  const std::optional<int32_t> line = warning_line_number(cursor.selectedText());
  // A line without a number stays selected but leads nowhere, and so does any line while the
  // callback is unset.
  if (line && focus_line) focus_line(*line);
}

void TextViewer::menucopy_Click() { QApplication::clipboard()->setText(text()); }

void TextViewer::menuprint_Click() { print_command(this, windowTitle(), text(), store_); }

bool TextViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1->viewport()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton) break;
        // The caret goes to the start of the line under the pointer, or of the last line.
        QTextCursor cursor = Text1->cursorForPosition(mouse->position().toPoint());
        cursor.movePosition(QTextCursor::StartOfBlock);
        Text1->setTextCursor(cursor);
        return true;
      }
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton) break;
        // popup returns at once, so the flag is set before the menu opens and waits for
        // changeEvent.
        refocus_compiler = true;
        menu1->popup(mouse->globalPosition().toPoint());
        return true;
      }
      case QEvent::MouseButtonDblClick:
        Text1->setTextCursor(Text1->cursorForPosition(static_cast<QMouseEvent*>(event)->position().toPoint()));
        menufocus_Click();
        // Taking the event keeps the editor's own word selection from replacing the line just
        // selected.
        return true;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TextViewer::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    Text1->setFocus();
    if (refocus_compiler && activate_compiler) activate_compiler();
    refocus_compiler = false;
  }
  QWidget::changeEvent(event);
}

// No layout manages the pane; at the smallest size, 400 by 200, it becomes 394 by 194.
void TextViewer::resizeEvent(QResizeEvent* event) {
  Text1->setGeometry(kPaneMargin, kPaneMargin, width() - 2 * kPaneMargin, height() - 2 * kPaneMargin);
  QWidget::resizeEvent(event);
}

void TextViewer::closeEvent(QCloseEvent* event) {
  save_place_at_close(this, kWindow, true);
  window_registry().closed(kWindow);
  // Called after the place is saved and the registry entry is gone, while the viewer itself still
  // exists.
  if (closed) closed();
  QWidget::closeEvent(event);
}

}  // namespace corvanta
