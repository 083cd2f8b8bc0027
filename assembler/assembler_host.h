// What an assembly run needs from the program around it: settings, the critical message box,
// the two status labels, pauses and event processing. The window layer implements it on the
// real settings store and widgets; tests and the benchmark use MemoryAssemblerHost.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/setting.h"

namespace corvanta {

class AssemblerHost {
 public:
  virtual ~AssemblerHost() = default;
  // A missing value takes the entry's default (and the store writes it back).
  virtual int32_t get_setting_num(const SettingKey& key) = 0;
  virtual std::string get_setting(const SettingKey& key) = 0;
  // The system's message box with the critical icon and the product name as title.
  virtual void show_error_message(const std::string& text) = 0;
  // The phase text and the second line of the assembler window's status frame.
  virtual void show_status(const std::string& phase, const std::string& detail) = 0;
  virtual void pause_ms(int32_t milliseconds) = 0;
  virtual void process_events() = 0;
};

// Settings in maps by name (a missing one takes its entry's default), messages and status texts
// collected, no pauses.
class MemoryAssemblerHost : public AssemblerHost {
 public:
  std::map<std::string, std::string> text_settings;
  std::map<std::string, int32_t> number_settings;
  std::vector<std::string> messages;
  std::vector<std::string> phases;

  int32_t get_setting_num(const SettingKey& key) override {
    return number_settings.try_emplace(key.name(), key.entry().number_default).first->second;
  }
  std::string get_setting(const SettingKey& key) override {
    return text_settings.try_emplace(key.name(), key.entry().text_default).first->second;
  }
  void show_error_message(const std::string& text) override { messages.push_back(text); }
  std::vector<std::string> line_texts;  // "phase|detail" of each status text with a detail
  int32_t status_texts = 0;
  int32_t events_runs = 0;

  void show_status(const std::string& phase, const std::string& detail) override {
    if (phases.empty() || phases.back() != phase) phases.push_back(phase);
    if (!detail.empty()) line_texts.push_back(phase + "|" + detail);
    ++status_texts;
  }
  void pause_ms(int32_t) override {}
  void process_events() override { ++events_runs; }
};

}  // namespace corvanta
