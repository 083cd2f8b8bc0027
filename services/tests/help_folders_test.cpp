// The folders a help text names: those in use, from the home folder as ~, in place of the
// defaults the text holds.
#include <gtest/gtest.h>

#include "foundation/tests/qstring_printer.h"

#include "services/help_folders.h"

namespace corvanta {
namespace {

// Passes one text holding both default paths through with_folders_in_use, with different folders
// in use and /home/ana as the home folder. The whole result is compared, so a change to the words
// around the paths fails too.
TEST(HelpFolders, TheFoldersInUseReplaceTheDefaults) {
  const QString text = QStringLiteral(
      "Your data folder, ~/.local/share/Quillmoor/Corvanta, holds the examples. The settings are kept in "
      "~/.config/Quillmoor/Corvanta.ini.");
  struct Case {
    const char* data_folder;
    const char* settings_file;
    const char* shown_folder;
    const char* shown_file;
  };
  // The data folder comes with a closing slash that the shown text drops. The /home/anabel paths
  // begin with the same letters as the home folder but lie outside it, so they must not be
  // shortened to ~. Empty paths leave the defaults in the text.
  const Case cases[] = {
      {"/home/ana/.local/share/Quillmoor/Corvanta/", "/home/ana/.config/Quillmoor/Corvanta.ini",
       "~/.local/share/Quillmoor/Corvanta", "~/.config/Quillmoor/Corvanta.ini"},
      {"/home/ana/data/Quillmoor/Corvanta/", "/home/ana/cfg/Quillmoor/Corvanta.ini", "~/data/Quillmoor/Corvanta",
       "~/cfg/Quillmoor/Corvanta.ini"},
      {"/srv/xdg/Quillmoor/Corvanta/", "/tmp/settings.ini", "/srv/xdg/Quillmoor/Corvanta", "/tmp/settings.ini"},
      {"/home/anabel/Quillmoor/Corvanta/", "/home/anabel.ini", "/home/anabel/Quillmoor/Corvanta", "/home/anabel.ini"},
      {"", "", "~/.local/share/Quillmoor/Corvanta", "~/.config/Quillmoor/Corvanta.ini"},
  };
  for (const Case& c : cases) {
    const QString shown = with_folders_in_use(text, QString::fromUtf8(c.data_folder),
                                              QString::fromUtf8(c.settings_file), QStringLiteral("/home/ana"));
    // The two-argument arg() fills both places in one pass, so nothing inside the first path is
    // taken for a place marker.
    EXPECT_EQ(shown, QStringLiteral("Your data folder, %1, holds the examples. The settings are kept in %2.")
                         .arg(QString::fromUtf8(c.shown_folder), QString::fromUtf8(c.shown_file)))
        << c.data_folder;
  }
}

}  // namespace
}  // namespace corvanta
