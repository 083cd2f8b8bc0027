// The marker of a module object being made: up while its maker runs and gone after, so that a
// start after one whose maker ended the process turns just that slot off and changes nothing
// else of the settings.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "foundation/tests/odd_files.h"
#include "map_settings.h"
#include "peripherals/module_connection_marker.h"
#include "peripherals/module_host.h"

namespace corvanta {
namespace {

std::string file_text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Makes no object, noting what the marker said while it was asked.
class MarkerWitness : public ModuleFactory {
 public:
  explicit MarkerWitness(std::string path) : path_(std::move(path)) {}
  std::vector<std::string> seen;
  std::unique_ptr<ModuleObject> create(const std::string&, std::string& error) override {
    seen.push_back(file_text(path_));
    error = "none";
    return nullptr;
  }

 private:
  std::string path_;
};

class ConnectionMarker : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 1; i <= module_slot_count; ++i) settings.values["External Module " + std::to_string(i)] = module_off;
    settings.values["External Module 2"] = "Leds.Panel";
    settings.values["External Module 4"] = "Bad.Maker";
    settings.values["Main Font"] = "Courier";
  }
  QTemporaryDir folder;
  const std::string path = folder.filePath("settings.module-connecting").toStdString();
  ModuleConnectionMarker marker{path};
  MapSettings settings;
};

TEST_F(ConnectionMarker, IsUpWhileEachObjectIsMadeAndGoneAfter) {
  MarkerWitness factory(path);
  ModuleHost host(factory);
  host.kreirajobjekte(settings, nullptr, &marker);
  EXPECT_EQ(factory.seen, (std::vector<std::string>{"2\nLeds.Panel\n", "4\nBad.Maker\n"}));
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
  EXPECT_EQ(disconnect_unfinished_module(marker, settings), "");
}

TEST_F(ConnectionMarker, AnUnfinishedMakingTurnsItsSlotOffAndNothingElse) {
  marker.making(4, "Bad.Maker");
  std::map<std::string, std::string> expected = settings.values;
  expected["External Module 4"] = module_off;
  EXPECT_EQ(disconnect_unfinished_module(marker, settings), "Bad.Maker");
  EXPECT_EQ(settings.values, expected);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
  EXPECT_EQ(disconnect_unfinished_module(marker, settings), "");
}

// A slot changed by hand since, or a marker that names no slot, changes nothing; the marker goes.
TEST_F(ConnectionMarker, AMarkerThatNoLongerFitsChangesNothing) {
  const std::map<std::string, std::string> before = settings.values;
  for (const char* text : {"2\nOther.Module\n", "9\nBad.Maker\n", "x\n", "4\n", ""}) {
    std::ofstream(path, std::ios::binary) << text;
    EXPECT_EQ(disconnect_unfinished_module(marker, settings), "") << text;
    EXPECT_EQ(settings.values, before) << text;
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path))) << text;
  }
}

// A named pipe at the marker's name held up every start, and a link there had the marker
// written into the file it names: the pipe is not waited for and goes, and the link is
// replaced by a marker of its own, leaving the file it named alone.
TEST_F(ConnectionMarker, APipeIsNotWaitedForAndALinkIsNotWrittenThrough) {
  OddFiles odd;
  for (const OddKind kind : all_odd_kinds) {
    if (kind == OddKind::folder || kind == OddKind::link_to_folder) continue;  // not ours to remove
    odd.make(kind, path);
    std::string ended = "?";
    EXPECT_TRUE(odd.returns_in_time([&] { ended = disconnect_unfinished_module(marker, settings); }))
        << odd_kind_name(kind);
    EXPECT_EQ(ended, "") << odd_kind_name(kind);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path))) << odd_kind_name(kind);
    std::filesystem::remove(path + ".target");  // where a link pointed, for the next kind
  }
  const std::string named = folder.filePath("users-file").toStdString();
  std::ofstream(named, std::ios::binary) << "the user's";
  std::filesystem::create_symlink(named, path);
  marker.making(4, "Bad.Maker");
  EXPECT_EQ(file_text(named), "the user's");
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
  EXPECT_EQ(disconnect_unfinished_module(marker, settings), "Bad.Maker");
}

}  // namespace
}  // namespace corvanta
