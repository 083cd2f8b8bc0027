/*
 * Ties the module slots to the settings store and the message box. Library paths and trial
 * refusals are kept as texts under subkeys. Connecting runs in a fixed order: a module left
 * unfinished by the previous start is disconnected, the slots are connected while failures are
 * collected, and the failures are then shown together.
 */
#include "external_modules.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/about_texts.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/message_box.h"
#include "store_text_settings.h"

namespace corvanta {

std::string StoreModuleRegistry::library_path(const std::string& name) {
  return SettingsStore::instance()
      .find_subkey_setting(QLatin1String(module_libraries_subkey), QString::fromStdString(name))
      .toStdString();
}

void StoreModuleRegistry::record(const std::string& name, const std::string& path) {
  SettingsStore::instance().save_subkey_setting(QLatin1String(module_libraries_subkey), QString::fromStdString(name),
                                                QString::fromStdString(path));
}

std::string StoreKeptTrialRefusals::find(const std::string& key, const std::string& version) {
  const QString kept =
      SettingsStore::instance().find_subkey_setting(QLatin1String(module_refusals_subkey), QString::fromStdString(key));
  const qsizetype tab = kept.indexOf(u'\t');
  // The kept text is the version, a tab and the fault. An empty text, or one without a tab, gives
  // a position of -1 and so no refusal, and a changed version makes the old refusal lapse. With
  // version "7", a text of "7", a tab and "bad" gives "bad".
  if (tab <= 0 || kept.left(tab).toStdString() != version) return {};
  return kept.mid(tab + 1).toStdString();
}

void StoreKeptTrialRefusals::keep(const std::string& key, const std::string& version, const std::string& fault) {
  SettingsStore& store = SettingsStore::instance();
  const QString name = QString::fromStdString(key);
  const QString subkey = QLatin1String(module_refusals_subkey);
  // A library that passes is written nothing unless it had been refused before.
  if (fault.empty() && store.find_subkey_setting(subkey, name).isEmpty()) return;
  // A library that now passes has its old refusal overwritten with an empty text, which find reads
  // as none.
  store.save_subkey_setting(subkey, name, fault.empty() ? QString() : QString::fromStdString(version + '\t' + fault));
}

namespace {

// The marker lies beside the settings file, in the user's own settings folder.
std::string connection_marker_path() {
  const QFileInfo settings(SettingsStore::instance().file_path());
  // Only the last suffix is replaced: a.b.conf gives a.b.module-connecting.
  return settings.dir().filePath(settings.completeBaseName() + QStringLiteral(".module-connecting")).toStdString();
}

}  // namespace

ExternalModules::ExternalModules(PeripheralHost& host, Redraws redraws)
    : host_(host), redraws_(std::move(redraws)), marker_(connection_marker_path()) {}

void ExternalModules::kreirajobjekte(ModuleConnection connection) {
  StoreTextSettings settings;
  // This has to come before the slots are connected from the same settings; otherwise the module
  // that ended the program would be tried again.
  if (const std::string ended = disconnect_unfinished_module(marker_, settings); !ended.empty())
    my_msgbox(QStringLiteral("The external module %1 ended the program while it was being connected at the last "
                             "start; it has been disconnected.")
                  .arg(QString::fromStdString(ended)),
              48, product_caption());
  QStringList failures;
  modules_.kreirajobjekte(
      settings,
      [&failures](int slot, const std::string& reason) {
        failures << QStringLiteral("Could not establish connection with External Module %1.\r\n\r\n%2")
                        .arg(slot)
                        .arg(QString::fromStdString(reason));
      },
      &marker_, connection);
  if (!failures.isEmpty()) my_msgbox(failures.join(QStringLiteral("\r\n\r\n")), 16, product_caption());
}

QString ExternalModules::register_library(const QString& path, QString& error) {
  std::string why;
  const std::string name = libraries_.register_library(path.toStdString(), why);
  // Replaces the caller's text on success too, so failure is told by the empty name.
  error = QString::fromStdString(why);
  return QString::fromStdString(name);
}

std::string ExternalModules::crystal() const {
  QString text = clock_mhz_text(host_.machine().settings.clock_mhz);
  text.chop(3);  // "MHz"
  return text.toStdString();
}

}  // namespace corvanta
