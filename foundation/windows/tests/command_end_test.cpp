// A key pressed while a command works is dropped when that command ends. A command run by
// another lets in nothing at its end, not even a call posted meanwhile: the outer command goes
// on with its window, and its own end lets all in. A dialog the command opens has commands of its
// own, which end as they return.
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/windows/command_end.h"
#include "foundation/windows/show_modal.h"
#include "foundation/windows/tests/window_system_events.h"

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

// Everything queued so far has come in.
void let_in_what_waits() {
  bool done = false;
  QMetaObject::invokeMethod(
      qApp, [&done] { done = true; }, Qt::QueuedConnection);
  QVERIFY(QTest::qWaitFor([&done] { return done; }));
}

}  // namespace

class CommandEndTest : public QObject {
  Q_OBJECT

 private slots:
  void aKeyPressedDuringACommandIsDroppedAndOneAfterIsTaken() {
    Entry entry;
    QVERIFY(QTest::qWaitForWindowActive(&entry.window));
    as_command([&entry] { queue_key(entry.line, Qt::Key_A); })();
    let_in_what_waits();
    QCOMPARE(entry.line->text(), QString());

    queue_key(entry.line, Qt::Key_B);
    let_in_what_waits();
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
    let_in_what_waits();
    QCOMPARE(entry.line->text(), QString());
  }

  void aCommandInADialogACommandOpenedDropsItsOwnKeys() {
    Entry entry;
    QVERIFY(QTest::qWaitForWindowActive(&entry.window));
    QString typed_in_dialog = QStringLiteral("unset");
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
        let_in_what_waits();
        typed_in_dialog = line->text();
        dialog.accept();
      });
      up.start(10);
      show_modal(dialog);
    })();
    QCOMPARE(typed_in_dialog, QString());
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::CommandEndTest)

#include "command_end_test.moc"
