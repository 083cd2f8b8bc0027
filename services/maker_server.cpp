/*
 * Turns the configured server address into page addresses, and explains to the user what to change
 * when that cannot be done. The overloads taking a SettingsStore only fetch the values and pass
 * them on, so the rules sit in the versions that take plain strings.
 */
#include "maker_server.h"

#include "foundation/settings_store.h"
#include "settings_catalogue.h"

namespace corvanta {

std::optional<QUrl> maker_page_url(const QString& address, const QString& page) {
  QString base = address.trimmed();
  if (base.isEmpty()) return std::nullopt;
  // The scheme is added before parsing, since a bare host name would otherwise be read as a path
  // and leave the host empty.
  if (!base.contains(QStringLiteral("://"))) base = QStringLiteral("https://") + base;
  QUrl url(base, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != u"https" && scheme != u"http")) return std::nullopt;
  QString path = url.path();
  while (path.endsWith(u'/')) path.chop(1);
  // Trailing slashes are gone by now, so the page must bring its own: "/app/" with
  // "/downloads.php" gives "/app/downloads.php".
  url.setPath(path + page);
  return url;
}

std::optional<QUrl> maker_page_url(SettingsStore& store, const QString& page) {
  return maker_page_url(store.get_setting(services_settings::maker_server_address), page);
}

QString server_address_problem_text(const QString& address, const QString& settings_file) {
  const QString name = QString::fromUtf8(services_settings::maker_server_address.name);
  // The file escapes the blanks of a name, so a search for the name as shown finds nothing.
  const QString line_in_file = QString(name).replace(u' ', QStringLiteral("%20")) + u'=';
  const QString problem =
      address.trimmed().isEmpty()
          ? QStringLiteral("The maker's server address is not configured.")
          : QStringLiteral("The maker's server address \"%1\" names no http or https server.").arg(address);
  // All three values go in with one arg call, which does not search inserted text again, so the
  // "%20" in the line's name stays as it is.
  return problem + QStringLiteral(
                       " Set \"%1\" to the server's address in the settings file %2 (the line %3 in its "
                       "[General] section).")
                       .arg(name, settings_file, line_in_file);
}

QString server_address_problem_text(SettingsStore& store) {
  return server_address_problem_text(store.get_setting(services_settings::maker_server_address), store.file_path());
}

// "Maker Studio Basic" gives "Studio", then "studio", then "studiobasic", and so
// "/versionhistorystudiobasic.php". A name without a blank adds no word. "Basic" is matched with
// its capital letter.
QString version_history_path(const QString& product_full_name) {
  const qsizetype blank = product_full_name.indexOf(u' ');
  QString word = blank < 0 ? QString() : product_full_name.mid(blank + 1);
  const qsizetype end = word.indexOf(u' ');
  if (end >= 0) word = word.left(end);
  word = word.toLower();
  if (product_full_name.contains(QStringLiteral("Basic"))) word += QStringLiteral("basic");
  return QStringLiteral("/versionhistory") + word + QStringLiteral(".php");
}

}  // namespace corvanta
