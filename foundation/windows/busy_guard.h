// Holds dialog_busy at 1 for the life of a shown dialog, also when the dialog throws.
#pragma once

#include "dialog_context.h"

namespace corvanta {

class BusyGuard {
 public:
  explicit BusyGuard(DialogContext& context) : context_(context) { context_.dialog_busy = 1; }
  ~BusyGuard() { context_.dialog_busy = 0; }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  DialogContext& context_;
};

}  // namespace corvanta
