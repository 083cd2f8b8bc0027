// The font dialog opens on the upright face of the chosen family.
#include <QFontDatabase>
#include <QFontDialog>
#include <QTest>

#include "foundation/windows/installed_fonts.h"

namespace corvanta {

// A font dialog opened on a setting's family shows that family upright and at normal weight,
// as the windows draw it, whatever style the family happens to list first.
class FontDialogStartTest : public QObject {
  Q_OBJECT
 private slots:
  void dialog_opens_on_the_upright_face_data() {
    QTest::addColumn<QString>("family");
    QStringList families{installed_family(QStringLiteral("Tahoma"), FontRole::desktop),
                         installed_family(QStringLiteral("Lucida Console"), FontRole::monospace),
                         QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")};
    families.removeDuplicates();
    for (const QString& family : families) {
      if (QFontDatabase::hasFamily(family)) QTest::newRow(qPrintable(family)) << family;
    }
  }
  void dialog_opens_on_the_upright_face() {
    QFETCH(QString, family);
    QFontDialog dialog(font_dialog_start(family, 8));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    const QFont shown = dialog.currentFont();
    QCOMPARE(shown.family(), family);
    QCOMPARE(shown.style(), QFont::StyleNormal);
    QCOMPARE(shown.weight(), QFont::Normal);
    QCOMPARE(shown.pointSize(), 8);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::FontDialogStartTest)
#include "font_dialog_start_test.moc"
