// A widget painted from a model on its next repaint: the model may change after every
// instruction, and only the first request before a paint costs anything.
#pragma once

#include <QWidget>
#include <functional>

namespace corvanta {

class DeferredPaintWidget : public QWidget {
 public:
  using QWidget::QWidget;

  void request_repaint() {
    if (repaint_pending_) return;
    repaint_pending_ = true;
    update();
  }
  // Runs before each paint: the window brings its scroll bars up to the model.
  std::function<void()> before_paint;

 protected:
  // The first step of paintEvent.
  void begin_paint() {
    repaint_pending_ = false;
    if (before_paint) before_paint();
  }

 private:
  bool repaint_pending_ = false;
};

}  // namespace corvanta
