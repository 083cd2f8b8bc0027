#include "print_progress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressDialog>
#include <QWidget>

namespace corvanta {

namespace {

// How often the events run during a print, and how long a print goes before its dialog shows.
constexpr qint64 kEventsEveryMs = 100;
constexpr int kDialogAfterMs = 500;

}  // namespace

PrintProgress::PrintProgress(QWidget* owner)
    : window_(owner ? owner->window() : nullptr), dialog_(new QProgressDialog(window_.data())) {
  dialog_->setWindowTitle(QStringLiteral("Print"));
  dialog_->setCancelButton(nullptr);
  dialog_->setWindowModality(Qt::NonModal);
  dialog_->setMinimumDuration(kDialogAfterMs);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  if (window_) window_->installEventFilter(this);
}

PrintProgress::~PrintProgress() {
  delete dialog_;
  if (!window_) return;
  window_->removeEventFilter(this);
  // Closed from here, once the print is over: a window closed on delete is deleted once the
  // events run again from where the print was called.
  if (close_held_) window_->close();
}

void PrintProgress::step(PrintStage stage, int64_t done, int64_t total) {
  if (!dialog_ || (events_let_in_ && since_events_.elapsed() < kEventsEveryMs)) return;
  events_let_in_ = true;
  since_events_.start();
  dialog_->setMaximum(static_cast<int>(total));
  dialog_->setValue(static_cast<int>(done));
  dialog_->setLabelText((stage == PrintStage::laying_out ? QStringLiteral("Laying out line %1 of %2...")
                                                         : QStringLiteral("Printing page %1 of %2..."))
                            .arg(done)
                            .arg(total));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool PrintProgress::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || event->type() != QEvent::Close) return false;
  close_held_ = true;
  event->ignore();
  return true;
}

}  // namespace corvanta
