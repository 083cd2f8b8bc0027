// With the program's application object. A key pressed while a command works is dropped when
// that command ends. A command that another runs from its own code lets in nothing at its end,
// not even a call posted meanwhile: the outer command goes on with its window, and its own end
// lets all in. A command run from an event that a working command lets in, or from a dialog the
// command opens, is one of its own and drops its keys as it ends.
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/windows/command_end.h"
#include "foundation/windows/show_modal.h"
#include "foundation/windows/tests/window_system_events.h"
#include "foundation/windows/work_under_way.h"

namespace corvanta {
namespace {

// A shown, active window whose focus is a line edit, for the keys.
struct Entry {
  QWidget window;
  QLineEdit* line = new QLineEdit(&window);

  Entry() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(line);
    window.show();
    window.activateWindow();
    line->setFocus();
  }
};

}  // namespace

class CommandEndTest : public QObject {
  Q_OBJECT

 private slots:
  void aKeyPressedDuringACommandIsDroppedAndOneAfterIsTaken() {
    Entry entry;
    QVERIFY(QTest::qWaitForWindowActive(&entry.window));
    as_command([&entry] { queue_key(entry.line, Qt::Key_A); })();
    QVERIFY(let_in_what_waits());
    QCOMPARE(entry.line->text(), QString());

    queue_key(entry.line, Qt::Key_B);
    QVERIFY(let_in_what_waits());
    QCOMPARE(entry.line->text(), QStringLiteral("b"));
  }

  void aCommandRunByAnotherLetsInNothingAtItsEnd() {
    Entry entry;
    QVERIFY(QTest::qWaitForWindowActive(&entry.window));
    bool posted_call_ran = false;
    bool posted_call_ran_after_inner = true;
    as_command([&] {
      as_command([&] {
        queue_key(entry.line, Qt::Key_A);
        QMetaObject::invokeMethod(
            qApp, [&posted_call_ran] { posted_call_ran = true; }, Qt::QueuedConnection);
      })();
      posted_call_ran_after_inner = posted_call_ran;
    })();
    QVERIFY(!posted_call_ran_after_inner);
    QVERIFY(posted_call_ran);
    QVERIFY(let_in_what_waits());
    QCOMPARE(entry.line->text(), QString());
  }

  void aCommandRunFromAnEventAWorkingCommandLetsInDropsItsOwnKeys() {
    Entry entry;
    QVERIFY(QTest::qWaitForWindowActive(&entry.window));
    QString typed_while_outer_works = QStringLiteral("unset");
    as_command([&] {
      bool inner_done = false;
      QMetaObject::invokeMethod(
          qApp,
          [&] {
            as_command([&] { queue_key(entry.line, Qt::Key_A); })();
            inner_done = true;
          },
          Qt::QueuedConnection);
      // The outer command lets events run as it works, as an assembly does.
      for (int round = 0; round < 100 && !inner_done; ++round) QCoreApplication::processEvents();
      for (int round = 0; round < 10; ++round) QCoreApplication::processEvents();
      typed_while_outer_works = entry.line->text();
    })();
    QCOMPARE(typed_while_outer_works, QString());
  }

  void aCommandInADialogACommandOpenedDropsItsOwnKeys() {
    Entry entry;
    QVERIFY(QTest::qWaitForWindowActive(&entry.window));
    QString typed_in_dialog = QStringLiteral("unset");
    bool let_in = false;
    as_command([&] {
      QDialog dialog(&entry.window);
      auto* line = new QLineEdit(&dialog);
      (new QVBoxLayout(&dialog))->addWidget(line);
      // Once the dialog is up and has the keys.
      QTimer up;
      QObject::connect(&up, &QTimer::timeout, &dialog, [&] {
        if (!dialog.isActiveWindow()) return;
        up.stop();
        line->setFocus();
        as_command([&] { queue_key(line, Qt::Key_A); })();
        let_in = let_in_what_waits();
        typed_in_dialog = line->text();
        dialog.accept();
      });
      up.start(10);
      show_modal(dialog);
    })();
    QVERIFY(let_in);
    QCOMPARE(typed_in_dialog, QString());
  }
};

}  // namespace corvanta

int main(int argc, char* argv[]) {
  corvanta::CountingApplication application(argc, argv);
  corvanta::CommandEndTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "command_end_test.moc"
