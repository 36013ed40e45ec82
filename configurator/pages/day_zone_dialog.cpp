/*
 * Builds the DAYZONE dialog: a grid of weekday columns and zone rows, each with its own check box.
 * A cell shows the slot's icon where period_marks says the boxes' period covers that zone on that
 * weekday. The boxes start from the edited Period's zone and day bits. Every toggle rebuilds a
 * Period from the boxes and redraws all 49 cells, storing in each cell's "marked" property whether
 * it shows the icon. The edited Period is written only in press_ok, so Cancel leaves it as it was;
 * edit_period runs the dialog modally on one of the eight slots.
 */
#include "configurator/pages/day_zone_dialog.hpp"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/widgets/dialog_messages.hpp"
#include "configurator/catalogue/period_messages.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

namespace {

enum class GridIcon { Check, Block, Empty };

// The grid's icons: a tick for a discount, a barred circle for a blocking, nothing.
QPixmap grid_icon(GridIcon kind) {
  // Empty is a transparent pixmap of the same 16 x 16 size, so every cell always holds a pixmap of
  // one size.
  constexpr int kSize = 16;
  QPixmap p(kSize, kSize);
  p.fill(Qt::transparent);
  QPainter painter(&p);
  painter.setRenderHint(QPainter::Antialiasing);
  if (kind == GridIcon::Check) {
    painter.setPen(QPen(QColor(0, 140, 40), 2.5));
    painter.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
  } else if (kind == GridIcon::Block) {
    painter.setPen(QPen(QColor(200, 30, 30), 2));
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    painter.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 4.5));
  }
  return p;
}

}  // namespace

DayZoneDialog::DayZoneDialog(Period& period, unsigned slot, const uint32_t* time_ranges, QWidget* parent)
    : QDialog(parent), period_(period), blocking_(is_blocking_slot(slot)) {
  const uint8_t language = ui_language().language_index;
  // Masking with 7 keeps the index inside the eight titles; slot 9 would show the title of slot 1.
  setWindowTitle(qtext(*msg::period::kSlotTitles[slot & 7]));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(4);
  for (unsigned w = 0; w < 7; ++w) {
    const QString day = QString::fromStdString(weekday_heading(w, language));
    auto* heading = new QLabel(day);
    heading->setAlignment(Qt::AlignCenter);
    day_boxes_[w] = new QCheckBox;
    day_boxes_[w]->setObjectName(QStringLiteral("day_%1").arg(w));
    day_boxes_[w]->setAccessibleName(day);
    day_boxes_[w]->setChecked((period.days & weekday_bit(w)) != 0);
    heading->setBuddy(day_boxes_[w]);
    // Columns 0 and 1 hold the zone label and zone box, so weekday w sits in column w + 2; row 0
    // holds the headings and row 1 the day boxes.
    grid->addWidget(heading, 0, static_cast<int>(w) + 2, Qt::AlignCenter);
    grid->addWidget(day_boxes_[w], 1, static_cast<int>(w) + 2, Qt::AlignCenter);
  }
  for (unsigned z = 1; z <= 7; ++z) {
    // Zone z lands on grid row z + 1, below the heading and day-box rows: zone 1 on row 2, zone 7
    // on row 8.
    const int row = static_cast<int>(z) + 1;
    zone_labels_[z - 1] = new QLabel(QString::fromStdString(mervik::zone_label(z, time_ranges, language)));
    zone_boxes_[z - 1] = new QCheckBox;
    zone_boxes_[z - 1]->setObjectName(QStringLiteral("zone_%1").arg(z));
    zone_boxes_[z - 1]->setAccessibleName(zone_labels_[z - 1]->text());
    zone_boxes_[z - 1]->setChecked((period.zones & zone_bit(z)) != 0);
    zone_labels_[z - 1]->setBuddy(zone_boxes_[z - 1]);
    grid->addWidget(zone_labels_[z - 1], row, 0);
    grid->addWidget(zone_boxes_[z - 1], row, 1);
    for (unsigned w = 0; w < 7; ++w) {
      auto* cell = new QLabel;
      cell->setFixedSize(18, 18);
      cell->setAlignment(Qt::AlignCenter);
      cells_[z - 1][w] = cell;
      grid->addWidget(cell, row, static_cast<int>(w) + 2, Qt::AlignCenter);
    }
  }
  // Any toggle redraws the whole grid from the boxes; the edited Period is untouched until OK.
  for (QCheckBox* box : zone_boxes_) connect(box, &QCheckBox::toggled, this, &DayZoneDialog::draw_grid);
  for (QCheckBox* box : day_boxes_) connect(box, &QCheckBox::toggled, this, &DayZoneDialog::draw_grid);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(qtext(msg::dialogs::button_ok));
  buttons->button(QDialogButtonBox::Cancel)->setText(qtext(msg::dialogs::button_cancel));
  connect(buttons, &QDialogButtonBox::accepted, this, &DayZoneDialog::press_ok);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
  // The first drawing shows the period as passed in, before any box changes.
  draw_grid();
}

Period DayZoneDialog::boxes_period() const {
  Period p;
  for (unsigned z = 1; z <= 7; ++z)
    if (zone_boxes_[z - 1]->isChecked()) p.zones |= zone_bit(z);
  for (unsigned w = 0; w < 7; ++w)
    if (day_boxes_[w]->isChecked()) p.days |= weekday_bit(w);
  return p;
}

bool DayZoneDialog::cell_marked(unsigned zone, unsigned weekday) const {
  return cells_[zone - 1][weekday]->property("marked").toBool();
}

void DayZoneDialog::draw_grid() {
  // Static, so the three pixmaps are painted on the first redraw of any dialog and reused
  // afterwards.
  static const QPixmap check = grid_icon(GridIcon::Check), block = grid_icon(GridIcon::Block),
                       empty = grid_icon(GridIcon::Empty);
  const Period p = boxes_period();
  for (unsigned z = 1; z <= 7; ++z)
    for (unsigned w = 0; w < 7; ++w) {
      const bool marked = period_marks(p, z, w);
      cells_[z - 1][w]->setPixmap(marked ? (blocking_ ? block : check) : empty);
      // cell_marked reads this property, so it reports what the grid shows instead of working it
      // out again.
      cells_[z - 1][w]->setProperty("marked", marked);
    }
}

void DayZoneDialog::press_ok() {
  // Replaces the caller's Period through the reference with the one the boxes make, then closes
  // with Accepted.
  period_ = boxes_period();
  accept();
}

bool edit_period(QWidget* owner, PeriodSlots& periods, unsigned slot, const uint32_t* time_ranges) {
  // The dialog edits periods[slot & 7] in place through its reference, and the array outlives the
  // modal exec().
  DayZoneDialog dialog(periods[slot & 7], slot, time_ranges, owner);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace mervik
