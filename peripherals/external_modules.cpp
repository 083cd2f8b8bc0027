#include "external_modules.h"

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

ExternalModules::ExternalModules(PeripheralHost& host, Redraws redraws) : host_(host), redraws_(std::move(redraws)) {}

void ExternalModules::kreirajobjekte() {
  StoreTextSettings settings;
  modules_.kreirajobjekte(settings, [](int slot, const std::string& reason) {
    my_msgbox(QStringLiteral("Could not establish connection with External Module %1.\r\n\r\n%2")
                  .arg(slot)
                  .arg(QString::fromStdString(reason)),
              16, product_caption());
  });
}

QString ExternalModules::register_library(const QString& path, QString& error) {
  std::string why;
  const std::string name = libraries_.register_library(path.toStdString(), why);
  error = QString::fromStdString(why);
  return QString::fromStdString(name);
}

std::string ExternalModules::crystal() const {
  QString text = clock_mhz_text(host_.machine().settings.clock_mhz);
  text.chop(3);  // "MHz"
  return text.toStdString();
}

}  // namespace corvanta
