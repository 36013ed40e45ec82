/*
 * Table view for list pages that selects one whole row at a time, allows no editing, and emits
 * row_chosen on a double click or on Return or Enter.
 */
#include "configurator/catalogue/row_list_view.hpp"

#include <QHeaderView>
#include <QKeyEvent>

namespace mervik {

RowListView::RowListView(const QString& accessible_name, QWidget* parent) : QTableView(parent) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);  // the arrows move between rows; Tab goes on to the buttons
  verticalHeader()->hide();
  setAccessibleName(accessible_name);
  connect(this, &QTableView::doubleClicked, this, &RowListView::row_chosen);
}

void RowListView::keyPressEvent(QKeyEvent* event) {
  // Return and Enter count only when there is a current row, and then they are consumed. Other
  // keys, and these keys without a row, keep QTableView's handling.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
    emit row_chosen();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace mervik
