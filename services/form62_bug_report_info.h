// "Bug Report Interface Info": what a bug report holds and why. A click closes it.
#pragma once

#include <QDialog>

class QLabel;

namespace corvanta {

class Form62 : public QDialog {
  Q_OBJECT
 public:
  explicit Form62(QWidget* parent = nullptr);
  Q_INVOKABLE void settheme();

  QLabel* Label1;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace corvanta
