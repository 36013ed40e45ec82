#pragma once
// The "History" page: the open machine's visits from the fleet history, a chart of the
// paid vends and their value per visit over time, and per product the units sold since
// the previous visit. Above them, where the history is kept and whether every opened
// audit goes into it.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "audit/history/fleet_reports.hpp"

class QCheckBox;
class QChartView;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace mervik {

struct HistoryPageSettings {
  QString database;         // as the user gave it; empty: the default file
  bool automatic = false;   // every opened audit goes into the history
  std::function<void(const QString&)> database_changed;
  std::function<void(bool)> automatic_changed;
};

class HistoryPage : public QWidget {
 public:
  // Shows the visits of machine `serial` (empty: the file named none) from the history
  // at `location`.
  HistoryPage(const std::string& serial, const std::string& location, HistoryPageSettings settings,
              uint8_t language_index, QWidget* parent = nullptr);

  QLineEdit* database_edit() const { return database_; }
  QPushButton* apply_button() const { return apply_; }
  QCheckBox* automatic_box() const { return automatic_; }
  QLabel* message() const { return message_; }
  QChartView* chart_view() const { return view_; }
  QTableWidget* table() const { return table_; }
  const std::vector<history::Visit>& visits() const { return visits_; }

 private:
  void fill_chart(const std::string& serial);
  void fill_table();

  uint8_t language_index_;
  HistoryPageSettings settings_;
  std::vector<history::Visit> visits_;
  QLineEdit* database_;
  QPushButton* apply_;
  QCheckBox* automatic_;
  QLabel* message_;
  QChartView* view_;
  QTableWidget* table_;
};

}  // namespace mervik
