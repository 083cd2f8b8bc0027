// The main window's program line: the "Program location" caption (`fix1`), the label with
// the loaded program's full path (`qprogram`) and the label laid over it that shows a
// shortened path when the full one does not fit (`qprogram2`). Clicks are reported, the
// commands behind them belong to the window.
#pragma once

#include <QLabel>
#include <QWidget>

namespace corvanta {

class ProgramLabel : public QWidget {
  Q_OBJECT
 public:
  explicit ProgramLabel(QWidget* parent = nullptr);
  // Sets the path (empty: no program) and lays the shortened copy over it when needed.
  void set_path(const QString& path);
  QString path() const { return qprogram->text(); }
  QLabel* fix1 = nullptr;
  QLabel* qprogram = nullptr;
  QLabel* qprogram2 = nullptr;

 signals:
  void reload_clicked();
  void location_clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fit_path();
};

}  // namespace corvanta
