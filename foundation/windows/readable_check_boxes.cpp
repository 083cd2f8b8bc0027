#include "readable_check_boxes.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include "foundation/text_contrast.h"

namespace corvanta {

namespace {

// Fusion's own outline, drawn from the window colour, moved just far enough towards black or
// white to stand out from the indicator's fill.
QColor check_box_border(const QPalette& palette) {
  const uint32_t outline = palette.window().color().darker(140).rgb() & 0xFFFFFF;
  const uint32_t fill = palette.base().color().rgb() & 0xFFFFFF;
  return QColor::fromRgb(readable_on(outline, fill, outline_contrast));
}

class ReadableCheckBoxStyle : public QProxyStyle {
 public:
  ReadableCheckBoxStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox) return;
    // The keyboard focus keeps the style's highlighted outline.
    if (option->state.testFlag(State_HasFocus) && option->state.testFlag(State_KeyboardFocusChange)) return;
    // Over the style's own one-pixel border: the same rectangle on the same half-pixel grid.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(0.5, 0.5);
    painter->setPen(check_box_border(option->palette));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
};

}  // namespace

void use_readable_check_boxes() { QApplication::setStyle(new ReadableCheckBoxStyle); }

}  // namespace corvanta
