// The focus frame covers no text: in every window and dialog, every label used as a button,
// every button, box and drop-down list that takes the focus draws its text in the same pixels
// with the focus as without it, and no such label is too narrow for its caption, at the standard
// size and with every window scaled to 145 %. (A text box keeps its text inside its own frame,
// and its caret moves with the text.)
#include <QPointer>
#include <QTest>

#include "foundation/windows/application_style.h"
#include "foundation/windows/tests/test_settings.h"
#include "foundation/windows/theme_colors.h"

#include "caption_pictures.h"
#include "every_window_open.h"

namespace corvanta {

namespace {

// Where a control draws its text: the pixels that change when the text is taken away.
QImage text_pixels(QWidget* control) {
  const CaptionPictures pictures = caption_pictures(control);
  QImage mask(pictures.with.size(), QImage::Format_Mono);
  mask.fill(0);
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x)
      if (pictures.with.pixel(x, y) != pictures.without.pixel(x, y)) mask.setPixel(x, y, 1);
  return mask;
}

}  // namespace

class FramedTextTest : public QObject {
  Q_OBJECT
  TestSettings settings_;

 private slots:
  void initTestCase() {
    use_application_style();
    use_readable_application_palette();
  }

  void textStaysClearOfTheFrame_data() {
    QTest::addColumn<int>("percent");
    QTest::addRow("100 %%") << 100;
    QTest::addRow("145 %%") << 145;
  }
  void textStaysClearOfTheFrame() {
    QFETCH(int, percent);
    settings_.reset();
    for (const char* scale : {"Scale 1", "Scale 2", "Scale 3"})
      settings_.store().save_setting_num(QString::fromLatin1(scale), percent);
    EveryWindowOpen every(settings_.store());
    every.paint_theme("Peachy");
    QStringList covered;
    int framed = 0;
    for (const QPointer<QWidget>& window : EveryWindowOpen::shown_windows()) {
      // A notice that never takes the focus has no Tab stops.
      if (!window || window->testAttribute(Qt::WA_ShowWithoutActivating) ||
          window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        continue;
      window->activateWindow();
      // A window may be closed and deleted while the others are walked: it is passed over.
      (void)QTest::qWaitFor([&] { return !window || window->isActiveWindow(); });
      if (!window) continue;
      QVERIFY2(window->isActiveWindow(), qPrintable(window->objectName()));
      window->setAttribute(Qt::WA_KeyboardFocusChange);  // as a Tab leaves it
      for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus) ||
            qobject_cast<QLineEdit*>(control) || !has_caption(control))
          continue;
        control->clearFocus();
        const QImage plain = text_pixels(control);
        control->setFocus(Qt::TabFocusReason);
        if (!control->hasFocus()) continue;
        const QImage focused = text_pixels(control);
        control->clearFocus();
        ++framed;
        // Clipped at its margin, a caption loses its last letters.
        if (auto* label = qobject_cast<QLabel*>(control);
            label && !label->wordWrap() && label->sizeHint().width() > label->width())
          covered << QStringLiteral("%1/%2 \"%3\": %4 of %5 pixels wide")
                         .arg(window->objectName(), label->objectName(), label->text())
                         .arg(label->width())
                         .arg(label->sizeHint().width());
        if (focused == plain) continue;
        int hidden = 0;
        for (int y = 0; y < plain.height(); ++y)
          for (int x = 0; x < plain.width(); ++x) hidden += plain.pixel(x, y) != focused.pixel(x, y);
        covered << QStringLiteral("%1/%2 %3: %4 text pixels")
                       .arg(window->objectName(), control->objectName(),
                            QString::fromLatin1(control->metaObject()->className()))
                       .arg(hidden);
      }
    }
    for (const QString& text : covered) qWarning().noquote() << text;
    QVERIFY(framed > 100);
    QVERIFY2(covered.isEmpty(),
             qPrintable(
                 QStringLiteral("%1 of %2 controls have text under the focus frame").arg(covered.size()).arg(framed)));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::FramedTextTest)
#include "framed_text_test.moc"
