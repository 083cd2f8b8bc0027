// The register panel of the main window: the instruction texts and counters, the main and
// alternate registers and flags, the 16-bit and special registers and the interrupt state,
// each in a label named after the register it shows.
#pragma once

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <array>
#include <utility>
#include <vector>

#include "engine/machine_state.h"

namespace corvanta {

class RegisterPanel : public QWidget {
  Q_OBJECT
 public:
  explicit RegisterPanel(QWidget* parent = nullptr);
  // ekran: writes every label from the machine as it stands.
  void show_machine(const Machine& m);
  // The label of that control name (qa, qfs, qpc, ...), for tests.
  QLabel* label(const QString& name) const;
  // The main and alternate registers one per row (0) or with the pairs B C, D E and H L side
  // by side, each name above its value (1); any other mode leaves them as they are.
  void arrange_registers(int32_t mode);
  // The theme: frames 1/2 (with or without a border line), captions 5/6, values 7/8, and the
  // undocumented flags Y and X in their own pairs, 13/14 for captions and 11/12 for values.
  void settheme(bool frame_borders);
  // The caption beside a value label.
  QLabel* caption_of(const QString& name) const;
  // The frame that also holds the NMI, INT and RESET buttons.
  QGroupBox* interrupt_frame() const { return interrupt_frame_; }

 private:
  QLabel* add(QWidget* frame, const QString& name, const QString& caption);
  QLabel* add_flag_row(QGridLayout* grid, int row, const QString& name, const QString& caption);
  struct RegisterRows {
    QGroupBox* frame = nullptr;
    std::vector<std::pair<QLabel*, QLabel*>> rows;  // caption, value: A B C D E H L
  };
  std::array<RegisterRows, 2> eight_bit_;
  std::vector<QGroupBox*> frames_;
  std::vector<QLabel*> bit_headings_;                  // "b0".."b15": 7 to 0 over each flag frame's rows
  std::vector<std::pair<QLabel*, QLabel*>> captions_;  // caption, value
  std::vector<std::pair<QLabel*, QString (*)(const Machine&)>> fields_;
  QGroupBox* interrupt_frame_ = nullptr;
};

}  // namespace corvanta
