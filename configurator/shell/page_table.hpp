#pragma once
// The settings pages: their numbers, titles and sections, and which tabs the main
// window shows, in which order, for a section layout.
#include <cstdint>
#include <functional>
#include <vector>

#include "common/message.hpp"

namespace mervik {

inline constexpr int kPageCount = 39;
inline constexpr int kMachinePage = 0;
inline constexpr int kDaylightSavingPage = 35;

struct PageInfo {
  Message title;
  // 0 snack 1, 1 snack 2, 0x100 hot 1, 0x101 hot 2; -1 for pages of the whole machine.
  int section;
  // Planogram, recipe list and daylight saving: widened or heightened to fill the window.
  bool stretched;
};

const PageInfo& page_info(int page);

// Section pages read their section index from bit 0 and hot-or-snack from bit 8.
inline int section_index(int selector) { return selector & 1; }
inline bool section_is_hot(int selector) { return (selector & 0x100) != 0; }

// The tabs for a section layout (low nibble snack sections, high nibble hot
// sections), in the order the user sees them: the fixed tabs (the daylight-saving
// tab only when time zones are known), then the section tabs. Pages that `exists`
// rejects are left out.
std::vector<int> tab_pages(uint8_t section_layout, bool have_time_zones, const std::function<bool(int)>& exists);

// All titles, for the message-table check.
std::vector<const Message*> page_titles();

}  // namespace mervik
