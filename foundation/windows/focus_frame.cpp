#include "focus_frame.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "application_style.h"

#include "foundation/text_contrast.h"

namespace corvanta {

namespace {

// The style draws a face, a bevel, a shadow or a header's gradient in shades off its palette
// colour, lighter and paler or a little darker: the frame stands out from those too.
constexpr double paler_shade = 0.3;   // of the way to white
constexpr double darker_shade = 0.1;  // of the way to black

QColor mixed(const QColor& colour, const QColor& with, double share) {
  return QColor::fromRgbF(float(colour.redF() + (with.redF() - colour.redF()) * share),
                          float(colour.greenF() + (with.greenF() - colour.greenF()) * share),
                          float(colour.blueF() + (with.blueF() - colour.blueF()) * share));
}

// The control whose focus a widget shows: the text pane (a list, a table, a text view) it lies
// in, its viewport, header or scroll bar, when that pane has the focus; otherwise itself.
QWidget* control_of(QWidget* painted) {
  for (QWidget* at = painted->parentWidget(); at && !at->isWindow(); at = at->parentWidget())
    if (qobject_cast<QAbstractScrollArea*>(at) && at->hasFocus()) return at;
  return painted;
}

// A widget that paints its own background, by its palette or a style sheet.
bool fills_itself(const QWidget* widget) {
  return widget->autoFillBackground() || widget->styleSheet().contains(QLatin1String("background"));
}

QColor background_of(const QWidget* widget) { return widget->palette().color(widget->backgroundRole()); }

// What the control stands on: the nearest container that fills its own background, or the window.
QColor surface_of(const QWidget* control) {
  const QWidget* at = control;
  while (!at->isWindow() && at->parentWidget()) {
    at = at->parentWidget();
    if (fills_itself(at)) break;
  }
  return background_of(at);
}

// The colour the control fills itself with; the surface where it leaves it showing.
QColor face_of(const QWidget* control, const QColor& surface) {
  const QPalette& palette = control->palette();
  if (const auto* pane = qobject_cast<const QAbstractScrollArea*>(control)) return background_of(pane->viewport());
  if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control))
    return palette.color(QPalette::Base);
  if (const auto* combo = qobject_cast<const QComboBox*>(control))
    return palette.color(combo->isEditable() ? QPalette::Base : QPalette::Button);
  if (const auto* tool = qobject_cast<const QToolButton*>(control))
    return tool->autoRaise() ? surface : palette.color(QPalette::Button);
  if (const auto* button = qobject_cast<const QPushButton*>(control))
    return button->isFlat() && !fills_itself(button) ? surface : palette.color(QPalette::Button);
  return fills_itself(control) ? background_of(control) : surface;
}

// A ring `width` pixels wide, `inset` pixels inside the rectangle's edge.
void fill_ring(QPainter& painter, const QRect& rect, int inset, int width, const QColor& colour) {
  if (width <= 0) return;
  const QRect r = rect.adjusted(inset, inset, -inset, -inset);
  painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
  painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
  painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
  painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

// The frame of a control on its faces: from the highlight, standing out from the surface around
// the control and from each face in every shade the style draws it in.
FocusFrameColours frame_colours(const QWidget* control, std::initializer_list<QColor> faces, bool darker_too = true) {
  const uint32_t highlight = control->palette().color(QPalette::Highlight).rgb() & 0xFFFFFF;
  std::vector<uint32_t> inside;
  for (const QColor& face : faces) {
    inside.push_back(mixed(face, Qt::white, paler_shade).rgb() & 0xFFFFFF);
    inside.push_back(face.rgb() & 0xFFFFFF);
    if (darker_too) inside.push_back(mixed(face, Qt::black, darker_shade).rgb() & 0xFFFFFF);
  }
  const OutlineColours rings =
      outline_between(highlight, surface_of(control).rgb() & 0xFFFFFF, inside, outline_contrast);
  return {QColor::fromRgb(rings.outer), QColor::fromRgb(rings.inner)};
}

class FocusFrames : public QObject {
 public:
  explicit FocusFrames(QObject* parent) : QObject(parent) {
    // The text box inside a drop-down list or a spin box takes the focus for it: the owner,
    // which draws the frame, is drawn again too.
    connect(qApp, &QApplication::focusChanged, this, [](QWidget* old, QWidget* now) {
      for (QWidget* widget : {old, now})
        if (widget && widget->parentWidget()) widget->parentWidget()->update();
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        widget->update();
        if (qobject_cast<QAbstractScrollArea*>(widget))
          for (QWidget* inside : widget->findChildren<QWidget*>()) inside->update();
        return false;
      case QEvent::Paint: {
        QWidget* control = control_of(widget);
        // A list that drops down from a control is a pop-up of its own, not a Tab stop.
        if (widget == painting_ || !control->hasFocus() || control->window()->windowType() == Qt::Popup) return false;
        paint_with_frame(widget, control, event);
        return true;
      }
      default: return false;
    }
  }

 private:
  // The widget paints itself first, then the frame goes over its edge. A text pane's edge takes
  // the outer ring, as wide as the pane's own frame, and the inner ring runs round the inside of
  // that frame, over whatever lies there: the text, a header, a scroll bar. A pane without a
  // frame of its own has both rings inside.
  void paint_with_frame(QWidget* widget, QWidget* control, QEvent* event) {
    const QPointer<QWidget> outer = painting_;
    painting_ = widget;
    QApplication::sendEvent(widget, event);
    painting_ = outer;
    const auto* pane = qobject_cast<QAbstractScrollArea*>(control);
    // Inside a pane, a header or a scroll bar is the face the inner ring stands on where it
    // crosses it: drawn in the button colour and lighter.
    const bool beside_text = pane && widget != control && widget != pane->viewport();
    const FocusFrameColours colours = beside_text
                                          ? frame_colours(control, {widget->palette().color(QPalette::Button)}, false)
                                          : focus_frame_colours(control);
    QPainter painter(widget);
    const int pane_edge = pane ? std::min(pane->frameWidth(), 2) : 0;
    if (pane && widget == control) {
      fill_ring(painter, widget->rect(), 0, pane_edge, colours.outer);
      return;
    }
    const QRect inside = control->rect().adjusted(pane_edge, pane_edge, -pane_edge, -pane_edge);
    const QRect ring(widget->mapFrom(control, inside.topLeft()), inside.size());
    if (pane_edge > 0) {
      fill_ring(painter, ring, 0, 2, colours.inner);
    } else {
      fill_ring(painter, ring, 0, 1, colours.outer);
      fill_ring(painter, ring, 1, 1, colours.inner);
    }
  }

  QPointer<QWidget> painting_;
};

}  // namespace

FocusFrameColours focus_frame_colours(const QWidget* control) {
  const QColor face = face_of(control, surface_of(control));
  // A list's current row, at its edge, is drawn in the highlight itself.
  if (qobject_cast<const QAbstractItemView*>(control))
    return frame_colours(control, {face, control->palette().color(QPalette::Highlight)});
  return frame_colours(control, {face});
}

void show_focus_frame(QWidget* control) {
  // One filter for every control, owned by the application: a child of the control would reach
  // its owner's event filter as a ChildAdded event while the owner is still being built.
  static QPointer<FocusFrames> frames;
  if (!frames) frames = new FocusFrames(QCoreApplication::instance());
  control->installEventFilter(frames);
  // The inner ring of a text pane is drawn on what fills the inside of its frame.
  if (qobject_cast<QAbstractScrollArea*>(control))
    for (QWidget* inside : control->findChildren<QWidget*>()) inside->installEventFilter(frames);
}

}  // namespace corvanta
