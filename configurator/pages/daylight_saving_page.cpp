/*
 * Builds the daylight-saving page: a "set zone" box, three text rows describing the chosen rule,
 * and a list of the time zones from the page context. Choosing a row picks that zone's rule, and
 * the list highlights every row that shares its rule_number. show_hook looks for the row whose
 * rule equals the document's dls_rule and appends an "Unknown" row when none matches. With no rule
 * set, show_hook instead preselects a row of context().zones->current_rule_number. store_hook
 * copies the chosen rule into the document and sets valid to 1, or only clears valid when the box
 * is off. chosen_ is the state the methods share, with -1 meaning no row.
 */
#include "configurator/pages/daylight_saving_page.hpp"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>

#include "common/widgets/qt_text.hpp"
#include "common/widgets/value_label.hpp"
#include "configurator/pages/daylight_saving_page_messages.hpp"
#include "configurator/pages/daylight_saving_page_rows.hpp"
#include "configurator/pages/daylight_saving_page_texts.hpp"
#include "configurator/shell/gui_text.hpp"

namespace mervik {

namespace m = msg::daylight_saving_page;

namespace {

// Returned when the context has no zone table, so zones() always has a list to return a reference
// to.
const std::vector<TimeZoneEntry> kNoZones;

}  // namespace

DaylightSavingPage::DaylightSavingPage(PageContext& context)
    : RowPage(kDaylightSavingPage, context, daylight_saving_page_form()) {
  build();
  // The list takes the height the page is given.
  if (auto* columns = qobject_cast<QBoxLayout*>(layout()))
    if (auto* column = qobject_cast<QBoxLayout*>(columns->itemAt(0)->layout()))
      column->setStretchFactor(list_->parentWidget(), 1);
}

const std::vector<TimeZoneEntry>& DaylightSavingPage::zones() const {
  return context().zones ? context().zones->entries : kNoZones;
}

const TimeZoneEntry& DaylightSavingPage::entry(int row) const {
  const auto& list = zones();
  // A row past the zone table can only be the "Unknown" row, which is present only while unknown_
  // holds a value.
  return static_cast<size_t>(row) < list.size() ? list[static_cast<size_t>(row)] : *unknown_;
}

QWidget* DaylightSavingPage::build_hook(int id) {
  if (id != kDaylightSavingZoneHook) return nullptr;
  auto* w = new QWidget;
  auto* column = new QVBoxLayout(w);
  column->setContentsMargins(0, 0, 0, 0);
  box_ = new QCheckBox(qtext(m::set_zone));
  box_->setObjectName("dls_rule.box");
  column->addWidget(box_);

  auto* texts = new QGridLayout;
  texts->setContentsMargins(0, 4, 0, 4);
  auto add_text = [&](int row, const Message& label, const char* name) {
    auto* caption = new QLabel(qtext(label));
    auto* value = new ValueLabel(caption->text(), ui_language().language_index);
    // Each value reads "-" until show_texts fills it.
    value->set_value(QStringLiteral("-"));
    value->setObjectName(name);
    texts->addWidget(caption, row, 0);
    texts->addWidget(value, row, 1);
    return value;
  };
  offset_ = add_text(0, m::summer_offset, "dls_offset");
  summer_ = add_text(1, m::summer_day, "dls_summer_day");
  winter_ = add_text(2, m::winter_day, "dls_winter_day");
  texts->setColumnStretch(1, 1);
  column->addLayout(texts);

  list_ = new QListWidget;
  list_->setObjectName("dls_zones");
  list_->setAccessibleName(spoken(box_->text()));
  list_->setUniformItemSizes(true);
  // The page highlights the rows itself: every zone of the chosen rule.
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  QStringList names;
  names.reserve(static_cast<qsizetype>(zones().size()));
  for (const TimeZoneEntry& zone : zones()) names.push_back(QString::fromStdString(zone.display_name));
  list_->addItems(names);
  column->addWidget(list_, 1);

  // Only a new current row counts as a choice; clicking makes a row current even though the list
  // selects nothing itself.
  connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { row_became_current(current.row()); });
  connect(box_, &QCheckBox::toggled, this, [this](bool on) {
    list_->setEnabled(on);
    // While context().reload is set, only the list's enabling follows the box: the document is not
    // marked changed and the focus stays where it is.
    if (context().reload) return;
    context().changed();
    list_->setFocus();
  });
  return w;
}

void DaylightSavingPage::row_became_current(int row) {
  // showing_ screens out the current-row move that choose makes itself; picking the already chosen
  // row again does nothing.
  if (showing_ || row < 0 || row == chosen_) return;
  // A row of the chosen rule changes nothing: the rule is the same.
  if (chosen_ >= 0 && entry(row).rule_number == entry(chosen_).rule_number) return;
  chosen_ = row;
  context().changed();
  highlight();
  show_texts();
}

void DaylightSavingPage::choose(int row) {
  chosen_ = row;
  highlight();
  show_texts();
  if (row < 0) return;
  showing_ = true;
  // NoUpdate moves only the current index and leaves highlight's selection as it is; showing_
  // keeps row_became_current from taking this as a user's choice.
  list_->selectionModel()->setCurrentIndex(list_->model()->index(row, 0), QItemSelectionModel::NoUpdate);
  showing_ = false;
}

// Every row of the chosen rule, as runs of neighbouring rows.
void DaylightSavingPage::highlight() {
  QItemSelection selection;
  int first = -1;
  if (chosen_ >= 0) {
    const int number = entry(chosen_).rule_number;
    const int rows = list_->count();
    for (int row = 0; row < rows;) {
      if (entry(row).rule_number != number) {
        ++row;
        continue;
      }
      // Rows 3, 4 and 7 with the chosen rule number give the runs 3..4 and 7..7, and first becomes
      // 3.
      int end = row;
      while (end + 1 < rows && entry(end + 1).rule_number == number) ++end;
      selection.select(list_->model()->index(row, 0), list_->model()->index(end, 0));
      if (first < 0) first = row;
      row = end + 1;
    }
  }
  list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  // The chosen row is scrolled to last, so it stays in view even when the first run lies far from
  // it.
  if (first >= 0) list_->scrollToItem(list_->item(first));
  if (chosen_ >= 0) list_->scrollToItem(list_->item(chosen_));
}

void DaylightSavingPage::show_texts() {
  // With no row chosen, describe_dls_rule is given nullptr and the language index.
  const DlsTexts texts = describe_dls_rule(chosen_ >= 0 ? &entry(chosen_).rule : nullptr,
                                           ui_language().language_index);
  offset_->set_value(QString::fromStdString(texts.offset));
  summer_->set_value(QString::fromStdString(texts.summer));
  winter_->set_value(QString::fromStdString(texts.winter));
}

void DaylightSavingPage::show_hook(int id) {
  if (id != kDaylightSavingZoneHook) return;
  const auto& list = zones();
  const DlsRule& rule = context().document.time.dls_rule;
  // The "Unknown" row of an earlier showing goes.
  if (unknown_) {
    // The "Unknown" row was appended after the table's rows, so it is the last item.
    delete list_->takeItem(list_->count() - 1);
    unknown_.reset();
  }
  int chosen = -1;
  const bool set = rule.valid == 1;
  if (set) {
    for (size_t i = 0; i < list.size() && chosen < 0; ++i)
      if (rules_equal(list[i].rule, rule)) chosen = static_cast<int>(i);
    if (chosen < 0) {
      int number = 0;
      // The "Unknown" entry gets a rule_number one above the table's largest, such as 13 when the
      // numbers reach 12, so highlight marks it alone; with an empty table it gets 0.
      for (const TimeZoneEntry& zone : list) number = std::max(number, zone.rule_number + 1);
      unknown_ = TimeZoneEntry{message_text(m::unknown_zone, ui_language().language_index).data(), 0, rule, number};
      list_->addItem(qtext(m::unknown_zone));
      chosen = list_->count() - 1;
    }
  } else {
    // With no rule set, the rows of the context's current rule number are shown while the box
    // stays unchecked and the list disabled; storing then still writes valid 0.
    const int own = context().zones ? context().zones->current_rule_number : -1;
    for (size_t i = 0; i < list.size() && chosen < 0 && own >= 0; ++i)
      if (list[i].rule_number == own) chosen = static_cast<int>(i);
  }
  box_->setChecked(set);
  list_->setEnabled(set);
  choose(chosen);
}

bool DaylightSavingPage::store_hook(int id) {
  if (id != kDaylightSavingZoneHook) return true;
  DlsRule& rule = context().document.time.dls_rule;
  if (!box_->isChecked()) {
    rule.valid = 0;
    return true;
  }
  // With the box on and no row chosen, for example no current rule number and no click yet, the
  // store is refused.
  if (chosen_ < 0) return refuse(m::zone_not_selected);
  const DlsRule& chosen = entry(chosen_).rule;
  // The three rule values are copied field by field, and only then is the rule marked valid.
  rule.shift = chosen.shift;
  rule.start = chosen.start;
  rule.end = chosen.end;
  rule.valid = 1;
  return true;
}

}  // namespace mervik
