// A long print's progress beside the window that prints it. As it goes the window's events
// come in (its painting, a close from the window manager), keys and clicks aside, so that the
// print cannot be started again under itself; a dialog shows how far it has come once it takes
// more than a moment. A close of the window that comes meanwhile is held, and carried out once
// the print has ended: the print writes its whole file whatever happens to its window.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <cstdint>

#include "print_text.h"

class QWidget;

namespace corvanta {

class PrintProgress : public QObject {
 public:
  // `owner` may be null: there is then no close to hold.
  explicit PrintProgress(QWidget* owner);
  // Carries out the close held meanwhile.
  ~PrintProgress() override;

  // As the print goes: the dialog follows, and the events that came in meanwhile run.
  void step(PrintStage stage, int64_t done, int64_t total);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  QPointer<QProgressDialog> dialog_;  // a child of the window, which may go first
  QElapsedTimer since_events_;
  bool events_let_in_ = false;
  bool close_held_ = false;
};

}  // namespace corvanta
