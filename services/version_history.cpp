/*
 * Turns the version history page into plain text and finds the release its first heading names.
 * folded strips markup, cuts everything before the first heading and tidies the blanks;
 * join_date_lines then works on the split lines, and parse_version_history builds the log and the
 * verdict from them.
 */
#include "version_history.h"

#include <QStringList>

namespace corvanta {
namespace {

const QString crlf = QStringLiteral("\r\n");
const QString heading = QStringLiteral("News in version");

QString without_markup(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  bool inside = false;
  for (QChar c : text) {
    if (c == u'<') inside = true;
    if (c == u'>') inside = false;
    // A '>' is dropped outside a tag too, and a '<' that is never closed drops the rest of the
    // text.
    if (c != u'>' && !inside) kept += c;
  }
  return kept;
}

// One pass can leave new matches: four blanks become two, then one. The replacement must not
// contain the searched text, or the loop would never end.
void replace_while_found(QString& text, const QString& from, const QString& to) {
  while (text.contains(from)) text.replace(from, to);
}

// Lone LFs become CR LF, so pages saved either way read alike.
QString with_crlf(const QString& text) {
  QString result = text;
  // Reducing CR LF to LF first keeps the next step from turning it into CR CR LF.
  result.replace(crlf, QStringLiteral("\n"));
  result.replace(u'\n', crlf);
  return result;
}

QString folded(const QString& body) {
  QString text = without_markup(with_crlf(body));
  const qsizetype first = text.indexOf(heading);
  if (first >= 0) text = text.mid(first);
  // Must come before the blanks are folded: "One &nbsp; two" leaves two blanks here, which then
  // become one.
  text.remove(QStringLiteral("&nbsp;"));
  replace_while_found(text, QStringLiteral("  "), QStringLiteral(" "));
  // Blanks beside line ends go first, so that a line holding only a blank counts as empty when the
  // line ends are folded.
  replace_while_found(text, crlf + u' ', crlf);
  replace_while_found(text, u' ' + crlf, crlf);
  replace_while_found(text, crlf + crlf + crlf, crlf + crlf);
  while (text.endsWith(crlf + crlf)) text.chop(2);
  return text;
}

// A heading's date line "(dd.mm.yyyy)" two lines below it joins the heading.
void join_date_lines(QStringList& lines) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString& line = lines[i];
    if (line.size() < 6) line.clear();
    if (line.size() == 12 && line.startsWith(u'(') && line.endsWith(u')') && i >= 2 && lines[i - 2].contains(heading)) {
      lines[i - 2] += u' ' + line;
      // Emptied, not removed, so the indexes stay valid; the log skips empty lines.
      line.clear();
    }
  }
}

QString latest_version(const QString& first_line) {
  QString version = first_line;
  if (version.contains(u'(')) version = version.left(version.indexOf(u'(')).trimmed();
  // The cut text starts with the heading, so its 15 characters and one blank are skipped: "News in
  // version 15.00" gives "15.00", and a bare heading gives an empty version.
  if (version.contains(heading)) version = version.mid(heading.size() + 1);
  return version;
}

}  // namespace

VersionHistory parse_version_history(const QString& body, const QString& product_name, const QString& app_version) {
  const QString text = folded(body);
  QStringList lines = text.split(crlf);
  join_date_lines(lines);
  QString log;
  for (QString& line : lines) {
    if (line.contains(heading)) {
      log += crlf;
      line.replace(QStringLiteral(" ("), QStringLiteral("     ("));
    }
    if (!line.isEmpty()) log += line + crlf;
  }
  VersionHistory history;
  history.latest = latest_version(lines.value(0));
  history.has_history = text.contains(heading) && !history.latest.isEmpty();
  // Compared as text, so any difference counts, not only a higher number.
  history.is_new = history.has_history && history.latest != app_version;
  log = product_name + QStringLiteral(" Version Log File") + crlf + log;
  if (history.is_new)
    log = QStringLiteral("The version currently installed: ") + app_version + crlf +
          QStringLiteral("The version of the latest release: ") + history.latest + crlf + crlf + log;
  history.text = log;
  return history;
}

}  // namespace corvanta
