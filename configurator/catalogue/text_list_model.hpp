#pragma once
// A list page's texts (TextList) as a read-only table model.
#include <QAbstractTableModel>

#include "configurator/catalogue/planogram.hpp"

namespace mervik {

class TextListModel : public QAbstractTableModel {
 public:
  explicit TextListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  void set_list(TextList list);
  const TextList& list() const { return list_; }
  // The row of an item number, or -1.
  int row_of(unsigned number) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  TextList list_;
};

}  // namespace mervik
