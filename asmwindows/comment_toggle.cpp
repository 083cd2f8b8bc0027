/*
 * Works in two passes: read gathers a single verdict over the whole block, then toggled rewrites
 * each line by it without changing it.
 */
#include "comment_toggle.h"

namespace corvanta {

namespace {

qsizetype indent_length(QStringView line) {
  qsizetype length = 0;
  while (length < line.size() && (line[length] == u' ' || line[length] == u'\t')) ++length;
  return length;
}

}  // namespace

bool CommentToggle::read(QStringView line) {
  const qsizetype indent = indent_length(line);
  // A blank line leaves the verdict alone, and returning here keeps line[indent] below within the
  // line.
  if (indent == line.size()) return true;
  has_text_ = true;
  all_commented_ = all_commented_ && line[indent] == comment_;
  return all_commented_;
}

QString CommentToggle::toggled(const QString& line) const {
  const qsizetype indent = indent_length(line);
  if (indent == line.size()) return line;
  // In a mixed block a line "  ;x" becomes "  ;;x", so a second toggle of the block restores the
  // original text.
  return all_commented_ ? line.left(indent) + line.mid(indent + 1) : line.left(indent) + comment_ + line.mid(indent);
}

}  // namespace corvanta
