/*
 * Edits the machine's six day-zone boundaries. A check box turns the zones on, seven labels show
 * each zone's start, and six time edits hold the ends of zones 1 to 6, with zone 7 always ending
 * at 24:00:00. build_hook creates the widgets that every other method here uses. show_hook loads
 * the document's time_ranges into them, end_edited keeps the ends in order while the user types,
 * and store_hook checks the ends and writes them back.
 */
#include "configurator/pages/time_ranges_page.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "configurator/pages/time_ranges_page_messages.hpp"
#include "configurator/pages/time_ranges_page_rows.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/time_edit.hpp"

namespace mervik {

namespace m = msg::time_ranges_page;

namespace {

// Written to the first range to mark the zones as unset; time_ranges_set reads any value at or
// above 240000 as unset.
constexpr uint32_t kDontChange = 0xFFFFFFFF;

// Times are packed as decimal hhmmss: 135959 is 13:59:59 and passes, while 126000 fails because
// its minutes, 60, exceed 59.
bool valid_time(uint32_t v) { return v < 240000 && v / 100 % 100 <= 59 && v % 100 <= 59; }

// The start a zone takes from the end before it, e.g. 93005 gives "9:30:05 -"; the hour is not
// zero-padded.
QString start_text(uint32_t hhmmss) {
  return QString::asprintf("%u:%02u:%02u -", hhmmss / 10000, hhmmss / 100 % 100, hhmmss % 100);
}

}  // namespace

TimeRangesPage::TimeRangesPage(PageContext& context) : RowPage(kTimeRangesPage, context, time_ranges_page_form()) {
  build();
}

QWidget* TimeRangesPage::build_hook(int id) {
  if (id != kTimeRangesHook) return nullptr;
  auto* w = new QWidget;
  auto* column = new QVBoxLayout(w);
  column->setContentsMargins(0, 0, 0, 0);
  box_ = new QCheckBox(qtext(m::set_time_zones));
  box_->setObjectName("time_ranges.box");
  column->addWidget(box_);
  auto* grid = new QGridLayout;
  grid->setContentsMargins(20, 4, 0, 0);
  grid->setHorizontalSpacing(10);
  column->addLayout(grid);
  // Seven rows, one per zone; the last row leaves the loop early, so zones 1 to 6 get an end edit
  // and zone 7 a fixed end.
  for (size_t zone = 0; zone < 7; ++zone) {
    const int row = static_cast<int>(zone);
    auto* name = new QLabel(qtext(m::zone_label, {MessageArg(static_cast<unsigned>(zone + 1))}));
    starts_[zone] = new QLabel(start_text(0));
    starts_[zone]->setObjectName(QString("zone_start_%1").arg(zone + 1));
    grid->addWidget(name, row, 0);
    grid->addWidget(starts_[zone], row, 1, Qt::AlignRight);
    if (zone == 6) {
      grid->addWidget(new QLabel(QStringLiteral("24:00:00")), row, 2);
      break;
    }
    auto* end = new TimeEdit;
    end->setObjectName(QString("time_ranges_%1").arg(zone + 1));
    name->setBuddy(end);
    // The spoken name is the label without its trailing colon, e.g. "Zone 3:" becomes "Zone 3".
    end->setAccessibleName(name->text().chopped(1).trimmed());
    grid->addWidget(end, row, 2);
    ends_[zone] = end;
    // zone is captured by value, so each edit reports its own index.
    connect(end, &TimeEdit::time_changed, this, [this, zone] { end_edited(zone); });
  }
  grid->setColumnStretch(3, 1);
  connect(box_, &QCheckBox::toggled, this, [this] {
    update_enabled();
    context().changed();
  });
  return w;
}

// A start label's index is its zone number minus one, so the end at index i sets the start label
// at i + 1.
void TimeRangesPage::show_start(size_t zone, uint32_t hhmmss) { starts_[zone]->setText(start_text(hhmmss)); }

void TimeRangesPage::update_enabled() {
  for (TimeEdit* end : ends_) end->setEnabled(box_->isChecked());
}

// The six ends stay in order: the ends before the edited one that lie later, and
// the ends after it that lie earlier, take its time. A part still waiting for its
// second digit is no time yet (typing 10 would push the ends before it to 1:00).
void TimeRangesPage::end_edited(size_t index) {
  context().changed();
  // The page is already marked changed, so a half-typed part still counts as an edit even though
  // it moves no other end.
  if (ends_[index]->field().pending()) return;
  const uint32_t time = ends_[index]->hhmmss();
  show_start(index + 1, time);
  // Walks back from index - 1 to 0, and i-- > 0 avoids unsigned underflow when index is 0.
  // Example: ends 8:00, 12:00, 18:00 with the third set to 10:00: 12:00 takes 10:00, and 8:00
  // stops the walk.
  for (size_t i = index; i-- > 0;) {
    if (ends_[i]->hhmmss() <= time) break;
    ends_[i]->set_hhmmss(time);
    show_start(i + 1, time);
  }
  // The same forward: later ends lying before the new time take it, up to the first one at or
  // after it.
  for (size_t i = index + 1; i < ends_.size(); ++i) {
    if (ends_[i]->hhmmss() >= time) break;
    ends_[i]->set_hhmmss(time);
    show_start(i + 1, time);
  }
}

void TimeRangesPage::show_hook(int id) {
  if (id != kTimeRangesHook) return;
  const uint32_t* ranges = context().document.time.time_ranges;
  const bool set = time_ranges_set(ranges);
  box_->setChecked(set);
  for (size_t i = 0; i < 6; ++i) {
    // A stored time that is no time of day, and every end while the zones are unset, shows as
    // 0:00:00.
    const uint32_t time = set && valid_time(ranges[i]) ? ranges[i] : 0;
    ends_[i]->set_hhmmss(time);
    show_start(i + 1, time);
  }
  // Called outright because setChecked emits toggled only when the state changes.
  update_enabled();
}

bool TimeRangesPage::store_hook(int id) {
  if (id != kTimeRangesHook) return true;
  uint32_t* ranges = context().document.time.time_ranges;
  if (!box_->isChecked()) {
    ranges[0] = kDontChange;  // the other five keep their values
    return true;
  }
  uint32_t times[6];
  for (unsigned i = 0; i < 6; ++i) {
    times[i] = ends_[i]->hhmmss();
    // The first failing end is reported with 1-based zone numbers, e.g. zone 3 at 9:00 after zone
    // 2 at 10:00 gives arguments 3 and 2.
    if (!valid_time(times[i])) return refuse(m::bad_zone_time, {MessageArg(i + 1)});
    if (i > 0 && times[i] < times[i - 1]) return refuse(m::zone_smaller, {MessageArg(i + 1), MessageArg(i)});
  }
  // The document changes only after all six ends pass, so a refusal leaves the stored ranges as
  // they were.
  std::copy(times, times + 6, ranges);
  return true;
}

}  // namespace mervik
