#include "work_under_way.h"

#include "input_under_way.h"

namespace corvanta {

namespace {

// Event handlers and other work under way, the innermost included.
int works_under_way = 0;

}  // namespace

CountingApplication::CountingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CountingApplication::notify(QObject* receiver, QEvent* event) {
  const WorkUnderWay handler;
  const InputUnderWay input(*event);
  return QApplication::notify(receiver, event);
}

WorkUnderWay::WorkUnderWay() { ++works_under_way; }

WorkUnderWay::~WorkUnderWay() { --works_under_way; }

// The handler that asks is one of them.
bool let_run_by_other_work() { return works_under_way > 1; }

}  // namespace corvanta
