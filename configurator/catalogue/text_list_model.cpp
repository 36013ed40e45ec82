/*
 * Exposes a TextList to Qt views as a flat read-only table: headers give the columns, rows give
 * the cells, and numbers give the item each row stands for. set_list replaces the whole list
 * inside a model reset.
 */
#include "configurator/catalogue/text_list_model.hpp"

namespace mervik {

namespace {
QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

void TextListModel::set_list(TextList list) {
  // The reset brackets the swap, so views drop every index into the old rows.
  beginResetModel();
  list_ = std::move(list);
  endResetModel();
}

int TextListModel::row_of(unsigned number) const {
  // Linear search: the first matching row wins, and -1 means none.
  for (size_t i = 0; i < list_.numbers.size(); ++i)
    if (list_.numbers[i] == number) return static_cast<int>(i);
  return -1;
}

int TextListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent would ask for a child level, which this flat table lacks.
  return parent.isValid() ? 0 : static_cast<int>(list_.rows.size());
}

int TextListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(list_.headers.size());
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const auto& row = list_.rows[static_cast<size_t>(index.row())];
  const auto column = static_cast<size_t>(index.column());
  // A row shorter than the headers shows empty cells.
  return column < row.size() ? qs(row[column]) : QString();
}

QVariant TextListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      static_cast<size_t>(section) >= list_.headers.size())
    return {};
  return qs(list_.headers[static_cast<size_t>(section)]);
}

}  // namespace mervik
