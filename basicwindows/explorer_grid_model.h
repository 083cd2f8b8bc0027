// The Source Explorer grid's one column: the shown list under its category title, padded with
// empty rows to the height of the view so the grid always looks filled. Rows are read from the
// list when the view paints them, never copied into cells.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

namespace corvanta {

class ExplorerGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void set_list(const QString& title, const QStringList& entries);
  // Rows that fit in the view; the grid shows at least that many.
  void set_visible_rows(int rows);
  // The entry of a row; "" for a padding row.
  QString entry(int row) const;
  const QString& title() const { return title_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QString title_;
  QStringList entries_;
  int visible_rows_ = 0;
};

}  // namespace corvanta
