/*
 * Shows the loaded program's path on one line and reports clicks on it. The full path stays as the
 * text of `qprogram`, which path() reads back, while `qprogram2` lies over it as a child and
 * carries the shortened form. Each new path and each resize of `qprogram` ends in fit_path(),
 * which measures again and shows or hides the copy. The three labels share one event filter, which
 * turns mouse releases into signals.
 */
#include "program_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>

#include "path_ellipsis.h"

namespace corvanta {
namespace {

const QString reload_tip = QStringLiteral("Click to reload file!");

QLabel* named_label(const QString& name, const QString& tip, QWidget* parent = nullptr) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setToolTip(tip);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

}  // namespace

ProgramLabel::ProgramLabel(QWidget* parent) : QWidget(parent) {
  fix1 = named_label(QStringLiteral("fix1"), QStringLiteral("Click to Clear Memory/Load Program!"));
  fix1->setText(QStringLiteral("Program location"));
  qprogram = named_label(QStringLiteral("qprogram"), reload_tip);
  qprogram->setMinimumWidth(200);
  qprogram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  qprogram2 = named_label(QStringLiteral("qprogram2"), QString(), qprogram);
  qprogram2->setAutoFillBackground(true);
  qprogram2->hide();
  // One line high, however tall the window grows.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(fix1);
  row->addWidget(qprogram, 1);
  // The overlay needs the filter too: while visible it covers `qprogram` and gets the clicks in
  // its place.
  for (QLabel* label : {fix1, qprogram, qprogram2}) label->installEventFilter(this);
}

void ProgramLabel::set_path(const QString& path) {
  qprogram->setText(path);
  fit_path();
}

void ProgramLabel::fit_path() {
  const QFontMetrics metrics(qprogram->font());
  // Five percent of the width stays free: a label 200 pixels wide leaves 190 for the text.
  const int limit = qprogram->width() * 95 / 100;
  const QString shortened =
      shortened_path(qprogram->text(), limit, [&](const QString& text) { return metrics.horizontalAdvance(text); });
  // A child's geometry is relative to its parent, so the parent's own rect covers it exactly.
  qprogram2->setGeometry(qprogram->rect());
  qprogram2->setText(shortened);
  qprogram2->setToolTip(shortened.isEmpty() ? QString() : reload_tip + QStringLiteral("  ") + qprogram->text());
  qprogram2->setVisible(!shortened.isEmpty());
}

bool ProgramLabel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == fix1) emit location_clicked();
    else emit reload_clicked();
    return true;
  }
  if (watched == qprogram && event->type() == QEvent::Resize) fit_path();
  return QWidget::eventFilter(watched, event);
}

}  // namespace corvanta
