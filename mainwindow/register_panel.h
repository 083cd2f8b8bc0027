// The register panel of the main window: the instruction texts and counters, the main and
// alternate registers and flags, the 16-bit and special registers and the interrupt state,
// each in a label named after the register it shows.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <utility>
#include <vector>

#include "machine_state.h"

namespace corvanta {

class RegisterPanel : public QWidget {
  Q_OBJECT
 public:
  explicit RegisterPanel(QWidget* parent = nullptr);
  // ekran: writes every label from the machine as it stands.
  void show_machine(const Machine& m);
  // The label of that control name (qa, qfs, qpc, ...), for tests and the panel's editor.
  QLabel* label(const QString& name) const;
  // The frame that also holds the NMI, INT and RESET buttons.
  QGroupBox* interrupt_frame() const { return interrupt_frame_; }

 private:
  QLabel* add(QWidget* frame, const QString& name, const QString& caption);
  std::vector<std::pair<QLabel*, QString (*)(const Machine&)>> fields_;
  QGroupBox* interrupt_frame_ = nullptr;
};

}  // namespace corvanta
