// The marker of a module object being made: up while its maker runs and gone after, so that a
// start after one whose maker ended the process turns just that slot off and changes nothing
// else of the settings.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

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

}  // namespace
}  // namespace corvanta
