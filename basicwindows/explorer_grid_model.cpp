/*
 * Serves a list of strings as a one-column table without building a cell for each row. rowCount is
 * the larger of the list's length and the view's height, and data reads through entry, which
 * answers rows past the list with an empty string. set_list resets the whole model, while
 * set_visible_rows announces just the rows that come or go.
 */
#include "explorer_grid_model.h"

#include <algorithm>

namespace corvanta {

void ExplorerGridModel::set_list(const QString& title, const QStringList& entries) {
  beginResetModel();
  title_ = title;
  entries_ = entries;
  endResetModel();
}

void ExplorerGridModel::set_visible_rows(int rows) {
  // Padding rows come and go at the end, so the current row stays where it is.
  const int before = rowCount();
  // With 3 entries and 5 rows shown, a height of 8 inserts rows 5 to 7; a height of 2 stops at the
  // 3 entries and removes rows 3 and 4.
  const int after = std::max(static_cast<int>(entries_.size()), std::max(rows, 0));
  if (after > before) beginInsertRows({}, before, after - 1);
  if (after < before) beginRemoveRows({}, after, before - 1);
  // Changed between the begin and end calls because rowCount reads it: Qt expects the old count
  // before and the new one after.
  visible_rows_ = std::max(rows, 0);
  if (after > before) endInsertRows();
  if (after < before) endRemoveRows();
}

QString ExplorerGridModel::entry(int row) const {
  return row >= 0 && row < entries_.size() ? entries_[row] : QString();
}

int ExplorerGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(static_cast<int>(entries_.size()), visible_rows_);
}

int ExplorerGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1; }

QVariant ExplorerGridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return entry(index.row());
}

QVariant ExplorerGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section != 0) return {};
  return title_;
}

}  // namespace corvanta
