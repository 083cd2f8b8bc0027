#include "application_style.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include "focus_frame.h"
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

// Every control that takes the keyboard focus, but a text box that is part of a drop-down
// list or a spin box: the frame goes round the whole control.
bool shows_focus_frame(const QWidget* widget) {
  if (!widget) return false;
  if (qobject_cast<const QLineEdit*>(widget)) {
    const QWidget* owner = widget->parentWidget();
    return !qobject_cast<const QComboBox*>(owner) && !qobject_cast<const QAbstractSpinBox*>(owner);
  }
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget);
}

// The option without the focus: the focus frame marks these controls, not Fusion's tint and
// outline.
template <typename Option>
Option unfocused(const QStyleOption* option) {
  Option copy = *qstyleoption_cast<const Option*>(option);
  copy.state &= ~QStyle::State_HasFocus;
  return copy;
}

class ApplicationStyle : public QProxyStyle {
 public:
  ApplicationStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    if (shows_focus_frame(widget)) show_focus_frame(widget);
  }
  using QProxyStyle::polish;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const bool framed = element == CE_CheckBox || element == CE_RadioButton || element == CE_PushButton;
    if (!framed || !qstyleoption_cast<const QStyleOptionButton*>(option) || !shows_focus_frame(widget)) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    const QStyleOptionButton button = unfocused<QStyleOptionButton>(option);
    QProxyStyle::drawControl(element, &button, painter, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    if (!shows_focus_frame(widget)) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    if (control == CC_ComboBox && qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
      const QStyleOptionComboBox combo = unfocused<QStyleOptionComboBox>(option);
      QProxyStyle::drawComplexControl(control, &combo, painter, widget);
    } else if (control == CC_SpinBox && qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
      const QStyleOptionSpinBox spin = unfocused<QStyleOptionSpinBox>(option);
      QProxyStyle::drawComplexControl(control, &spin, painter, widget);
    } else if (control == CC_ToolButton && qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
      const QStyleOptionToolButton tool = unfocused<QStyleOptionToolButton>(option);
      QProxyStyle::drawComplexControl(control, &tool, painter, widget);
    } else {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // A flat group box is its title alone: Fusion would draw its whole frame all the same.
    if (element == PE_FrameGroupBox) {
      const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
      if (frame && frame->features.testFlag(QStyleOptionFrame::Flat)) return;
    }
    if ((element == PE_PanelLineEdit || element == PE_FrameLineEdit) && shows_focus_frame(widget) &&
        qstyleoption_cast<const QStyleOptionFrame*>(option)) {
      const QStyleOptionFrame frame = unfocused<QStyleOptionFrame>(option);
      QProxyStyle::drawPrimitive(element, &frame, painter, widget);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox) return;
    // An indicator that shows the keyboard focus itself keeps the style's highlighted outline.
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

void use_application_style() { QApplication::setStyle(new ApplicationStyle); }

}  // namespace corvanta
