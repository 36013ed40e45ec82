#include "audit/viewer/sales_page.hpp"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "audit/viewer/viewer_messages.hpp"

namespace mervik {

namespace m = msg::viewer;

namespace {

QString tr_text(const Message& message, uint8_t lang) { return QString::fromUtf8(message_text(message, lang)); }

// A label's text as a screen reader says it: without the mnemonic mark and the colon.
QString spoken(QString label) { return label.remove('&').remove(':').trimmed(); }

constexpr int kMargin = 8;
constexpr int kRowHeight = 30;     // two bars and the gap of one product
constexpr int kChartFrame = 140;  // title, legend and the value axis

// The products on the axis: their names (the cell of an unnamed one); a name that
// several products share gets its page and cell, as the axis needs each label once.
QStringList product_labels(const MachineSales& sales, uint8_t lang) {
  QStringList labels;
  for (const ProductSales& p : sales.products) {
    QString name = QString::fromStdString(p.name).trimmed();
    labels << (name.isEmpty() ? QString::fromStdString(p.product) : name);
  }
  for (qsizetype i = 0; i < labels.size(); ++i)
    if (labels.count(labels[i]) > 1) {
      const QString label = labels[i];
      for (qsizetype k = i; k < labels.size(); ++k)
        if (labels[k] == label) {
          const ProductSales& p = sales.products[static_cast<size_t>(k)];
          labels[k] = label + " (" + tr_text(audit_page_title(p.section), lang) + ", " +
                      QString::fromStdString(p.product) + ")";
        }
    }
  return labels;
}

}  // namespace

SalesPage::SalesPage(const AuditData& data, uint8_t lang, QWidget* parent)
    : QWidget(parent), sales_(machine_sales(data, lang)), language_index_(lang) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);

  auto* controls = new QHBoxLayout;
  auto* show_label = new QLabel(tr_text(m::sales_show, lang), this);
  measure_box_ = new QComboBox(this);
  measure_box_->addItem(tr_text(m::sales_count, lang));
  measure_box_->addItem(tr_text(m::sales_value, lang));
  measure_box_->setAccessibleName(spoken(show_label->text()));
  show_label->setBuddy(measure_box_);
  save_ = new QPushButton(tr_text(m::sales_save, lang), this);
  save_->setAccessibleName(spoken(save_->text()).remove("..."));
  save_->setEnabled(false);
  controls->addWidget(show_label);
  controls->addWidget(measure_box_);
  controls->addStretch(1);
  controls->addWidget(save_);
  layout->addLayout(controls);

  since_reset_ = new QBarSet(tr_text(m::sales_since_reset, lang));
  total_ = new QBarSet(tr_text(m::sales_total, lang));
  auto* series = new QHorizontalBarSeries;
  series->append(since_reset_);
  series->append(total_);

  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->addSeries(series);
  series->setLabelsVisible(true);
  series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
  series->setLabelsFormat("@value");
  series->setLabelsPrecision(12);  // money as the pages show it, not rounded to six digits
  since_reset_->setLabelColor(Qt::black);
  total_->setLabelColor(Qt::black);
  products_axis_ = new QBarCategoryAxis;
  // A horizontal bar chart draws its first category at the bottom: the products go in
  // last first, so that the list reads from the top as on the product pages.
  QStringList labels = product_labels(sales_, lang);
  std::reverse(labels.begin(), labels.end());
  products_axis_->append(labels);
  values_axis_ = new QValueAxis;
  chart->addAxis(products_axis_, Qt::AlignLeft);
  chart->addAxis(values_axis_, Qt::AlignBottom);
  series->attachAxis(products_axis_);
  series->attachAxis(values_axis_);
  chart->legend()->setAlignment(Qt::AlignBottom);

  view_ = new QChartView(chart, this);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setMinimumHeight(kChartFrame + kRowHeight * static_cast<int>(sales_.products.size()));
  view_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(view_, 1);

  empty_ = new QLabel(tr_text(m::sales_no_products, lang), this);
  layout->addWidget(empty_);
  const bool any = !sales_.products.empty();
  view_->setVisible(any);
  empty_->setVisible(!any);
  measure_box_->setEnabled(any);

  connect(measure_box_, &QComboBox::currentIndexChanged, this, [this] { show_measure(); });
  connect(save_, &QPushButton::clicked, this, [this] {
    if (save_handler_) save_handler_();
  });
  show_measure();
}

SalesPage::Measure SalesPage::measure() const { return static_cast<Measure>(measure_box_->currentIndex()); }

void SalesPage::set_measure(Measure measure) { measure_box_->setCurrentIndex(static_cast<int>(measure)); }

void SalesPage::set_save_handler(std::function<void()> handler) {
  save_handler_ = std::move(handler);
  save_->setEnabled(save_handler_ && !sales_.products.empty());
}

void SalesPage::show_measure() {
  const bool value = measure() == Measure::Value;
  // The value is the money text of the product page read as a number, so the bar and
  // the page cannot differ; an absent counter is a bar of 0.
  auto bar = [&](std::optional<uint32_t> count, std::optional<uint32_t> amount) {
    if (value) return QString::fromStdString(sales_.money(amount)).toDouble();
    return static_cast<double>(count.value_or(0));
  };
  QList<qreal> since_reset, total;
  for (auto p = sales_.products.rbegin(); p != sales_.products.rend(); ++p) {
    since_reset << bar(p->res_count, p->res_value);
    total << bar(p->tot_count, p->tot_value);
  }
  since_reset_->remove(0, since_reset_->count());
  total_->remove(0, total_->count());
  since_reset_->append(since_reset);
  total_->append(total);

  double highest = 0;
  for (qreal v : since_reset + total) highest = std::max(highest, static_cast<double>(v));
  values_axis_->setRange(0, highest > 0 ? highest * 1.1 : 1);
  values_axis_->applyNiceNumbers();
  const int decimals = value && sales_.decimal_point >= 1 && sales_.decimal_point <= 3 ? sales_.decimal_point : 0;
  values_axis_->setLabelFormat(QString("%.%1f").arg(decimals));
  values_axis_->setTitleText(tr_text(value ? m::sales_value : m::sales_count, language_index_));
  const QString title = tr_text(value ? m::sales_title_value : m::sales_title_count, language_index_);
  view_->chart()->setTitle(title);
  view_->setAccessibleName(title);
}

QByteArray SalesPage::picture_png() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  view_->grab().save(&buffer, "PNG");
  return bytes;
}

QStringList SalesPage::categories() const {
  QStringList labels = products_axis_->categories();
  std::reverse(labels.begin(), labels.end());
  return labels;
}

namespace {
std::vector<double> top_down(const QBarSet& set) {
  std::vector<double> bars;
  for (int i = set.count() - 1; i >= 0; --i) bars.push_back(set.at(i));
  return bars;
}
}  // namespace

std::vector<double> SalesPage::since_reset_bars() const { return top_down(*since_reset_); }

std::vector<double> SalesPage::total_bars() const { return top_down(*total_); }

}  // namespace mervik
