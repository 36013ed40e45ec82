#pragma once
// The settings pages: their numbers, titles and sections, and which tabs the main
// window shows, in which order, for a section layout.
#include <cstdint>
#include <functional>
#include <vector>

#include "common/message.hpp"

namespace mervik {

inline constexpr int kPageCount = 39;

// The pages by number (the number is what the tabs carry).
enum PageNumber : int {
  kMachinePage = 0,
  kPaymentPage = 1,
  kCardsPage = 2,
  kCashPage = 3,
  kSnack1Page = 4,
  kSnack2Page = 5,
  kSnack1CoolingPage = 6,
  kSnack2CoolingPage = 7,
  kTimeRangesPage = 8,
  kSnack1PlanogramPage = 9,
  kSnack2PlanogramPage = 10,
  kCoffee1PlanogramPage = 11,
  kCoffee2PlanogramPage = 12,
  kCoffee1RecipesPage = 13,
  kCoffee2RecipesPage = 14,
  kCoinerPage = 15,
  kCoffee1Page = 16,
  kCoffee2Page = 17,
  kCoffee1TemperaturePage = 18,
  kCoffee2TemperaturePage = 19,
  kEvaDtsPage = 20,
  kGprsPage = 21,
  kPrinterPage = 22,
  kCoinsPage = 23,
  kBillsPage = 24,
  kCoffee1CleaningPage = 25,
  kCoffee2CleaningPage = 26,
  kCoffee1CoolerPage = 27,
  kCoffee2CoolerPage = 28,
  kPowerSavingPage = 29,
  kEthernetPage = 30,
  kExtCardPage = 31,
  kComboPage = 32,
  kTokensPage = 33,
  kAutocollectionsPage = 34,
  kDaylightSavingPage = 35,
  kKivoPage = 36,
  kCoffee1SpeedUpPage = 37,
  kCoffee2SpeedUpPage = 38,
};

// The section a page edits: a snack or hot-drink section (index 0 or 1), or none
// for the pages of the whole machine.
struct PageSection {
  enum Kind : uint8_t { WholeMachine, Snack, Hot };
  Kind kind = WholeMachine;
  uint8_t index = 0;

  constexpr bool is_hot() const { return kind == Hot; }
  constexpr bool is_snack() const { return kind == Snack; }
  bool operator==(const PageSection&) const = default;
};
inline constexpr PageSection kWholeMachine{}, kSnack1{PageSection::Snack, 0}, kSnack2{PageSection::Snack, 1},
    kHot1{PageSection::Hot, 0}, kHot2{PageSection::Hot, 1};

struct PageInfo {
  Message title;
  PageSection section;
  // Planogram, recipe list and daylight saving: widened or heightened to fill the window.
  bool stretched;
};

// The page of that number; nullptr for a number no page has.
const PageInfo* page_info(int page);

// The tabs for a section layout (low nibble snack sections, high nibble hot
// sections), in the order the user sees them: the fixed tabs (the daylight-saving
// tab only when time zones are known), then the section tabs. Pages that `exists`
// rejects are left out.
std::vector<int> tab_pages(uint8_t section_layout, bool have_time_zones, const std::function<bool(int)>& exists);

// All titles, for the message-table check.
std::vector<const Message*> page_titles();

}  // namespace mervik
