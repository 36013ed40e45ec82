#pragma once
// The fixture of every settings-page test: a page of the main window opened and left
// as the user does it, the user's typing into its fields, the written lines of the
// document, and a refusal as the user sees it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "../configurator/config_test_support.hpp"
#include "configurator/shell/number_spin.hpp"
#include "gui_fixture.hpp"

namespace mervik::test {

// The elements after the section number of a record's line for that section (element
// MC50k at index k - 4), or nothing when the file has no such line.
inline std::optional<std::vector<std::string>> record_elements(const std::string& file, const std::string& name,
                                                               unsigned section) {
  std::vector<std::string> elements = written_record(file, name + "*" + std::to_string(section));
  if (elements.empty()) return std::nullopt;
  return std::vector<std::string>(elements.begin() + 4, elements.end());
}

class PageTest : public GuiTest {
 protected:
  // Opens the page of that number (the main window first, when there is none yet) on
  // the document as it stands; the page open before stores nothing.
  template <typename P = RowPage>
  P& open(int number) {
    if (!window) make_window();
    window->state().modified = false;
    click_tab(number);
    auto* page = dynamic_cast<P*>(window->open_page());
    EXPECT_TRUE(page && page->number() == number) << "page " << number;
    page->reload();
    window->state().modified = false;
    dialogs->boxes.clear();
    return *page;
  }
  // Leaves the open page after the user changed something: the page stores its values
  // or refuses. (A page the user did not change stores nothing when left.)
  bool leave() {
    window->state().modified = true;
    return window->open_page()->commit();
  }

  template <typename P = RowPage>
  P& page() {
    return *dynamic_cast<P*>(window->open_page());
  }
  RowEditor* row(const char* field) {
    RowEditor* e = page().editor(field);
    EXPECT_NE(e, nullptr) << field;
    return e;
  }
  template <typename T = QWidget>
  T* control(const QString& name) {
    T* w = window->open_page()->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }

  // The user selects a field's text and types over it (an empty text: deletes it).
  static void type_into(NumberSpin* spin, const QString& text) {
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    edit->selectAll();
    if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  // The user sets a number's box (an inverted box: clears it) and types into its field
  // (spin 1: the seconds of a duration).
  void type_number(const char* field, const QString& text, int spin = 0) {
    RowEditor* e = row(field);
    if (e->check() && e->row().kind != form::Kind::Choice) e->check()->setChecked(!e->row().inverted_box);
    type_into(e->spin(spin), text);
  }
  void choose(const char* field, int button) { row(field)->button(button)->click(); }
  std::string last_message() const { return dialogs->boxes.empty() ? "" : dialogs->boxes.back().text; }

  SettingsRecord& doc() { return window->document(); }
  // The document as the writer writes it.
  std::string written() { return write_to_string(doc()); }
  // The written line of a record ("PAYOUT", "LAN*4"): see written_record.
  std::vector<std::string> written(const std::string& record) { return written_record(written(), record); }

  // Leaving is refused with this message (and icon, when given), and the page (this
  // one, when given) and its tab stay.
  void expect_refused(const std::string& text, std::optional<BoxIcon> icon = std::nullopt, int page = -1) {
    const int number = page >= 0 ? page : window->open_page_number();
    dialogs->boxes.clear();
    EXPECT_FALSE(leave());
    ASSERT_FALSE(dialogs->boxes.empty());
    EXPECT_EQ(dialogs->boxes.back().caption, "Error");
    EXPECT_EQ(dialogs->boxes.back().text, text);
    if (icon) {
      EXPECT_EQ(dialogs->boxes.back().icon, *icon);
    }
    EXPECT_EQ(selected_tab_page(), number);
    EXPECT_EQ(window->open_page_number(), number);
  }
};

}  // namespace mervik::test
