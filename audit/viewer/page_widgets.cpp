/*
 * Builds the Qt widgets for the audit pages from the texts the page builders return. A list page
 * puts a PageList into a read-only table model and sizes each column to its header and its widest
 * cell. A products page adds two filter boxes whose clicks rebuild its list through the same fill
 * path. A form page lays groups of labelled read-only fields out in a two-column grid.
 * make_audit_page picks the widget for a page kind and returns null for History, which the window
 * builds itself.
 */
#include "audit/viewer/page_widgets.hpp"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "audit/pages/page_messages.hpp"
#include "audit/viewer/sales_page.hpp"

namespace mervik {

namespace {

// The explicit length makes the whole std::string count as UTF-8, including any bytes after a zero
// byte.
QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The page's margin, kept on every side as the page follows the window.
constexpr int kMargin = 8;

}  // namespace

void PageListModel::set_list(PageList list) {
  // Resetting the model around the swap makes the attached view drop its old rows and columns and
  // ask again for the new counts.
  beginResetModel();
  list_ = std::move(list);
  endResetModel();
}

int PageListModel::rowCount(const QModelIndex& parent) const {
  // A table model has no children, so a valid parent gets zero rows and zero columns.
  return parent.isValid() ? 0 : static_cast<int>(list_.rows.size());
}

int PageListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(list_.headers.size());
}

QVariant PageListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const std::vector<std::string>& row = list_.rows[static_cast<size_t>(index.row())];
  size_t column = static_cast<size_t>(index.column());
  // A row shorter than the header list shows blank cells and never reads past its end.
  return column < row.size() ? QVariant(qs(row[column])) : QVariant();
}

QVariant PageListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only the horizontal header has texts; a section outside the header list gets an empty variant.
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  if (section < 0 || static_cast<size_t>(section) >= list_.headers.size()) return {};
  return qs(list_.headers[static_cast<size_t>(section)]);
}

ListPage::ListPage(PageList list, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  view_ = new QTableView(this);
  model_ = new PageListModel(view_);
  view_->setModel(model_);
  view_->setShowGrid(true);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setWordWrap(false);
  view_->verticalHeader()->hide();
  // Each row is the font's height plus 6 pixels, e.g. 16 + 6 = 22.
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  view_->horizontalHeader()->setHighlightSections(false);
  layout->addWidget(view_);
  // The list is filled only after the model is set, because fit_columns reads the view's header
  // and font.
  fill(std::move(list));
}

void ListPage::fill(PageList list) {
  model_->set_list(std::move(list));
  fit_columns();
}

// Each column as wide as its header and its widest text. Measuring the texts
// directly is several times faster than asking the view for each cell's size hint,
// which matters on the product pages of a hundred rows and twenty columns.
void ListPage::fit_columns() {
  const PageList& list = model_->list();
  QFontMetrics metrics(view_->font());
  // For example, a focus frame margin of 2 gives 2 × (2 + 1) + 2 = 8 pixels beyond the text's own
  // width.
  int padding = 2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1) + 2;
  QHeaderView* header = view_->horizontalHeader();
  for (size_t c = 0; c < list.headers.size(); ++c) {
    // Starting from the header's size hint means a column never gets narrower than its header
    // text.
    int width = header->sectionSizeHint(static_cast<int>(c));
    for (const std::vector<std::string>& row : list.rows)
      if (c < row.size()) width = std::max(width, metrics.horizontalAdvance(qs(row[c])) + padding);
    view_->setColumnWidth(static_cast<int>(c), width);
  }
}

// The base class starts with an empty list; refill fills it once both boxes exist.
ProductsPage::ProductsPage(const AuditData& data, AuditPage page, uint8_t language_index, QWidget* parent)
    : ListPage({}, parent), data_(data), page_(page), language_index_(language_index) {
  namespace m = msg::page;
  auto* group = new QGroupBox(QString::fromUtf8(message_text(m::filter, language_index)), this);
  auto* row = new QHBoxLayout(group);
  blocked_ = new QCheckBox(QString::fromUtf8(message_text(m::filter_blocked, language_index)), group);
  unnamed_ = new QCheckBox(QString::fromUtf8(message_text(m::filter_unnamed, language_index)), group);
  blocked_->setChecked(false);
  unnamed_->setChecked(true);
  row->addWidget(blocked_);
  row->addWidget(unnamed_);
  group->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  // layout() is the QVBoxLayout that ListPage made, so inserting at index 0 puts the filters above
  // the table.
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, group, 0, Qt::AlignLeft);
  // clicked comes only from user clicks, not from the setChecked calls above, so the constructor
  // refills once, at its end.
  connect(blocked_, &QCheckBox::clicked, this, &ProductsPage::refill);
  connect(unnamed_, &QCheckBox::clicked, this, &ProductsPage::refill);
  refill();
}

void ProductsPage::refill() {
  // Each click rebuilds the whole list from the audit data and sizes its columns again.
  ProductFilter filter{blocked_->isChecked(), unnamed_->isChecked()};
  fill(products_list(data_, page_, filter, language_index_));
}

FormPage::FormPage(const PageForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  auto fields = [](const PageGroup& group, QWidget* owner) {
    auto* layout = new QFormLayout(owner);
    for (const PageField& field : group.fields) {
      auto* edit = new QLineEdit(qs(field.value), owner);
      edit->setReadOnly(true);
      edit->setMinimumWidth(180);
      layout->addRow(qs(field.label), edit);
    }
    return layout;
  };
  // Ungrouped fields at the top left, the groups in two columns.
  int slot = 0;
  for (const PageGroup& group : form_) {
    QWidget* box;
    if (group.title.empty()) {
      box = new QWidget(this);
      // The plain widget's layout drops its margins, so ungrouped fields get no inset beyond the
      // grid's own.
      fields(group, box)->setContentsMargins(0, 0, 0, 0);
    } else {
      auto* frame = new QGroupBox(qs(group.title), this);
      fields(group, frame);
      box = frame;
    }
    // Row slot / 2, column slot % 2: the fourth box (slot 3) goes to row 1, column 1.
    grid->addWidget(box, slot / 2, slot % 2, Qt::AlignTop);
    ++slot;
  }
  // An empty stretching row after the last one keeps the boxes at the top. The empty column 2
  // takes the spare width, so the two columns keep their size.
  grid->setRowStretch(grid->rowCount(), 1);
  grid->setColumnStretch(2, 1);
}

QWidget* make_audit_page(AuditPage page, const AuditData& data, uint8_t lang, QWidget* parent) {
  switch (page) {
    case AuditPage::VmData: return new FormPage(vm_data_form(data, lang), parent);
    case AuditPage::Dates: return new FormPage(dates_form(data, lang), parent);
    case AuditPage::Powers: return new FormPage(powers_form(data, lang), parent);
    case AuditPage::Common: return new ListPage(common_list(data, lang), parent);
    case AuditPage::Coins: return new ListPage(coins_list(data, lang), parent);
    case AuditPage::Bills: return new ListPage(bills_list(data, lang), parent);
    case AuditPage::Events: return new ListPage(events_list(data, lang), parent);
    case AuditPage::Results: return new ListPage(results_list(data, lang), parent);
    case AuditPage::Snack1:
    case AuditPage::Snack2:
    case AuditPage::Coffee1:
    case AuditPage::Coffee2:
    case AuditPage::Virtual: return new ProductsPage(data, page, lang, parent);
    case AuditPage::Sales: return new SalesPage(data, lang, parent);
    case AuditPage::History: break;  // the window makes it: it needs the history's settings
  }
  // Reached only for History, so callers must handle a null page.
  return nullptr;
}

}  // namespace mervik
