// Show Frames as painted: with "Color Theme Border" 0 the main window's seven register frames
// show no border line, with 1 a line on every side, in a light and a dark theme.
#include <QGroupBox>
#include <QTest>

#include "foundation/windows/application_style.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/theme_colors.h"
#include "mainwindow/main_window.h"
#include "services/color_theme.h"

namespace corvanta {

namespace {

// How many pixels of a frame's edge, across its left, right and bottom sides halfway along
// them, are not the frame's own colour: its border line as painted.
QList<int> edge_pixels(QGroupBox* frame) {
  const QImage image = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb own = frame->palette().color(QPalette::Window).rgb();
  const QRect inside = frame->contentsRect();
  const auto differing = [&](QPoint from, QPoint step, int count) {
    int found = 0;
    for (QPoint at = from; count-- > 0; at += step) found += image.pixel(at) != own;
    return found;
  };
  const int middle_y = (inside.top() + inside.bottom()) / 2;
  return {differing({0, middle_y}, {1, 0}, inside.left()),
          differing({frame->width() - 1, middle_y}, {-1, 0}, frame->width() - 1 - inside.right()),
          differing({inside.center().x(), frame->height() - 1}, {0, -1}, frame->height() - 1 - inside.bottom())};
}

}  // namespace

class ThemeBorderTest : public QObject {
  Q_OBJECT
  TestSettings settings_;

 private slots:
  void initTestCase() {
    settings_.reset();
    use_application_style();
  }

  void showFramesSwitchesTheRegisterFramesLine_data() {
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("border");
    for (const char* theme : {"Original Lite", "Mono Dark"}) {
      QTest::addRow("%s, no border", theme) << QString::fromLatin1(theme) << 0;
      QTest::addRow("%s, a border", theme) << QString::fromLatin1(theme) << 1;
    }
  }
  void showFramesSwitchesTheRegisterFramesLine() {
    QFETCH(QString, theme);
    QFETCH(int, border);
    settings_.store().save_setting(QStringLiteral("Color Theme"), theme);
    settings_.store().save_setting_num(QStringLiteral("Color Theme Border"), border);
    load_color_theme(settings_.store());
    MainWindow main_window;
    main_window.show();
    QList<QGroupBox*> frames;
    for (QGroupBox* frame : main_window.panel().findChildren<QGroupBox*>())
      if (!frame->title().isEmpty()) frames << frame;
    QCOMPARE(frames.size(), 7);
    for (QGroupBox* frame : frames) {
      const QList<int> sides = edge_pixels(frame);
      for (int line : sides) {
        const bool as_set = border == 0 ? line == 0 : line > 0;
        QVERIFY2(as_set, qPrintable(QStringLiteral("%1: %2, %3, %4 pixels of line on the left, right and bottom")
                                        .arg(frame->title())
                                        .arg(sides[0])
                                        .arg(sides[1])
                                        .arg(sides[2])));
      }
    }
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ThemeBorderTest)
#include "theme_border_test.moc"
