// "Bug Report Interface Info": what a bug report holds and why. A click closes it.
#pragma once

#include <QDialog>

#include "foundation/windows/window_calls.h"

class QLabel;

namespace corvanta {

class BugReportInfoDialog : public QDialog, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form62";

  explicit BugReportInfoDialog(QWidget* parent = nullptr);
  void settheme() override;

  QLabel* Label1;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace corvanta
