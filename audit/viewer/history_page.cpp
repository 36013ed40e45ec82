/*
 * Shows one machine's visits from the fleet history as a chart and a table, with the controls that
 * choose where that history is kept. The constructor builds the widgets, opens the store at the
 * given location and collects the serial's visits into visits_; fill_chart and fill_table then
 * both read visits_, and they run only when it holds at least one visit. The page writes no
 * settings itself: the database field and the automatic box hand their values to the callbacks in
 * settings_, which its owner supplies and which may be empty.
 */
#include "audit/viewer/history_page.hpp"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "audit/history/fleet_listing.hpp"
#include "audit/history/history_messages.hpp"
#include "audit/viewer/history_messages.hpp"
#include "common/widgets/qt_text.hpp"

namespace mervik {

namespace m = msg::viewer_history;
namespace h = msg::history;

namespace {

// Copies the brace list of arguments into the vector format_message takes, so callers write
// tr_text(m::none, lang, {MessageArg(serial)}).
QString tr_text(const Message& message, uint8_t lang, std::initializer_list<MessageArg> args = {}) {
  return QString::fromStdString(format_message(message, lang, std::vector<MessageArg>(args)));
}

constexpr int kMargin = 8;

// Visit times are stored as "yyyy-MM-dd HH:mm:ss" text; a text not in that form yields an invalid
// QDateTime.
QDateTime visit_time(const std::string& taken_at) {
  return QDateTime::fromString(QString::fromStdString(taken_at), "yyyy-MM-dd HH:mm:ss");
}

// Shifts minor units left by decimal_point digits: 12345 with 2 gives 123.45; an absent point
// counts as 0 and gives 12345, and a zero or negative one leaves the value unchanged.
double amount(int64_t minor, std::optional<int64_t> decimal_point) {
  double v = static_cast<double>(minor);
  for (int64_t i = 0; i < decimal_point.value_or(0); ++i) v /= 10;
  return v;
}

}  // namespace

HistoryPage::HistoryPage(const std::string& serial, const std::string& location, HistoryPageSettings settings,
                         uint8_t lang, QWidget* parent)
    : QWidget(parent), language_index_(lang), settings_(std::move(settings)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);

  auto* where = new QHBoxLayout;
  auto* database_label = new QLabel(tr_text(m::database, lang), this);
  database_ = new QLineEdit(settings_.database, this);
  database_->setPlaceholderText(QString::fromStdString(history::default_history_location(false)));
  database_->setAccessibleName(spoken(database_label->text()));
  database_label->setBuddy(database_);
  apply_ = new QPushButton(tr_text(m::apply, lang), this);
  apply_->setAccessibleName(spoken(apply_->text()));
  where->addWidget(database_label);
  where->addWidget(database_, 1);
  where->addWidget(apply_);
  layout->addLayout(where);
  automatic_ = new QCheckBox(tr_text(m::automatic, lang), this);
  // Set before the toggled signal is connected below, so showing the stored state does not call
  // automatic_changed and write it back.
  automatic_->setChecked(settings_.automatic);
  automatic_->setAccessibleName(spoken(automatic_->text()));
  layout->addWidget(automatic_);
  connect(apply_, &QPushButton::clicked, this, [this] {
    if (settings_.database_changed) settings_.database_changed(database_->text().trimmed());
  });
  // Return in the field clicks Apply, so both paths pass through the same trimming and the same
  // empty-callback check.
  connect(database_, &QLineEdit::returnPressed, apply_, &QPushButton::click);
  connect(automatic_, &QCheckBox::toggled, this, [this](bool on) {
    if (settings_.automatic_changed) settings_.automatic_changed(on);
  });

  message_ = new QLabel(this);
  message_->setWordWrap(true);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(message_);
  view_ = new QChartView(this);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setMinimumHeight(320);
  layout->addWidget(view_, 3);
  auto* caption = new QLabel(tr_text(m::table_caption, lang), this);
  layout->addWidget(caption);
  table_ = new QTableWidget(this);
  table_->setAccessibleName(spoken(caption->text()));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();  // the date names the row
  table_->setMinimumHeight(200);
  caption->setBuddy(table_);
  layout->addWidget(table_, 2);

  // The visits of this machine; a history that cannot be read says why.
  std::string problem;
  if (serial.empty()) {
    problem = format_message(m::no_serial, lang);
  } else {
    history::DbError e;
    // When opening fails, store is null and e holds the fault, so no walk happens.
    auto store = history::HistoryStore::open(location, false, e);
    if (store) {
      // Each visit is moved into visits_ in the order walk_visits hands them over; fill_table
      // treats the last one as the latest.
      e = history::walk_visits(*store, {serial, "", ""}, [&](history::Visit&& v) { visits_.push_back(std::move(v)); });
    } else if (e.fault == history::DbFault::CannotOpen && !history::is_server_location(location)) {
      e = {};  // no history file yet: no history
    }
    // A fault wins over an empty history; with neither, problem stays empty and the message label
    // is hidden.
    if (e) {
      const std::vector<MessageArg> args{MessageArg(location), MessageArg(e.detail)};
      problem = format_message(h::database_fault(e.fault), lang, args);
    } else if (visits_.empty()) {
      problem = format_message(m::none, lang, std::vector<MessageArg>{MessageArg(serial)});
    }
  }
  message_->setText(QString::fromStdString(problem));
  message_->setVisible(!problem.empty());
  // The message and the visits are shown independently, so a walk that reported a fault after
  // handing over some visits shows both.
  view_->setVisible(!visits_.empty());
  caption->setVisible(!visits_.empty());
  table_->setVisible(!visits_.empty());
  if (!visits_.empty()) {
    fill_chart(serial);
    fill_table();
  }
}

void HistoryPage::fill_chart(const std::string& serial) {
  const uint8_t lang = language_index_;
  auto* chart = new QChart;
  chart->setTitle(tr_text(m::chart_title, lang, {MessageArg(serial)}));
  auto* vends = new QLineSeries;
  vends->setName(tr_text(h::vends, lang));
  auto* value = new QLineSeries;
  value->setName(tr_text(h::value, lang));
  // A visit without vends or without value adds no point to that series, so its line runs straight
  // from the point before to the point after.
  for (const history::Visit& v : visits_) {
    // QDateTimeAxis reads x values as milliseconds since the epoch, hence the conversion.
    const qreal at = static_cast<qreal>(visit_time(v.taken_at).toMSecsSinceEpoch());
    if (v.vends) vends->append(at, static_cast<qreal>(*v.vends));
    if (v.value) value->append(at, amount(*v.value, v.decimal_point));
  }
  chart->addSeries(vends);
  chart->addSeries(value);
  auto* time_axis = new QDateTimeAxis;
  time_axis->setFormat("yyyy-MM-dd");
  time_axis->setTickCount(7);
  chart->addAxis(time_axis, Qt::AlignBottom);
  auto* vends_axis = new QValueAxis;
  vends_axis->setTitleText(vends->name());
  vends_axis->setLabelFormat("%d");
  chart->addAxis(vends_axis, Qt::AlignLeft);
  auto* value_axis = new QValueAxis;
  value_axis->setTitleText(value->name());
  chart->addAxis(value_axis, Qt::AlignRight);
  // Qt attaches a series to an axis only once both have been added to the chart, which is why the
  // adds come first.
  vends->attachAxis(time_axis);
  vends->attachAxis(vends_axis);
  value->attachAxis(time_axis);
  value->attachAxis(value_axis);
  // Set after attaching so both value ranges start at zero however small the counts are.
  vends_axis->setMin(0);
  value_axis->setMin(0);
  chart->legend()->setAlignment(Qt::AlignBottom);
  view_->setChart(chart);
  view_->setAccessibleName(chart->title());
}

void HistoryPage::fill_table() {
  const uint8_t lang = language_index_;
  // One column per product the machine ever had, in page order.
  std::vector<std::pair<std::string, std::string>> products;  // section, cell
  // Collects each (section, cell) pair once, by a linear scan over those already found, from every
  // visit, so a product sold in only some visits still gets a column.
  for (const history::Visit& v : visits_)
    for (const history::ProductVisit& p : v.products) {
      bool known = false;
      for (const auto& [section, cell] : products) known = known || (section == p.section && cell == p.cell);
      if (known) continue;
      products.emplace_back(p.section, p.cell);
    }
  std::sort(products.begin(), products.end(), [](const auto& a, const auto& b) {
    return history::product_before(a.first, a.second, b.first, b.second);
  });
  // A product seen in several visits keeps the title from the last of them in visits_, since each
  // later assignment overwrites the earlier one.
  std::map<std::pair<std::string, std::string>, std::string> names;
  for (const history::Visit& v : visits_)
    for (const history::ProductVisit& p : v.products)
      names[{p.section, p.cell}] = history::product_title(p.section, p.cell, p.name, lang);
  QStringList headers{tr_text(h::visit_date, lang), tr_text(h::days, lang), tr_text(h::vends, lang),
                      tr_text(h::value, lang)};
  for (const auto& key : products) {
    const std::string& name = names[key];
    // The header is the cell, with the product title on a second line when there is one, for
    // example "12" and "Cola" give "12\nCola".
    headers << QString::fromStdString(key.second + (name.empty() ? "" : "\n" + name));
  }
  table_->setColumnCount(static_cast<int>(headers.size()));
  table_->setHorizontalHeaderLabels(headers);
  table_->setRowCount(static_cast<int>(visits_.size()));
  auto cell = [&](int row, int column, const std::string& text, bool number) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(row, column, item);
  };
  // The latest visit first: what to bring next.
  int row = 0;
  // Rows run over visits_ from its end, so row 0 is its last visit.
  for (auto v = visits_.rbegin(); v != visits_.rend(); ++v, ++row) {
    std::string when = v->taken_at;
    if (v->dated_by_file) when += " " + std::string(message_text(h::file_time, lang));
    if (v->new_series) when += " (" + std::string(message_text(h::series_start, lang)) + ")";
    cell(row, 0, when, false);
    cell(row, 1, v->days ? std::to_string(*v->days) : "", true);
    cell(row, 2, v->vends ? std::to_string(*v->vends) : "", true);
    cell(row, 3, history::money_text(v->value, v->decimal_point), true);
    for (const history::ProductVisit& p : v->products) {
      // The pair is always found, since products was built from these same visits; product k of
      // the sorted list goes in column 4 + k, after the four fixed columns.
      const auto at = std::find(products.begin(), products.end(), std::make_pair(p.section, p.cell));
      cell(row, 4 + static_cast<int>(at - products.begin()), p.units ? std::to_string(*p.units) : "", true);
    }
  }
  // Runs after every cell and header is set, so the widths fit the longest texts, two-line headers
  // included.
  table_->resizeColumnsToContents();
}

}  // namespace mervik
