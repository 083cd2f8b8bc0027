// Comment/Uncomment of the source editing windows over whole lines: ";" for assembler source,
// "'" for BASIC. When every line with text starts (after its indentation) with the comment
// character, one is removed from each; otherwise every line with text gets one after its
// indentation. Blank lines keep their whitespace.
#pragma once

#include <QString>
#include <QStringView>

namespace corvanta {

class CommentToggle {
 public:
  explicit CommentToggle(QChar comment) : comment_(comment) {}

  // Every line of the block is read before any is toggled. False once a line with text that is
  // no comment settles that the block is to be commented.
  bool read(QStringView line);
  // A line of the block had text: there is something to toggle.
  bool has_text() const { return has_text_; }
  QString toggled(const QString& line) const;

 private:
  QChar comment_;
  bool all_commented_ = true;
  bool has_text_ = false;
};

}  // namespace corvanta
