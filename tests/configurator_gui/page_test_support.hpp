#pragma once
// What the tests of the settings pages share: a page of the main window opened and
// left as the user does it, the elements of the lines the writer makes, and a refusal
// as the user sees it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../configurator/config_test_support.hpp"
#include "gui_fixture.hpp"

namespace mervik::test {

// The elements after the section number of a record's line for that section (element
// MC50k at index k - 4), or nothing when the file has no such line.
inline std::optional<std::vector<std::string>> record_elements(const std::string& file, const std::string& name,
                                                        unsigned section) {
  for (const std::string& line : lines_of(file)) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t star = line.find('*'); star != std::string::npos; star = line.find('*', start)) {
      parts.push_back(line.substr(start, star - start));
      start = star + 1;
    }
    parts.push_back(line.substr(start));
    if (parts.size() >= 4 && parts[0] == "MC5" && parts[2] == name && parts[3] == std::to_string(section))
      return std::vector<std::string>(parts.begin() + 4, parts.end());
  }
  return std::nullopt;
}

class PageTest : public GuiTest {
 protected:
  // Opens the page of that number (the main window first, when there is none yet) on
  // the document as it stands.
  template <typename P = RowPage>
  P& open(int number) {
    if (!window) make_window();
    click_tab(number);
    auto* page = dynamic_cast<P*>(window->open_page());
    EXPECT_NE(page, nullptr) << number;
    page->reload();
    window->state().modified = false;
    dialogs->boxes.clear();
    return *page;
  }
  bool leave() {
    window->state().modified = true;
    return window->open_page()->commit();
  }
  SettingsRecord& doc() { return window->document(); }
  // The elements of the written line of a record ("PRINTER*1", "LAN*4"): [0] "MC5",
  // [2] the name; none when the file has no such line.
  std::vector<std::string> written(const std::string& record) {
    for (const std::string& line : lines_of(write_to_string(doc()))) {
      const size_t at = line.find("*" + record);
      if (at == std::string::npos || line.rfind("MC5*", 0) != 0) continue;
      const size_t end = at + 1 + record.size();
      if (end != line.size() && line[end] != '*') continue;
      std::vector<std::string> parts;
      size_t start = 0;
      for (size_t star; (star = line.find('*', start)) != std::string::npos; start = star + 1)
        parts.push_back(line.substr(start, star - start));
      parts.push_back(line.substr(start));
      return parts;
    }
    return {};
  }
  // Leaving is refused with this message and icon, and the page and its tab stay.
  void expect_refused(const std::string& text, BoxIcon icon, int page) {
    EXPECT_FALSE(leave());
    ASSERT_FALSE(dialogs->boxes.empty());
    EXPECT_EQ(dialogs->boxes.back().caption, "Error");
    EXPECT_EQ(dialogs->boxes.back().text, text);
    EXPECT_EQ(dialogs->boxes.back().icon, icon);
    EXPECT_EQ(selected_tab_page(), page);
    EXPECT_EQ(window->open_page_number(), page);
  }
};

}  // namespace mervik::test
