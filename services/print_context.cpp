#include "print_context.h"

namespace corvanta {

PrintContext& print_context() {
  static PrintContext context;
  return context;
}

}  // namespace corvanta
