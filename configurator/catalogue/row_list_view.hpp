#pragma once
// The table of a list page (planogram, recipes): whole rows, one at a time, read-only.
// Tab leaves it for the page's buttons; Return, Enter or a double click on a row asks
// to edit that row.
#include <QTableView>

namespace mervik {

class RowListView : public QTableView {
  Q_OBJECT
 public:
  explicit RowListView(const QString& accessible_name, QWidget* parent = nullptr);

 signals:
  void row_chosen();  // the current row, to edit

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace mervik
