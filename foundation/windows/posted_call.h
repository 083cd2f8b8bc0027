// A call that runs from the event loop, at most one waiting at a time: for work that a timer or a
// run's loop finds to do but that lets events run, which they themselves may not (a window to
// open, a file to read). Posting again while one waits adds nothing; a call whose receiver has
// gone is dropped.
#pragma once

#include <QObject>
#include <functional>
#include <utility>

namespace corvanta {

class PostedCall {
 public:
  PostedCall(QObject& receiver, std::function<void()> call) : receiver_(receiver), call_(std::move(call)) {}
  PostedCall(const PostedCall&) = delete;
  PostedCall& operator=(const PostedCall&) = delete;

  void post() {
    if (waiting_) return;
    waiting_ = true;
    QMetaObject::invokeMethod(
        &receiver_,
        [this] {
          waiting_ = false;
          call_();
        },
        Qt::QueuedConnection);
  }

 private:
  QObject& receiver_;
  std::function<void()> call_;
  bool waiting_ = false;
};

}  // namespace corvanta
