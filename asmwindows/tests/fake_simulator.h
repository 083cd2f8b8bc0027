// A stand-in for the main window: run state and rate set by the test, commands counted, and
// an assembled program loaded into a 64 KB memory from address 0 after clearing it.
#pragma once

#include <QFile>
#include <array>
#include <stdexcept>

#include "asmwindows/editor_main_window_link.h"

namespace corvanta {

class FakeSimulator : public EditorMainWindowLink {
 public:
  bool running = false;
  int32_t rate = 1;
  int starts = 0, stops = 0, steps = 0, stop_messages = 0;
  int32_t selected_rate = 0;
  QString loaded_path;
  int32_t loaded_size = 0;
  std::array<uint8_t, 65536> memory{};

  bool sim_running() const override { return running; }
  int32_t sim_rate() const override { return rate; }
  void menustart_Click() override { ++starts; }
  void menustop_Click() override {
    ++stops;
    running = false;
  }
  void menustep_Click() override { ++steps; }
  void select_rate(int32_t r) override { selected_rate = r; }
  void msg_stop_sim() override { ++stop_messages; }
  void load_assembled_program(const QString& obj_path) override {
    loaded_path = obj_path;
    memory.fill(0);
    loaded_size = 0;
    QFile file(obj_path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    for (qsizetype i = 0; i < bytes.size() && i < 65536; ++i) memory[i] = bytes[i];
    loaded_size = static_cast<int32_t>(bytes.size());
  }
  bool program_loading() const override { return false; }
  QString program_file() const override { return loaded_path; }
  bool main_window_closing() const override { return false; }
  int32_t program_size() const override { return loaded_size; }
  // Set to make the clock read throw, as a fault inside a compile would (the compiler reads it
  // for the listing head).
  bool clock_throws = false;
  float clock_mhz() const override {
    if (clock_throws) throw std::runtime_error("clock unreadable");
    return 4.0f;
  }
};

}  // namespace corvanta
