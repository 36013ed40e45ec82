#include "audit/viewer/sales_page.hpp"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "audit/reading/printable_text.hpp"
#include "audit/viewer/viewer_messages.hpp"
#include "common/widgets/qt_text.hpp"

namespace mervik {

namespace m = msg::viewer;

namespace {

QString tr_text(const Message& message, uint8_t lang) { return QString::fromUtf8(message_text(message, lang)); }

constexpr int kMargin = 8;
constexpr int kRowHeight = 30;     // two bars and the gap of one product
constexpr int kChartFrame = 140;  // title, legend and the value axis

// The products on the axis as "cell – name" (the cell alone for an unnamed one), so
// that two cells with one name are told apart; a label that several products share
// (one cell in two sections) gets its section, as the axis needs each label once.
QStringList product_labels(const MachineSales& sales, uint8_t lang) {
  QStringList labels;
  for (const ProductSales& p : sales.products) {
    const QString cell = QString::fromStdString(p.product);
    const QString name = QString::fromStdString(printable_text(p.name)).trimmed();
    labels << (name.isEmpty() ? cell : cell + QString::fromUtf8(" \u2013 ") + name);
  }
  for (qsizetype i = 0; i < labels.size(); ++i)
    if (labels.count(labels[i]) > 1) {
      const QString label = labels[i];
      for (qsizetype k = i; k < labels.size(); ++k)
        if (labels[k] == label) {
          const ProductSales& p = sales.products[static_cast<size_t>(k)];
          labels[k] = label + " (" + tr_text(audit_page_title(p.section), lang) + ")";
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
  // The bars' own labels would show a number as Qt writes it (475.5, and nothing for a
  // bar of 0): each bar gets the text of the product page instead (place_labels).
  series->setLabelsVisible(false);
  connect(chart, &QChart::plotAreaChanged, this, [this] { place_labels(); });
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

  // One text per bar: the count, or the amount in the file's money format as on the
  // product page; an absent counter shows as 0, as its bar does.
  for (QGraphicsSimpleTextItem* label : labels_) delete label;
  labels_.clear();
  label_texts_.clear();
  for (auto p = sales_.products.rbegin(); p != sales_.products.rend(); ++p)
    for (bool is_total : {false, true}) {
      const std::optional<uint32_t> count = is_total ? p->tot_count : p->res_count;
      const std::optional<uint32_t> amount = is_total ? p->tot_value : p->res_value;
      QString text = value ? QString::fromStdString(sales_.money(amount.value_or(0)))
                           : QString::number(count.value_or(0));
      label_texts_ << text;
      auto* label = new QGraphicsSimpleTextItem(text, view_->chart());
      label->setBrush(Qt::black);
      labels_.push_back(label);
    }
  place_labels();
}

// Each text just right of its bar's end, in the middle of the bar: the two sets share a
// category's band (half of it), the first set below the second.
void SalesPage::place_labels() {
  QChart* chart = view_->chart();
  auto* series = static_cast<QAbstractBarSeries*>(chart->series().front());
  const double band = series->barWidth() / 2;
  for (size_t i = 0; i < labels_.size(); ++i) {
    const int category = static_cast<int>(i / 2);
    const int set = static_cast<int>(i % 2);
    const QBarSet* bars = set == 0 ? since_reset_ : total_;
    const double centre = category - series->barWidth() / 2 + band * (set + 0.5);
    const QPointF end = chart->mapToPosition(QPointF(bars->at(category), centre), series);
    const QRectF box = labels_[i]->boundingRect();
    labels_[i]->setPos(end.x() + 4, end.y() - box.height() / 2);
  }
}

QStringList SalesPage::value_labels() const {
  // Kept bottom-up as the chart draws them; given top-down, product by product.
  QStringList top_down;
  for (qsizetype i = label_texts_.size() - 2; i >= 0; i -= 2) top_down << label_texts_[i] << label_texts_[i + 1];
  return top_down;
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
