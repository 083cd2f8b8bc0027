// The file dialogs open wide enough to show every column of the detail view whole.
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QtTest>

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
};

}  // namespace corvanta

QTEST_MAIN(corvanta::FileDialogsTest)
#include "file_dialogs_test.moc"
