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
#include <algorithm>
#include <vector>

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

// The colours down the middle of a rectangle of a picture: the shades of a face's gradient
// behind a caption.
std::vector<uint32_t> shades_down(const QImage& image, const QRect& rect) {
  std::vector<uint32_t> shades;
  const QRect inside = rect & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    const uint32_t shade = image.pixel(inside.center().x(), y) & 0xFFFFFF;
    if (std::find(shades.begin(), shades.end(), shade) == shades.end()) shades.push_back(shade);
  }
  return shades;
}

// A picture of what `paint` draws for a control of that size, on its window colour.
template <typename Paint>
QImage painted_face(const QStyleOption& option, Paint paint) {
  QImage image(option.rect.size(), QImage::Format_RGB32);
  image.fill(option.palette.color(QPalette::Window));
  QPainter painter(&image);
  painter.translate(-option.rect.topLeft());
  paint(&painter);
  return image;
}

// A caption's colour made readable on every shade of the face the style paints behind it (in
// `caption`), which is not the palette's button colour: Fusion paints a button or a drop-down
// list in a gradient lighter than it, the more so the darker it is. Where no colour reads on
// every shade of so wide a gradient (a mid blue, say), the face is taken step by step away from
// the caption until one does.
template <typename Paint>
void caption_readable_on_face(QStyleOption& option, const QRect& caption, Paint paint) {
  constexpr int most_steps = 12;
  for (int step = 0;; ++step) {
    const std::vector<uint32_t> shades =
        shades_down(painted_face(option, paint), caption.translated(-option.rect.topLeft()));
    const uint32_t text = readable_on_all(option.palette.color(QPalette::ButtonText).rgb() & 0xFFFFFF, shades);
    option.palette.setColor(QPalette::ButtonText, QColor::fromRgb(text));
    const bool reads = std::all_of(shades.begin(), shades.end(),
                                   [&](uint32_t shade) { return contrast_ratio(text, shade) >= readable_contrast; });
    if (reads || step == most_steps) return;
    const QColor face = option.palette.color(QPalette::Button);
    const bool light_text = contrast_ratio(text, 0x000000) > contrast_ratio(text, 0xFFFFFF);
    option.palette.setColor(QPalette::Button, light_text ? face.darker(115) : face.lighter(115));
  }
}

class ApplicationStyle : public QProxyStyle {
 public:
  ApplicationStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    if (shows_focus_frame(widget)) show_focus_frame(widget);
  }
  using QProxyStyle::polish;

  // A drop-down list as it is drawn, in two passes, its face and then its caption: without the
  // style's focus marks where the focus frame shows the focus, and a list that shows its caption
  // on its face (not in a text box) with the two readable together. Both passes start from the
  // list's own colours and the caption it shows, its placeholder's where it shows that, so that
  // they agree.
  QStyleOptionComboBox readable_combo(const QStyleOption* option, const QWidget* widget) const {
    QStyleOptionComboBox combo = shows_focus_frame(widget) ? unfocused<QStyleOptionComboBox>(option)
                                                           : *qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (combo.editable) return combo;
    const auto* list = qobject_cast<const QComboBox*>(widget);
    if (list && list->currentIndex() < 0 && !list->placeholderText().isEmpty())
      combo.palette.setBrush(QPalette::ButtonText, combo.palette.placeholderText());
    caption_readable_on_face(combo, subControlRect(CC_ComboBox, &combo, SC_ComboBoxEditField, widget),
                             [&](QPainter* on) { QProxyStyle::drawComplexControl(CC_ComboBox, &combo, on, widget); });
    return combo;
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_PushButton && qstyleoption_cast<const QStyleOptionButton*>(option)) {
      QStyleOptionButton button = *qstyleoption_cast<const QStyleOptionButton*>(option);
      if (shows_focus_frame(widget)) button = unfocused<QStyleOptionButton>(option);
      caption_readable_on_face(button, subElementRect(SE_PushButtonContents, &button, widget),
                               [&](QPainter* on) { proxy()->drawControl(CE_PushButtonBevel, &button, on, widget); });
      QProxyStyle::drawControl(element, &button, painter, widget);
      return;
    }
    if (element == CE_ComboBoxLabel && qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
      const QStyleOptionComboBox combo = readable_combo(option, widget);
      QProxyStyle::drawControl(element, &combo, painter, widget);
      return;
    }
    const bool framed = element == CE_CheckBox || element == CE_RadioButton;
    if (!framed || !qstyleoption_cast<const QStyleOptionButton*>(option) || !shows_focus_frame(widget)) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    const QStyleOptionButton button = unfocused<QStyleOptionButton>(option);
    QProxyStyle::drawControl(element, &button, painter, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    if (control == CC_ComboBox && qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
      const QStyleOptionComboBox combo = readable_combo(option, widget);
      QProxyStyle::drawComplexControl(control, &combo, painter, widget);
    } else if (!shows_focus_frame(widget)) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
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
