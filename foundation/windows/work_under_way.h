// A command's handler may let events run while it works (an assembly, a compile, a load, a save,
// the questions it asks), and a window it runs in must not close, and be deleted, under it. The
// program's application object keeps count of the handlers under way, so that the main window's
// exit, which closes every window, can wait until the event it runs in was let run by no other
// work: until every command under way has ended. It also keeps when the user made the input under
// way (input_under_way.h).
#pragma once

#include <QApplication>

namespace corvanta {

class CountingApplication : public QApplication {
 public:
  CountingApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Work that lets events run outside any event handler (the start's auto start), counted as a
// handler for as long as it lasts.
class WorkUnderWay {
 public:
  WorkUnderWay();
  ~WorkUnderWay();
  WorkUnderWay(const WorkUnderWay&) = delete;
  WorkUnderWay& operator=(const WorkUnderWay&) = delete;
};

// Called from an event's handler: whether that event was let run by other work still under way
// (another event's handler, a question it shows, the auto start). Always false without
// CountingApplication, which tests that make their own application object do not have.
bool let_run_by_other_work();

}  // namespace corvanta
