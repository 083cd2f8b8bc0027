#include "output_text.h"

namespace corvanta {

void OutputText::pop_back() {
  if (!text_.empty()) text_.pop_back();
}

void OutputText::clear() {
  text_.clear();
  dropped_ = 0;
  ++clears_;
}

// A CR LF stays whole: the views read it as one line end.
void OutputText::drop_oldest() {
  size_t cut = text_.size() - kept;
  if (text_[cut - 1] == '\r' && text_[cut] == '\n') ++cut;
  text_.erase(0, cut);
  dropped_ += cut;
}

}  // namespace corvanta
