// The help texts name the data folder and the settings file where they are by default
// (~/.local/share/Quillmoor/Corvanta, ~/.config/Quillmoor/Corvanta.ini); XDG_DATA_HOME,
// XDG_CONFIG_HOME or a settings file named at the start put them elsewhere, and the help viewer
// names the ones in use instead.
#pragma once

#include <QString>

namespace corvanta {

// The text with the default data folder and settings file replaced by those given (a folder may
// end in "/"), a path inside `home` written from "~"; an empty one leaves its default named.
QString with_folders_in_use(QString text, const QString& data_folder, const QString& settings_file,
                            const QString& home);

}  // namespace corvanta
