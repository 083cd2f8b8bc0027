// The file dialogs open wide enough to show every column of the detail view whole, and a link
// loop typed as a name to open is chosen for the reader to refuse.
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "foundation/windows/file_dialogs.h"
#include "modal_driver.h"

namespace corvanta {

class FileDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Every column of the detail view (name, size, type, date) fits in the view, uncut.
  void theDetailViewShowsEveryColumnWhole() {
    int columns_width = 0, view_width = 0, name_width = 0;
    when_modal_shows([&](QWidget* dialog) {
      auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
      if (view) {
        columns_width = view->header()->length();
        view_width = view->viewport()->width();
        name_width = view->header()->sectionSize(0);
      }
      static_cast<QDialog*>(dialog)->reject();
    });
    QCOMPARE(ask_open_file(nullptr, QStringLiteral("Open"), QDir::tempPath()), QString());
    QVERIFY(view_width > 0);
    QVERIFY2(columns_width <= view_width, qPrintable(QStringLiteral("%1 > %2").arg(columns_width).arg(view_width)));
    QVERIFY(name_width >=
            QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("a_long_program_name.asm")));
  }

  // A link loop typed as the name and Return left the Open dialog open, with no word of why
  // where its own message did not show. The name is chosen, so that the command's reader says
  // what it is; a missing name still gets the dialog's own message.
  void aLinkLoopTypedAsTheNameIsChosen() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString loop = folder.filePath(QStringLiteral("loop.asm"));
    QVERIFY(QFile::link(loop, loop));
    QStringList messages;
    QPointer<QTimer> answer;
    const auto open_typing = [&](const QString& name) {
      when_modal_shows([&, name](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        QTest::keyClicks(edit, name);
        // A dialog still open after Return is answered and cancelled.
        answer = when_modal_shows([&messages, dialog](QWidget* shown) {
          if (auto* box = qobject_cast<QMessageBox*>(shown)) {
            messages << box->text();
            box->accept();
          }
          static_cast<QDialog*>(dialog)->reject();
        });
        QTest::keyClick(edit, Qt::Key_Return);
      });
      const QString chosen = ask_open_file(nullptr, QStringLiteral("Open"), folder.path());
      delete answer;
      return chosen;
    };
    QCOMPARE(open_typing(QStringLiteral("loop.asm")), loop);
    QCOMPARE(messages, QStringList());
    QCOMPARE(open_typing(QStringLiteral("missing.asm")), QString());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.front().contains(QStringLiteral("File not found")), qPrintable(messages.front()));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::FileDialogsTest)
#include "file_dialogs_test.moc"
