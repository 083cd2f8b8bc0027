// A modal dialog opened while an always-on-top window shows comes up on top of it, whichever way
// it opens; without such a window, and for windows that do not block, nothing changes.
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <functional>

#include "foundation/windows/modal_above.h"
#include "foundation/windows/window_manager.h"
#include "modal_driver.h"

namespace corvanta {

namespace {

using OpenDialog = std::function<void(QWidget* owner)>;

bool on_top(const QWidget* window) {
  return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
         window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace

class ModalAboveTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { keep_modal_dialogs_above(); }

  void modalDialogsComeUpAboveOnTopWindows_data() {
    QTest::addColumn<OpenDialog>("open");
    QTest::addColumn<bool>("viewer_on_top");
    QTest::addColumn<bool>("dialog_on_top");
    QTest::addColumn<bool>("owned");
    const OpenDialog exec = [](QWidget* owner) { QDialog(owner).exec(); };
    const OpenDialog window_modal = [](QWidget* owner) {
      QDialog dialog(owner);
      QEventLoop loop;
      QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
      dialog.open();
      loop.exec();
    };
    const OpenDialog question = [](QWidget* owner) { QMessageBox::question(owner, "Title", "Proceed?"); };
    const OpenDialog file = [](QWidget* owner) {
      QFileDialog::getOpenFileName(owner, "Open", QDir::tempPath(), {}, nullptr, QFileDialog::DontUseNativeDialog);
    };
    // A dialog that blocks the whole program stands above all its windows, owned by none;
    // one that blocks only its owner stays owned by it.
    QTest::newRow("exec, viewer on top") << exec << true << true << false;
    QTest::newRow("open, viewer on top") << window_modal << true << true << true;
    QTest::newRow("message box, viewer on top") << question << true << true << false;
    QTest::newRow("file dialog, viewer on top") << file << true << true << false;
    QTest::newRow("exec, no window on top") << exec << false << false << true;
    QTest::newRow("message box, no window on top") << question << false << false << true;
  }

  void modalDialogsComeUpAboveOnTopWindows() {
    QFETCH(OpenDialog, open);
    QFETCH(bool, viewer_on_top);
    QFETCH(bool, dialog_on_top);
    QFETCH(bool, owned);
    QWidget main_window;
    main_window.show();
    QWidget viewer(nullptr, Qt::Window);
    viewer.show();
    if (viewer_on_top) set_topmost(&viewer);
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));

    bool seen = false;
    bool was_on_top = false;
    bool was_owned = false;
    when_modal_shows([&](QWidget* dialog) {
      seen = true;
      was_on_top = on_top(dialog);
      was_owned = dialog->windowHandle()->transientParent() == main_window.windowHandle();
      // Still a dialog of its owner, where Qt centres it, and the window the user types into.
      QCOMPARE(dialog->parentWidget(), &main_window);
      QCOMPARE(QApplication::activeModalWidget(), dialog);
      QVERIFY(dialog->isVisible());
      dialog->close();
    });
    open(&main_window);
    QVERIFY(seen);
    QCOMPARE(was_on_top, dialog_on_top);
    QCOMPARE(was_owned, owned);
  }

  void aModelessWindowKeepsItsPlaceInTheStack() {
    QWidget viewer(nullptr, Qt::Window);
    viewer.show();
    set_topmost(&viewer);
    QDialog modeless;
    modeless.show();
    QVERIFY(!modeless.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ModalAboveTest)
#include "modal_above_test.moc"
