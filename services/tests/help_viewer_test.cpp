// The help viewer over small help files in a temporary program folder.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "foundation/windows/ctrl_tab_focus.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/startup.h"
#include "foundation/windows/tests/modal_driver.h"
#include "foundation/windows/tests/test_settings.h"
#include "services/help_viewer.h"

namespace corvanta {

namespace {

// A topic, then 60 subtopics "Word1".."Word60" with a line each, an alias of Word40, a second
// topic with two subtopics.
QByteArray manual() {
  QByteArray text = "<topic>Statements\r\nWhat the statements do.\r\n";
  for (int n = 1; n <= 60; ++n) {
    text += "<subtopic>Word" + QByteArray::number(n) + "\r\nAbout word " + QByteArray::number(n) + ".\r\n";
    if (n == 40) text += "<alias>Other,\r\n";
  }
  text += "<topic>Functions\r\n<subtopic>Len\r\nlength\r\n<subtopic>Asc\r\n<style3>Asc - code: of a char";
  return text;
}

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class HelpViewerTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  QTemporaryDir folder_;
  QPointer<HelpViewer> form_;

  int top_row() const { return form_->Grid1->rowAt(0); }
  int row_of(const QString& title) const {
    for (int r = 0; r < form_->Grid1->rowCount(); ++r)
      if (form_->Grid1->item(r, 0)->text() == title) return r;
    return -1;
  }
  int block_at_top() const {
    const QPointF top(0, form_->Text1->verticalScrollBar()->value() + 1);
    return form_->Text1->document()->documentLayout()->hitTest(top, Qt::FuzzyHit) >= 0
               ? form_->Text1->document()
                     ->findBlock(form_->Text1->document()->documentLayout()->hitTest(top, Qt::FuzzyHit))
                     .blockNumber()
               : -1;
  }

 private slots:
  void initTestCase() {
    write(folder_.filePath("helptopics.txt"), "<topic>Main Window\r\n<subtopic>Word3\r\ntext");
    write(folder_.filePath("basiccompilerreferencemanual.txt"), manual());
  }

  void init() {
    settings_.reset();
    form_ = new HelpViewer(settings_.store(), folder_.path());
    form_->resize(700, 500);
  }

  void cleanup() { delete form_; }

  void showsTheDocumentWithItsCaption() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Viewer"));
    form_->showbasiccompilerreferencemanual();
    QCOMPARE(form_->windowTitle(), QStringLiteral("BASIC Compiler Reference Manual"));
    QCOMPARE(form_->document_kind, 2);
    QCOMPARE(form_->Grid1->rowCount(), 64);
    QCOMPARE(form_->Grid1->item(1, 0)->text(), QStringLiteral("    Word1"));
    QCOMPARE(form_->Grid1->toolTip(), QStringLiteral("Statements"));
  }

  // A document shown in place of another looks as it does opened fresh: its body text does not
  // take the format of the heading the cursor stood on.
  void aSwitchedDocumentLooksAsOpenedFresh() {
    const auto body_format = [this] { return form_->Text1->document()->lastBlock().begin().fragment().charFormat(); };
    form_->showhelptopics();
    const QTextCharFormat fresh = body_format();
    form_->showbasiccompilerreferencemanual();
    form_->showhelptopics();
    const QTextCharFormat switched = body_format();
    QCOMPARE(form_->Text1->document()->lastBlock().text(), QStringLiteral("text"));
    QVERIFY(!switched.fontUnderline());
    QCOMPARE(switched.fontUnderline(), fresh.fontUnderline());
    QCOMPARE(switched.fontWeight(), fresh.fontWeight());
    QCOMPARE(switched.foreground(), fresh.foreground());
  }

  // Getting Started named ~/.local/share/Quillmoor/Corvanta where XDG_DATA_HOME put the data
  // folder elsewhere: it names the folder and the settings file in use.
  void theHelpNamesTheFoldersInUse() {
    const QString topics = folder_.filePath("helptopics.txt");
    write(topics,
          "<topic>Where Files Live\r\nYour data folder, ~/.local/share/Quillmoor/Corvanta, holds the "
          "examples. The settings are kept in ~/.config/Quillmoor/Corvanta.ini.");
    const QString kept = app_state().data_folder;
    app_state().data_folder = QStringLiteral("/srv/elsewhere/Quillmoor/Corvanta/");
    form_->showhelptopics();
    app_state().data_folder = kept;
    write(topics, "<topic>Main Window\r\n<subtopic>Word3\r\ntext");
    QCOMPARE(form_->Text1->document()->lastBlock().text(),
             QStringLiteral("Your data folder, /srv/elsewhere/Quillmoor/Corvanta, holds the examples. The settings are "
                            "kept in ") +
                 settings_.store().file_path() + u'.');
  }

  // A lone CR or LF is a character of its line: the lines after it keep their styles, and their
  // rows bring them to the top.
  void aLoneLineEndStaysInItsLine() {
    QTemporaryDir own_folder;
    delete form_;
    form_ = new HelpViewer(settings_.store(), own_folder.path());
    form_->resize(700, 500);
    write(own_folder.filePath("externalmodulesmanual.txt"),
          "<topic>A\r\ntext\r\n<keywords1>X,Y,\r\nmore\r\nplain line with lone\rCR and lone\nLF\r\n<topic>B\r\nlast" +
              QByteArray("\r\nfiller").repeated(80));
    form_->showexternalmodulesmanual();
    const QTextDocument& pane = *form_->Text1->document();
    QCOMPARE(pane.blockCount(), 86);  // A, text, more, the plain line, B, last and the fillers
    QCOMPARE(pane.findBlockByNumber(3).text().size(), QByteArray("plain line with lone\rCR and lone\nLF").size());
    const auto underlined = [&pane](int line) {
      return pane.findBlockByNumber(line).begin().fragment().charFormat().fontUnderline();
    };
    QVERIFY(underlined(0) && !underlined(3) && underlined(4) && !underlined(5));
    QCOMPARE(form_->Grid1->rowCount(), 4);  // A, X and Y (both at line 0), B
    form_->Grid1->setCurrentCell(3, 0);
    form_->Grid1_Click();
    QCOMPARE(block_at_top(), 4);
    QCOMPARE(pane.findBlockByNumber(block_at_top()).text(), QStringLiteral("B"));
    form_->Grid1->setCurrentCell(2, 0);
    form_->Grid1_Click();
    QCOMPARE(block_at_top(), 0);
  }

  void aMissingFileKeepsCaptionAndDocument() {
    form_->showhelptopics();
    QStringList messages;
    when_modal_shows([&messages](QWidget* dialog) {
      messages << dialog_context().dialog_text;
      QTest::mouseClick(static_cast<MessageBoxWindow*>(dialog)->Command1, Qt::LeftButton);
    });
    form_->showexternalmodulesmanual();
    QCOMPARE(messages, QStringList{"Help file not found: *externalmodulesmanual.txt"});
    QCOMPARE(form_->windowTitle(), QStringLiteral("Help Topics"));
    QCOMPARE(form_->document_kind, 1);
  }

  // A help file far larger than any manual is refused by name, not read into memory.
  void aHelpFileBeyondItsLimitIsRefused() {
    form_->showhelptopics();
    const QString path = folder_.filePath("externalmodulesmanual.txt");
    QFile huge(path);
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(qint64{17} << 20));  // sparse: no disk is used
    huge.close();
    QStringList messages;
    when_modal_shows([&messages](QWidget* dialog) {
      messages << dialog_context().dialog_text;
      QTest::mouseClick(static_cast<MessageBoxWindow*>(dialog)->Command1, Qt::LeftButton);
    });
    form_->showexternalmodulesmanual();
    QFile::remove(path);
    QCOMPARE(messages, QStringList{"The file \"" + path + "\" is larger than 16 MB."});
    QCOMPARE(form_->windowTitle(), QStringLiteral("Help Topics"));
  }

  void focuskeywordSelectsTheRowAndBringsItsText() {
    form_->showhelptopics();
    form_->focuskeyword(QStringLiteral("Word3"));  // only the reference manual answers
    QCOMPARE(form_->Grid1->currentRow(), 0);

    form_->showbasiccompilerreferencemanual();
    form_->focuskeyword(QStringLiteral(" Word30 "));
    QCOMPARE(form_->Grid1->currentRow(), 30);
    QCOMPARE(top_row(), 26);
    QCOMPARE(block_at_top(), 60);  // "Word30" is kept line 60

    form_->focuskeyword(QStringLiteral("Other"));  // the alias of Word40
    QCOMPARE(form_->Grid1->currentRow(), 40);

    form_->focuskeyword(QStringLiteral("Word3"));  // row 4: the list starts at the top
    QCOMPARE(form_->Grid1->currentRow(), 3);
    QCOMPARE(top_row(), 0);

    form_->focuskeyword(QStringLiteral("Statements"));  // topics are not keywords
    form_->focuskeyword(QStringLiteral("word3"));       // nor other spellings
    QCOMPARE(form_->Grid1->currentRow(), 3);
  }

  // From the keyboard: the text follows the highlight the arrow keys move, and Enter and Space
  // bring the highlighted row's text to the top again without moving the highlight.
  void theListsKeysBringTheText_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifier");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
  }
  void theListsKeysBringTheText() {
    QFETCH(int, key);
    QFETCH(int, modifier);
    form_->showbasiccompilerreferencemanual();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QCOMPARE(QApplication::focusWidget(), form_->Grid1);
    const auto line_of = [this](int row) { return int(form_->help_document().row_lines[row]); };
    for (int i = 0; i < 3; ++i) QTest::keyClick(form_->Grid1, Qt::Key_Down);
    QCOMPARE(form_->Grid1->currentRow(), 3);
    QCOMPARE(block_at_top(), line_of(3));
    QTest::keyClick(form_->Grid1, Qt::Key_Up);
    QCOMPARE(block_at_top(), line_of(2));

    form_->Text1->verticalScrollBar()->setValue(form_->Text1->verticalScrollBar()->maximum());
    QVERIFY(block_at_top() != line_of(2));
    QTest::keyClick(form_->Grid1, Qt::Key(key), Qt::KeyboardModifiers(modifier));
    QCOMPARE(form_->Grid1->currentRow(), 2);
    QCOMPARE(block_at_top(), line_of(2));

    // Filling the list anew moves its highlight to the first row but leaves the text.
    form_->menuhideall_Click();
    QCOMPARE(form_->Grid1->currentRow(), 0);
    QCOMPARE(block_at_top(), line_of(2));
  }

  // Tab, Shift+Tab and Ctrl+Tab go between the list and the text, whichever the focus starts
  // on, without moving the list's highlight; in the text, the keys scroll it and the Menu key
  // opens its menu.
  void theKeysReachTheText_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier);
  }
  void theKeysReachTheText() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    let_ctrl_tab_move_the_focus();
    form_->showbasiccompilerreferencemanual();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QCOMPARE(QApplication::focusWidget(), form_->Grid1);
    QTest::keyClick(form_->Grid1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::focusWidget(), form_->Text1);
    QCOMPARE(form_->active_pane, 1);
    QTest::keyClick(form_->Text1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::focusWidget(), form_->Grid1);
    QCOMPARE(form_->Grid1->currentRow(), 0);

    QTest::keyClick(form_->Grid1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QScrollBar* bar = form_->Text1->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(form_->Text1, Qt::Key_PageDown);
    const int a_page_down = bar->value();
    QVERIFY(a_page_down > 0);
    // The last line comes into view.
    QTest::keyClick(form_->Text1, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(bar->value() > a_page_down);
    QVERIFY(form_->Text1->viewport()->rect().contains(form_->Text1->cursorRect()));
    QVERIFY(form_->Text1->textCursor().atEnd());
    QTest::keyClick(form_->Text1, Qt::Key_Home, Qt::ControlModifier);
    QVERIFY(bar->value() < a_page_down);
    QVERIFY(form_->Text1->viewport()->rect().contains(form_->Text1->cursorRect()));

    // The Menu key, as the platform hands it on: a context menu asked for by the keyboard, at
    // the text's cursor, to the control that has the focus.
    const QPoint at = form_->Text1->cursorRect().center();
    QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, at, QApplication::focusWidget()->mapToGlobal(at));
    QApplication::sendEvent(QApplication::focusWidget(), &menu_key);
    QVERIFY(form_->menu1->isVisible());
    QVERIFY(form_->menu1->actions().contains(form_->menucopyhtml));
    QVERIFY(form_->menu1->actions().contains(form_->menucopyhtmlbodyonly));
    form_->menu1->hide();
  }

  void hideAllAndDoubleClicks() {
    form_->showbasiccompilerreferencemanual();
    form_->menuhideall_Click();
    const int functions = row_of(QStringLiteral("Functions"));
    QVERIFY(form_->Grid1->isRowHidden(1));
    QVERIFY(!form_->Grid1->isRowHidden(functions));
    QVERIFY(form_->Grid1->isRowHidden(functions + 1));
    form_->Grid1->setCurrentCell(functions, 0);
    form_->Grid1_DblClick();
    QVERIFY(!form_->Grid1->isRowHidden(functions + 1));
    QVERIFY(!form_->Grid1->isRowHidden(functions + 2));
    QVERIFY(form_->Grid1->isRowHidden(1));  // the other topic's rows stay hidden
    form_->Grid1_DblClick();
    QVERIFY(form_->Grid1->isRowHidden(functions + 1));
    form_->Grid1->setCurrentCell(functions + 2, 0);  // the last row, a subtopic
    form_->Grid1_DblClick();
    QVERIFY(form_->Grid1->isRowHidden(functions + 1));
    form_->menushowall_Click();
    QVERIFY(!form_->Grid1->isRowHidden(1));
  }

  void theWheelMovesByThreeShownRows() {
    form_->showbasiccompilerreferencemanual();
    form_->active_pane = 2;
    form_->MouseWheel(0, -120, 0, 0);
    QCOMPARE(top_row(), 3);
    form_->Grid1->setRowHidden(4, true);
    form_->MouseWheel(0, -120, 0, 0);
    QCOMPARE(top_row(), 7);
    form_->MouseWheel(0, 120, 0, 0);
    QCOMPARE(top_row(), 3);
    form_->MouseWheel(0, 120, 0, 0);  // fewer than three rows above
    QCOMPARE(top_row(), 0);
    form_->active_pane = 1;  // the text pane scrolls itself
    form_->MouseWheel(0, -120, 0, 0);
    QCOMPARE(top_row(), 0);
  }

  void fontSizeStaysWithinItsBounds() {
    form_->showbasiccompilerreferencemanual();
    SettingsStore& store = settings_.store();
    store.save_setting_num("Help Font Size", 13);
    form_->change_font_size(1);
    QCOMPARE(store.get_setting_num("Help Font Size", 0), 13);
    store.save_setting_num("Help Font Size", 6);
    form_->change_font_size(-1);
    QCOMPARE(store.get_setting_num("Help Font Size", 0), 6);
    form_->change_font_size(0);
    QCOMPARE(store.get_setting_num("Help Font Size", 0), 8);
    QCOMPARE(form_->Text1->document()->defaultFont().pointSizeF(), 8 * dpi_factor_of(form_));
  }

  // A size the menu could not have stored is read within its 6..13 and left in the file as
  // written: a letter wider than the pane laid the help out for ever.
  void aStoredFontSizeBeyondTheMenusIsReadWithinIt_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("0") << 0 << 6;
    QTest::newRow("-5") << -5 << 6;
    QTest::newRow("1000") << 1000 << 13;
    QTest::newRow("2147483647") << 2147483647 << 13;
  }
  void aStoredFontSizeBeyondTheMenusIsReadWithinIt() {
    QFETCH(int, stored);
    QFETCH(int, shown);
    SettingsStore& store = settings_.store();
    store.save_setting_num("Help Font Size", stored);
    form_->showhelptopics();
    QCOMPARE(form_->Text1->document()->defaultFont().pointSizeF(), shown * dpi_factor_of(form_));
    QCOMPARE(store.get_setting("Help Font Size", QString()), QString::number(stored));
    form_->change_font_size(shown == 6 ? 1 : -1);
    QCOMPARE(store.get_setting_num("Help Font Size", 0), shown == 6 ? 7 : 12);
  }

  // The text pane's size is "Help Font Size" and the list's 8, both times the screen's scale.
  void theFontsFollowTheScreensScale() {
    settings_.store().save_setting_num("Help Font Size", 11);
    form_->showbasiccompilerreferencemanual();
    const double scale = dpi_factor_of(form_);
    qInfo() << "screen scale" << scale;
    QCOMPARE(form_->Text1->document()->defaultFont().pointSizeF(), 11 * scale);
    QCOMPARE(form_->Grid1->font().pointSizeF(), 8 * scale);
    QCOMPARE(form_->Grid1->font().family(), form_->font().family());
  }

  // A minimised viewer comes back, in front and active, for every document it is asked to show.
  void aMinimisedViewerComesForward() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    for (void (HelpViewer::*show_document)() :
         {&HelpViewer::showhelptopics, &HelpViewer::showbasiccompilerreferencemanual}) {
      form_->showMinimized();
      QTRY_VERIFY(form_->isMinimized());
      (form_->*show_document)();
      QVERIFY(!form_->isMinimized());
      QVERIFY(form_->isVisible());
      QTRY_COMPARE(QApplication::activeWindow(), form_.data());
    }
  }

  void copiesAsTextRtfAndHtml() {
    form_->showbasiccompilerreferencemanual();
    form_->menucopy_Click();
    QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Statements\nWhat the")));

    QTextCursor cursor(form_->Text1->document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    form_->Text1->setTextCursor(cursor);
    form_->menucopyrtf_Click();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), QStringLiteral("Asc - code: of a char"));
    const QByteArray rtf = data->data(QStringLiteral("text/rtf"));
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY(rtf.contains("\\red100\\green0\\blue200;"));
    QVERIFY(QRegularExpression(QStringLiteral("\\\\ul[^ ]* Asc}")).match(QString::fromLatin1(rtf)).hasMatch());

    form_->exporthtml(false);
    const QString html = QApplication::clipboard()->text();
    QVERIFY(html.startsWith(QStringLiteral("<html>\r\n")));
    QVERIFY(html.contains(QStringLiteral("<title>Corvanta BASIC Compiler Reference Manual</title>")));
  }

  // The last line's style arrives while the long text above it is still being laid out in steps.
  void everyLineIsLaidOutAndShown() {
    QTemporaryDir long_folder;
    QByteArray text = "<topic>Long\r\n";
    for (int n = 0; n < 200; ++n) text += "Plain line " + QByteArray::number(n) + " about nothing in particular.\r\n";
    write(long_folder.filePath("externalmodulesmanual.txt"), text + "<style1>code\r\nthe last line");
    HelpViewer viewer(settings_.store(), long_folder.path());
    viewer.resize(700, 500);
    viewer.show();
    viewer.showexternalmodulesmanual();
    QApplication::processEvents();
    for (QTextBlock block = viewer.Text1->document()->begin(); block.isValid(); block = block.next())
      QVERIFY2(block.layout()->lineCount() > 0, qPrintable(block.text()));
  }

  void theSplitterKeepsItsPositionInBounds() {
    settings_.store().save_setting_num("Help Line Position", 9000);
    form_->resize(600, 400);
    form_->resize(640, 400);
    QCOMPARE(settings_.store().get_setting_num("Help Line Position", 0), 8000);
  }

  // The bar follows the pointer while it is dragged, within the same bounds; the bar also gets
  // events that are not mouse events (fonts, painting) while it is shown.
  void draggingTheBarMovesTheLine() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    const auto drag = [this](double dx) {
      const auto send = [this](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, form_->Label1->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(form_->Label1, &event);
      };
      send(QEvent::MouseButtonPress, {1, 10}, Qt::LeftButton);
      send(QEvent::MouseMove, {1 + dx, 10}, Qt::LeftButton);
      send(QEvent::MouseButtonRelease, {1 + dx, 10}, Qt::NoButton);
    };
    const int list_width = form_->Grid1->width();
    drag(70);
    QVERIFY2(qAbs(form_->Grid1->width() - (list_width + 70)) <= 4, qPrintable(QString::number(form_->Grid1->width())));
    drag(10000);
    QCOMPARE(settings_.store().get_setting_num("Help Line Position", 0), 8000);
    drag(-10000);
    QCOMPARE(settings_.store().get_setting_num("Help Line Position", 0), 2000);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::HelpViewerTest)
#include "help_viewer_test.moc"
