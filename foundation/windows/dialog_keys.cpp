#include "dialog_keys.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>
#include <algorithm>
#include <vector>

#include "focus_frame.h"

namespace corvanta {

namespace {

bool is_tab_stop(const QWidget* widget) { return (widget->focusPolicy() & Qt::TabFocus) != 0; }

bool holds_tab_stops(const QWidget* widget) {
  const QList<QWidget*> inside = widget->findChildren<QWidget*>();
  return std::any_of(inside.begin(), inside.end(),
                     [widget](QWidget* w) { return !w->isWindow() && is_tab_stop(w) && w->isVisibleTo(widget); });
}

// Reading order, found by cutting: the controls are split into rows where a line across the
// area runs between them, each row into columns where a line down it does, and each part is
// cut again until it holds one control. A line may graze a quarter of a control's height or
// width, up to half a line of its text, so rows of touching labels still part while a tall
// scroll bar still spans every row beside it. A tall list beside a column of buttons cannot
// be cut across, so the list comes first and the column after it; a scroll bar beside rows
// of fields comes after the rows.
struct Span {
  int start;
  int end;  // past the last pixel, less what a cut may graze
};

int graze(const QWidget* w, int extent) { return std::min(extent / 4, w->fontMetrics().height() / 2); }
Span vertical_span(const QWidget* w) { return {w->y(), w->y() + w->height() - graze(w, w->height())}; }
Span horizontal_span(const QWidget* w) { return {w->x(), w->x() + w->width() - graze(w, w->width())}; }

// The parts between the lines that cross no control along one axis, in order; one part when
// there is no such line.
std::vector<std::vector<QWidget*>> cut(std::vector<QWidget*> places, Span (*span)(const QWidget*)) {
  std::stable_sort(places.begin(), places.end(),
                   [span](const QWidget* a, const QWidget* b) { return span(a).start < span(b).start; });
  std::vector<std::vector<QWidget*>> parts;
  int reach = 0;
  for (QWidget* place : places) {
    const Span along = span(place);
    if (parts.empty() || along.start >= reach) {
      parts.emplace_back();
      reach = along.end;
    }
    parts.back().push_back(place);
    reach = std::max(reach, along.end);
  }
  return parts;
}

void order_by_cuts(const std::vector<QWidget*>& places, std::vector<QWidget*>& order) {
  if (places.size() < 2) {
    order.insert(order.end(), places.begin(), places.end());
    return;
  }
  auto parts = cut(places, vertical_span);
  if (parts.size() < 2) parts = cut(places, horizontal_span);
  if (parts.size() < 2) {
    // Overlapping controls: top to bottom, then left to right.
    std::vector<QWidget*> rest = places;
    std::stable_sort(rest.begin(), rest.end(), [](const QWidget* a, const QWidget* b) {
      return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    order.insert(order.end(), rest.begin(), rest.end());
    return;
  }
  for (const auto& part : parts) order_by_cuts(part, order);
}

// The tab stops of `parent` in reading order; a group without a stop of its own takes one place
// and is ordered inside the same way. Hidden controls keep their place in the chain.
void collect_in_rows(QWidget* parent, QList<QWidget*>& order) {
  std::vector<QWidget*> places;
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || child->isHidden()) continue;
    if (is_tab_stop(child) || holds_tab_stops(child)) places.push_back(child);
  }
  std::vector<QWidget*> ordered;
  order_by_cuts(places, ordered);
  for (QWidget* place : ordered) {
    if (is_tab_stop(place)) order << place;
    else collect_in_rows(place, order);
  }
}

bool usable(const QAbstractButton* button) { return button && button->isVisible() && button->isEnabled(); }

class DialogKeyFilter : public QObject {
 public:
  DialogKeyFilter(QWidget* area, const DialogKeys& keys)
      : QObject(area),
        area_(area),
        default_(keys.default_button),
        cancel_(keys.cancel_button),
        escape_closes_(keys.escape_closes) {
    setObjectName(QString::fromLatin1(object_name));
  }

  static constexpr const char* object_name = "dialog_keys";

  void keep_first(const QList<QWidget*>& first) {
    first_.clear();
    for (QWidget* w : first) first_ << w;
    if (area_->isVisible()) order_in_rows();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != area_) {
      if (event->type() == QEvent::Shortcut) return press_at_once(watched, *static_cast<QShortcutEvent*>(event));
      // A panel or a control that comes or goes takes its place in the order, or leaves it.
      if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) order_again_later();
      return false;
    }
    if (event->type() == QEvent::Show) shown();
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: return enter();
      case Qt::Key_Escape: return escape();
      default: return false;
    }
  }

 private:
  // Outside a QDialog a push button answers Enter only as an auto-default one; inside one,
  // the focused auto-default button shows itself as the one Enter presses, which the default
  // button does without the focus too: the focus frame tells them apart.
  void shown() {
    for (QPushButton* button : area_->findChildren<QPushButton*>()) {
      if (button->window() != area_->window()) continue;
      button->setAutoDefault(true);
      show_focus_frame(button);
    }
    for (QWidget* inside : area_->findChildren<QWidget*>())
      if (inside->window() == area_->window()) inside->installEventFilter(this);
    const QList<QWidget*> order = order_in_rows();
    if (!area_->isWindow()) return;
    // The control that has the focus as the window opens shows it, as after a Tab.
    area_->setAttribute(Qt::WA_KeyboardFocusChange);
    if (area_->focusWidget()) return;
    const auto reachable = [this](QWidget* w) { return w && w->isEnabled() && w->isVisibleTo(area_); };
    const auto first = std::find_if(order.begin(), order.end(), reachable);
    if (first == order.end()) return;
    // Where the buttons come first, the one Enter presses anyway.
    QWidget* start = qobject_cast<QPushButton*>(*first) && reachable(default_) ? default_.data() : *first;
    start->setFocus(Qt::TabFocusReason);
  }

  QList<QWidget*> order_in_rows() {
    QList<QWidget*> order;
    collect_in_rows(area_, order);
    QList<QWidget*> kept;
    for (const QPointer<QWidget>& w : first_)
      if (w && order.removeOne(w.data())) kept << w.data();
    order = kept + order;
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    return order;
  }

  // Once the handler that showed or hid controls has moved and laid out the rest of them.
  void order_again_later() {
    if (order_pending_) return;
    order_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          order_pending_ = false;
          QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
          if (area_->isVisible()) order_in_rows();
        },
        Qt::QueuedConnection);
  }

  // The key reached the area: the focused control left it.
  bool enter() {
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (focused && area_->isAncestorOf(focused) && focused->isEnabled()) {
      focused->click();
      return true;
    }
    if (usable(default_)) {
      default_->click();
      return true;
    }
    // A QDialog would press a button of its own choosing.
    return qobject_cast<QDialog*>(area_) != nullptr;
  }

  // A button's Alt+letter presses it at once, as Enter does, rather than a moment later as Qt
  // shows the press: a key typed right after it comes after the button's command, and a letter
  // typed into the search field then no longer changes what Replace All replaces.
  static bool press_at_once(QObject* watched, const QShortcutEvent& shortcut) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || shortcut.isAmbiguous() || !button->isEnabled()) return false;
    button->click();
    return true;
  }

  bool escape() {
    if (usable(cancel_)) {
      cancel_->click();
      return true;
    }
    if (!escape_closes_) return false;
    if (auto* dialog = qobject_cast<QDialog*>(area_)) dialog->reject();
    else area_->close();
    return true;
  }

  QWidget* area_;
  QPointer<QPushButton> default_;
  QPointer<QAbstractButton> cancel_;
  bool escape_closes_;
  bool order_pending_ = false;
  QList<QPointer<QWidget>> first_;  // the controls that come first, in their own order
};

}  // namespace

void give_dialog_keys(QWidget* area, const DialogKeys& keys) {
  // A QDialog shows it as its default button, and never picks one of its own.
  if (keys.default_button) keys.default_button->setDefault(true);
  area->installEventFilter(new DialogKeyFilter(area, keys));
}

void keep_tab_order(QWidget* area, const QList<QWidget*>& first) {
  // The area's own filter: a QObject of this file, known by its name.
  if (auto* keys = static_cast<DialogKeyFilter*>(
          area->findChild<QObject*>(QString::fromLatin1(DialogKeyFilter::object_name), Qt::FindDirectChildrenOnly)))
    keys->keep_first(first);
}

}  // namespace corvanta
