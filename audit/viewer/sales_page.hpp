#pragma once
// The "Sales" page: the paid vends of every product of the open file as a bar chart,
// since the last reset and in total, by number or by value, saved as a PNG picture
// on request. The numbers are those of the product pages.
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "audit/sales/product_sales.hpp"

class QComboBox;
class QLabel;
class QPushButton;
class QChartView;
class QBarSet;
class QBarCategoryAxis;
class QValueAxis;
class QGraphicsSimpleTextItem;

namespace mervik {

class SalesPage : public QWidget {
 public:
  enum class Measure { Count = 0, Value = 1 };

  SalesPage(const AuditData& data, uint8_t language_index, QWidget* parent = nullptr);

  void set_measure(Measure measure);
  Measure measure() const;
  // The "Save as picture" button asks the window for a file name: it is enabled once
  // the window has given it something to call.
  void set_save_handler(std::function<void()> handler);
  // The chart as a PNG image.
  QByteArray picture_png() const;

  QComboBox* measure_box() const { return measure_box_; }
  QPushButton* save_button() const { return save_; }
  QChartView* chart_view() const { return view_; }
  // The products on the axis, top to bottom, and the bars shown for them.
  QStringList categories() const;
  std::vector<double> since_reset_bars() const;
  std::vector<double> total_bars() const;
  // The texts beside the bars, top to bottom, each product's "since reset" then "total".
  QStringList value_labels() const;

 private:
  void show_measure();
  void place_labels();

  MachineSales sales_;
  uint8_t language_index_;
  QComboBox* measure_box_;
  QPushButton* save_;
  QChartView* view_;
  QLabel* empty_;
  QBarSet* since_reset_;
  QBarSet* total_;
  QBarCategoryAxis* products_axis_;
  QValueAxis* values_axis_;
  std::function<void()> save_handler_;
  std::vector<QGraphicsSimpleTextItem*> labels_;  // owned by the chart, bottom to top
  QStringList label_texts_;
};

}  // namespace mervik
