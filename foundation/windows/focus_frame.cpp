#include "focus_frame.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "application_style.h"

#include "foundation/text_contrast.h"

namespace corvanta {

namespace {

// A colour that takes less of the pixels along the frame than this, in no run as long as the
// other, is a glyph's edge or a caret crossing it, not a face.
constexpr int face_share = 40;  // one pixel in this many
constexpr int face_run = 8;     // pixels in a row
constexpr size_t most_faces = 8;

// A label's text keeps a pixel more than the frame's width clear at the ends of its line, where
// a glyph's stem stands right at the edge of its cell.
constexpr int text_clearance = focus_frame_width + 1;

struct FocusFrameColours {
  QColor outer, inner;
};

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

uint32_t rgb_of(const QColor& colour) { return colour.rgb() & 0xFFFFFF; }

// What a widget stands on: the nearest container that fills its own background, or the window.
QColor surface_of(const QWidget* widget) {
  const QWidget* at = widget;
  while (!at->isWindow() && at->parentWidget()) {
    at = at->parentWidget();
    if (fills_itself(at)) break;
  }
  return background_of(at);
}

// The width of a text pane's own frame that the outer ring covers; 0 for any other control.
int pane_edge(const QWidget* control) {
  const auto* pane = qobject_cast<const QAbstractScrollArea*>(control);
  return pane ? std::min(pane->frameWidth(), 2) : 0;
}

// The rectangle, in the painted widget's own coordinates, whose edge the frame's rings cover:
// the control's, or for a text pane the inside of its own frame.
QRect ring_of(const QWidget* widget, const QWidget* control) {
  const int edge = pane_edge(control);
  const QRect inside = control->rect().adjusted(edge, edge, -edge, -edge);
  return QRect(widget->mapFrom(control, inside.topLeft()), inside.size());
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

// The colours that take a fair share of the pixels along a rectangle's edge in an image, or a
// run of them as long as a narrow control's end, the most first: the faces a frame meets there
// as they were painted, whatever a palette says (an editor's paper, rows painted by hand, a
// scroll bar's groove and handle as the style draws them, a menu bar's bottom line above a
// control). Only the pixels within `painted` count.
std::vector<uint32_t> colours_along(const QImage& image, const QRect& edge, QRect painted) {
  if (edge.width() < 2 || edge.height() < 2) return {};
  const double ratio = image.devicePixelRatio();
  painted &= QRect(QPoint(0, 0), image.deviceIndependentSize().toSize());
  // Round the edge in one direction, so that a run goes on round a corner.
  std::vector<std::optional<uint32_t>> round;
  const auto take = [&](int x, int y) {
    round.push_back(painted.contains(x, y) ? std::optional(image.pixel(int(x * ratio), int(y * ratio)) & 0xFFFFFF)
                                           : std::nullopt);
  };
  for (int x = edge.left(); x < edge.right(); ++x) take(x, edge.top());
  for (int y = edge.top(); y < edge.bottom(); ++y) take(edge.right(), y);
  for (int x = edge.right(); x > edge.left(); --x) take(x, edge.bottom());
  for (int y = edge.bottom(); y > edge.top(); --y) take(edge.left(), y);
  QHash<uint32_t, int> counts, longest_runs;
  int pixels = 0, run = 0;
  for (size_t i = 0; i < round.size(); ++i) {
    if (!round[i]) continue;
    ++pixels;
    ++counts[*round[i]];
    run = i > 0 && round[i - 1] == round[i] ? run + 1 : 1;
    longest_runs[*round[i]] = std::max(longest_runs.value(*round[i]), run);
  }
  std::vector<std::pair<int, uint32_t>> shares;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() * face_share >= pixels || longest_runs.value(it.key()) >= face_run)
      shares.emplace_back(it.value(), it.key());
  std::sort(shares.begin(), shares.end(), std::greater<>());
  std::vector<uint32_t> colours;
  for (const auto& [share, rgb] : shares)
    if (colours.size() < most_faces) colours.push_back(rgb);
  return colours;
}

// The frame between the colours around the control and the faces inside it, from the highlight.
FocusFrameColours frame_colours(const QWidget* control, const std::vector<uint32_t>& around,
                                const std::vector<uint32_t>& faces) {
  const uint32_t highlight = control->palette().color(QPalette::Highlight).rgb() & 0xFFFFFF;
  const OutlineColours rings = outline_between(highlight, around, faces, outline_contrast);
  return {QColor::fromRgb(rings.outer), QColor::fromRgb(rings.inner)};
}

bool lays_out(const QLayout* layout, const QWidget* widget) {
  for (int i = 0; layout && i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == widget || lays_out(item->layout(), widget)) return true;
  }
  return false;
}

// A label's text keeps clear of the frame, a pixel inside it. One placed by hand where its text
// does not fit (a design width taken for a narrower font) grows about its alignment, as far as
// its parent allows: clipped at its margin, its text would lose its last letters.
void keep_text_clear(QLabel* label) {
  const QMargins own = label->contentsMargins();
  label->setContentsMargins(std::max(own.left(), text_clearance), std::max(own.top(), focus_frame_width),
                            std::max(own.right(), text_clearance), std::max(own.bottom(), focus_frame_width));
  const QWidget* parent = label->parentWidget();
  if (!parent || label->wordWrap() || lays_out(parent->layout(), label)) return;
  const int missing = label->sizeHint().width() - label->width();
  if (missing <= 0) return;
  const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
  QRect wider = label->geometry();
  if (align & Qt::AlignHCenter) wider.adjust(-missing / 2, 0, missing - missing / 2, 0);
  else if (align & Qt::AlignRight) wider.adjust(-missing, 0, 0, 0);
  else wider.adjust(0, 0, missing, 0);
  // Kept inside the parent where it is wide enough to hold it.
  if (wider.right() >= parent->width()) wider.moveRight(parent->width() - 1);
  if (wider.left() < 0) wider.moveLeft(0);
  label->setGeometry(wider);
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
        read_faces(control_of(widget));
        repaint_frame(widget);
        return false;
      case QEvent::FocusOut:
        read_.clear();
        repaint_frame(widget);
        return false;
      // What changes how a widget is painted changes the faces the frame stands on.
      case QEvent::PaletteChange:
      case QEvent::StyleChange:
      case QEvent::EnabledChange:
      case QEvent::FontChange:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        if (!reading_ && control_of(widget)->hasFocus()) read_faces(control_of(widget));
        return false;
      // Its owner is built by now: a change of the label's contents reaches the owner's filters.
      case QEvent::Polish:
        if (auto* label = qobject_cast<QLabel*>(widget); label) keep_text_clear(label);
        return false;
      case QEvent::Paint: {
        if (reading_) return false;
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
  static void repaint_frame(QWidget* control) {
    control->update();
    if (qobject_cast<QAbstractScrollArea*>(control))
      for (QWidget* inside : control->findChildren<QWidget*>()) inside->update();
  }

  // The widget paints itself first, then the frame goes over its edge. A text pane's edge takes
  // the outer ring, as wide as the pane's own frame, and the inner ring runs round the inside of
  // that frame, over whatever lies there: the text, a header, a scroll bar. A pane without a
  // frame of its own has both rings inside.
  void paint_with_frame(QWidget* widget, QWidget* control, QEvent* event) {
    const QPointer<QWidget> outer = painting_;
    painting_ = widget;
    QApplication::sendEvent(widget, event);
    painting_ = outer;
    const FocusFrameColours colours = colours_on(widget, control);
    QPainter painter(widget);
    const int edge = pane_edge(control);
    if (edge > 0 && widget == control) {
      fill_ring(painter, widget->rect(), 0, edge, colours.outer);
      return;
    }
    const QRect ring = ring_of(widget, control);
    if (edge > 0) {
      fill_ring(painter, ring, 0, 2, colours.inner);
    } else {
      fill_ring(painter, ring, 0, 1, colours.outer);
      fill_ring(painter, ring, 1, 1, colours.inner);
    }
  }

  // The frame's colours on a painted widget, as read when its control took the focus. A text
  // pane's own edge takes its viewport's.
  FocusFrameColours colours_on(QWidget* widget, QWidget* control) const {
    if (auto* pane = qobject_cast<QAbstractScrollArea*>(control); pane && widget == control) widget = pane->viewport();
    if (const auto known = read_.constFind(widget); known != read_.cend()) return *known;
    // Not read yet (a widget added to a pane that has the focus): the palettes say the colours.
    return frame_colours(control, {rgb_of(surface_of(control))}, {rgb_of(background_of(widget))});
  }

  // The faces of the control and, for a text pane, of every widget inside it that the frame
  // crosses, painted as they are now: a paint of its own cannot be started while one is under
  // way, so they are read here rather than when the frame is drawn.
  void read_faces(QWidget* control) {
    read_.clear();
    std::vector<uint32_t> around = colours_around(control);
    if (around.empty()) around.push_back(rgb_of(surface_of(control)));
    auto* pane = qobject_cast<QAbstractScrollArea*>(control);
    QList<QWidget*> painted_widgets{pane ? pane->viewport() : control};
    if (pane)
      for (QWidget* inside : pane->findChildren<QWidget*>())
        if (inside != pane->viewport() && inside->isVisibleTo(pane) &&
            ring_of(inside, control).intersects(inside->rect()))
          painted_widgets << inside;
    for (QWidget* widget : painted_widgets) {
      std::vector<uint32_t> faces =
          colours_along(painted(widget), ring_of(widget, control).adjusted(2, 2, -2, -2), widget->rect());
      // A list's current row, wherever it goes, is drawn in the highlight itself.
      if ((!pane || widget == pane->viewport()) && qobject_cast<const QAbstractItemView*>(control))
        faces.insert(faces.begin() + std::min<size_t>(faces.size(), 1),
                     rgb_of(control->palette().color(QPalette::Highlight)));
      if (faces.empty()) faces.push_back(rgb_of(background_of(widget)));
      read_[widget] = frame_colours(control, around, faces);
    }
  }

  // The colours just outside the control, as its window paints them there.
  std::vector<uint32_t> colours_around(QWidget* control) {
    QWidget* window = control->window();
    if (window == control) return {};
    const QRect outside = QRect(control->mapTo(window, QPoint(0, 0)), control->size()).adjusted(-1, -1, 1, 1);
    const qreal ratio = window->devicePixelRatioF();
    QImage image((QSizeF(outside.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(surface_of(control));
    reading_ = true;
    window->render(&image, QPoint(), QRegion(outside).subtracted(QRegion(outside.adjusted(1, 1, -1, -1))));
    reading_ = false;
    // Beyond the window's edge there is nothing to stand out from.
    return colours_along(image, QRect(QPoint(0, 0), outside.size()), window->rect().translated(-outside.topLeft()));
  }

  // The widget as it paints itself without the frame, on what it stands on.
  QImage painted(QWidget* widget) {
    const qreal ratio = widget->devicePixelRatioF();
    QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(surface_of(widget));
    reading_ = true;
    widget->render(&image);
    reading_ = false;
    return image;
  }

  QPointer<QWidget> painting_;
  bool reading_ = false;
  // The frame's colours on each widget that the control with the focus paints it on.
  QHash<const QWidget*, FocusFrameColours> read_;
};

}  // namespace

int framed_caption_width(const QLabel* label) {
  return label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).width() + 2 * text_clearance;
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
