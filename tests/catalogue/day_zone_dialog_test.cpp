// The day-zone dialog on the real widgets: the title and zone labels, the grid as
// the boxes change, OK and Cancel on the slot.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "configurator/pages/day_zone_dialog.hpp"
#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

// Six bounds split the day into seven zones: zone 1 runs from 0:00.00 to the first bound and zone
// 7 from the last bound to 24:00.00, and 80000 is shown as 8:00.00, as TitleAndZoneLabels expects.
constexpr uint32_t kRanges[6] = {80000, 120000, 140000, 180000, 200000, 220000};

class DayZoneDialogTest : public GuiTest {};

// Counts marked cells over all seven zones and seven days, so a whole week gives 49.
int marked_cells(const DayZoneDialog& d) {
  int n = 0;
  for (unsigned z = 1; z <= 7; ++z)
    for (unsigned w = 0; w < 7; ++w) n += d.cell_marked(z, w);
  return n;
}

TEST_F(DayZoneDialogTest, TitleAndZoneLabels) {
  PeriodSlots periods{};
  // Slot 3 and slot 0 get different titles, so the title follows the slot passed in.
  DayZoneDialog dialog(periods[3], 3, kRanges);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Setting card 1 blockings period");
  EXPECT_EQ(dialog.zone_label(1)->text().toStdString(), "0:00.00-8:00.00");
  EXPECT_EQ(dialog.zone_label(7)->text().toStdString(), "22:00.00-24:00.00");
  EXPECT_EQ(dialog.zone_box(2)->accessibleName().toStdString(), "8:00.00-12:00.00");
  EXPECT_EQ(dialog.day_box(6)->accessibleName().toStdString(), "SU");
  // Without time bounds the zones are labelled by their number only.
  DayZoneDialog without_times(periods[0], 0, nullptr);
  EXPECT_EQ(without_times.windowTitle().toStdString(), "Setting cash discounts period");
  EXPECT_EQ(without_times.zone_label(5)->text().toStdString(), "Zone 5");

  ui_language().set(kLangRussian);
  DayZoneDialog russian(periods[0], 0, nullptr);
  EXPECT_EQ(russian.day_box(0)->accessibleName().toStdString(), "ПН");
  EXPECT_EQ(russian.zone_label(5)->text().toStdString(), "Зона 5");
}

TEST_F(DayZoneDialogTest, GridFollowsTheBoxes) {
  PeriodSlots periods{};
  periods[1] = {0x7F, 0};  // a blocking of all zones and no days: all week
  DayZoneDialog dialog(periods[1], 1, kRanges);
  EXPECT_EQ(marked_cells(dialog), 49);
  for (unsigned z = 1; z <= 7; ++z) EXPECT_TRUE(dialog.zone_box(z)->isChecked());
  dialog.day_box(6)->click();  // Sunday only now
  EXPECT_EQ(marked_cells(dialog), 7);
  EXPECT_TRUE(dialog.cell_marked(4, 6));
  EXPECT_EQ(periods[1], (Period{0x7F, 0}));  // nothing stored before OK
  for (unsigned z = 1; z <= 7; ++z) dialog.zone_box(z)->click();
  EXPECT_EQ(marked_cells(dialog), 7);  // no zones, some days: Sunday all day long
  // With neither zones nor days nothing is marked, whereas all zones with no days marked the whole
  // week.
  dialog.day_box(6)->click();
  EXPECT_EQ(marked_cells(dialog), 0);
}

TEST_F(DayZoneDialogTest, OkStoresTheBoxesAndCancelKeepsTheSlot) {
  PeriodSlots periods{};
  periods[2] = {0x70, 0x3E};
  {
    DayZoneDialog dialog(periods[2], 2, kRanges);
    for (unsigned w = 0; w < 6; ++w)
      if (dialog.day_box(w)->isChecked()) dialog.day_box(w)->click();
    dialog.day_box(6)->click();
    // Rejecting leaves the slot as it was, although the day boxes were changed.
    dialog.reject();
    EXPECT_EQ(periods[2], (Period{0x70, 0x3E}));
  }
  for (unsigned z = 1; z <= 7; ++z) periods[2] = {0, 0};
  DayZoneDialog dialog(periods[2], 2, kRanges);
  dialog.day_box(6)->click();  // only "SU"
  // Only Sunday, day box 6, is set, so days is stored as 1 << 6 = 0x40 and zones as 0.
  dialog.press_ok();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(periods[2].days, 0x40);
  EXPECT_EQ(periods[2].zones, 0);
}

TEST_F(DayZoneDialogTest, EveryBoxHasItsLabel) {
  PeriodSlots periods{};
  periods[0] = {0x70, 0x3E};
  periods[1] = {0x01, 0x41};
  for (uint16_t lang : {kLangEnglish, kLangRussian}) {
    ui_language().set(lang);
    for (unsigned slot : {0u, 1u}) {
      DayZoneDialog dialog(periods[slot], slot, kRanges);
      // Accessible names are checked for every box, in both languages and for both slots.
      for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) EXPECT_FALSE(box->accessibleName().isEmpty());
      dialog.resize(dialog.sizeHint());
      // Screenshots are named by language and slot, such as dayzone_ru_1.png.
      const QString name = QStringLiteral("/dayzone_%1_%2.png").arg(lang == kLangEnglish ? "en" : "ru").arg(slot);
      EXPECT_TRUE(dialog.grab().save(QString(MERVIK_SCREENSHOT_DIR) + name));
    }
  }
}

}  // namespace
}  // namespace mervik::test
