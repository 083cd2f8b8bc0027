// Where the update check and the bug report go: the setting "Maker Server Address" (default
// "", which keeps both off the network). An address without a scheme means https; http is
// taken only when written out.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace corvanta {

class SettingsStore;

// Why there is no page to ask for at `address`, and where to set it: the setting's name and its
// line in the settings file at `settings_file`. "The maker's server address is not configured."
// when it is empty; an address that is set but names no http(s) host is named as such.
QString server_address_problem_text(const QString& address, const QString& settings_file);
QString server_address_problem_text(SettingsStore& store);

// The page's address on the server at `address`, or nullopt when the address is empty or does
// not name an http(s) host.
std::optional<QUrl> maker_page_url(const QString& address, const QString& page);
std::optional<QUrl> maker_page_url(SettingsStore& store, const QString& page);

// "/versionhistory" + the word after the maker's name, lower-cased (+ "basic" for a Basic
// edition) + ".php".
QString version_history_path(const QString& product_full_name);

// The status both windows show when a request to the server fails without an answer.
inline const QString server_request_failed_text =
    QStringLiteral("An error occured. Your Internet connection might be down.");

inline const QString downloads_page = QStringLiteral("/downloads.php");
inline const QString bug_report_page = QStringLiteral("/bugreport.php");

}  // namespace corvanta
