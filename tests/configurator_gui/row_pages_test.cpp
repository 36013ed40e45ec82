// Every row of every page declared as rows, through the real page in the main
// window: an unchanged page stores the same bytes; a cleared box or "Don't change"
// stores the field's "don't change"; a number out of its range is refused with the
// row's message and keeps the page; and every value a row can store is written by the
// writer and read back without a question, so a page and the record tables cannot
// disagree on a range. A new page is covered the moment it is declared.
#include <gtest/gtest.h>

#include <cstring>

#include "../configurator/config_test_support.hpp"
#include "../configurator/full_record.hpp"
#include "common/display_charset.hpp"
#include "configurator/model/defaults.hpp"
#include "configurator/pages/page_forms.hpp"
#include "configurator/shell/number_spin.hpp"
#include "configurator/shell/row_page.hpp"
#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

using form::EditorState;
using form::Item;
using form::Kind;
using form::Row;

std::string describe(const Row& row, int page) {
  return "page " + std::to_string(page) + ", row " + std::string(row.bound.name.empty() ? "(hook)" : row.bound.name);
}

// Documents every page is tried on: all "don't change", the defaults, everything set.
std::vector<SettingsRecord> documents() {
  std::vector<SettingsRecord> docs(3);
  reset_to_empty(docs[0]);
  docs[0].machine.section_layout = 0x12;
  reset_to_defaults(docs[1], kEnglish);
  docs[1].machine.section_layout = 0x12;
  docs[2] = full_record();
  return docs;
}

// Entries a row can store: its ends for numbers, each choice for groups and lists.
std::vector<EditorState> storable(const Row& row) {
  std::vector<EditorState> states;
  auto with_texts = [](bool checked, std::initializer_list<std::u16string> texts) {
    EditorState s;
    s.checked = checked;
    size_t i = 0;
    for (const std::u16string& t : texts) s.texts[i++] = t;
    return s;
  };
  const bool box = !row.inverted_box;
  auto number_text = [](int64_t v) { return utf8_to_utf16(std::to_string(v)); };
  switch (row.kind) {
    case Kind::Number:
      states.push_back(with_texts(box, {number_text(row.min)}));
      states.push_back(with_texts(box, {number_text(row.max)}));
      break;
    case Kind::Money: states.push_back(with_texts(true, {u"12.3"})); break;
    case Kind::Hex:
      states.push_back(with_texts(true, {form::format_hex(static_cast<uint64_t>(row.min), row.digits)}));
      states.push_back(with_texts(true, {form::format_hex(static_cast<uint64_t>(row.max), row.digits)}));
      break;
    case Kind::Text: states.push_back(with_texts(true, {std::u16string(static_cast<size_t>(row.digits), u'A')})); break;
    case Kind::Time: states.push_back(with_texts(true, {u"235959"})); break;
    case Kind::MinSec: states.push_back(with_texts(true, {number_text(row.max), u"15"})); break;
    case Kind::Address: states.push_back(with_texts(true, {u"192", u"168", u"0", u"255"})); break;
    case Kind::Choice:
    case Kind::List:
      for (size_t i = 0; i < row.items.size(); ++i) {
        EditorState s;
        s.choice = static_cast<int>(i);
        if (row.items[i].role == Item::Role::Set) {
          if (row.editor == Kind::Money) s.texts[0] = u"0.5";
          else if (row.editor == Kind::Hex) s.texts[0] = form::format_hex(static_cast<uint64_t>(row.max), row.digits);
          else if (row.editor == Kind::MinSec) s.texts = {u"1", u"5"};
          else s.texts[0] = number_text(row.max);
        }
        states.push_back(s);
        if (row.offset_box && row.items[i].role == Item::Role::Value) {
          s.checked = true;
          states.push_back(s);
        }
      }
      break;
    default: break;
  }
  return states;
}

// What the user does to leave the row "don't change", where it has that: clears its box
// or picks its "Don't change" entry, leaving the rest as shown.
std::optional<EditorState> dont_change_state(const Row& row, EditorState s) {
  switch (row.kind) {
    case Kind::Choice:
    case Kind::List:
      for (size_t i = 0; i < row.items.size(); ++i)
        if (row.items[i].role == Item::Role::DontChange) {
          s.choice = static_cast<int>(i);
          return s;
        }
      return std::nullopt;
    case Kind::Number:
    case Kind::Money:
    case Kind::Hex:
    case Kind::Text:
    case Kind::Time:
    case Kind::MinSec:
    case Kind::Address:
      s.checked = row.inverted_box;
      return s;
    default: return std::nullopt;
  }
}

class RowPagesTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    make_window();
  }
  RowPage* open(int number, const SettingsRecord& doc) {
    // The page left open (with a value a test made it refuse) goes without storing.
    window->state().modified = false;
    window->document() = doc;
    // A section page has a tab only while the layout has its section.
    const PageSection section = page_info(number)->section;
    uint8_t& layout = window->document().machine.section_layout;
    const unsigned needed = section.index + 1u;
    if (section.is_snack() && (layout & 0x0Fu) < needed) layout = static_cast<uint8_t>((layout & 0xF0u) | needed);
    if (section.is_hot() && (layout >> 4) < needed) layout = static_cast<uint8_t>((layout & 0x0Fu) | needed << 4);
    window->rebuild_tabs();
    click_tab(number);
    auto* page = dynamic_cast<RowPage*>(window->open_page());
    if (page && page->number() == number) page->reload();
    window->state().modified = false;
    return page && page->number() == number ? page : nullptr;
  }
  bool commit() {
    window->state().modified = true;
    return window->open_page()->commit();
  }
  static std::vector<uint8_t> bytes(const SettingsRecord& r) {
    const auto* p = reinterpret_cast<const uint8_t*>(&r);
    return {p, p + sizeof r};
  }
};

TEST_F(RowPagesTest, AnUnchangedPageStoresTheSameBytes) {
  for (const form::PageForm* form : row_page_forms())
    for (int number : form->pages)
      for (const SettingsRecord& doc : documents()) {
        RowPage* page = open(number, doc);
        ASSERT_NE(page, nullptr) << "page " << number;
        const std::vector<uint8_t> shown = bytes(window->document());
        ASSERT_TRUE(commit()) << "page " << number << ": " << (dialogs->boxes.empty() ? "" : dialogs->boxes.back().text);
        EXPECT_TRUE(bytes(window->document()) == shown) << "page " << number;
      }
}

TEST_F(RowPagesTest, DontChangeStoresTheFieldsDontChangeValue) {
  const SettingsRecord full = full_record();
  for (const form::PageForm* form : row_page_forms())
    for (int number : form->pages)
      for (size_t i = 0; i < form->rows.size(); ++i) {
        const Row& row = form->rows[i];
        if (!dont_change_state(row, {})) continue;
        RowPage* page = open(number, full);
        ASSERT_NE(page, nullptr);
        std::optional<EditorState> state = dont_change_state(row, page->editor_at(i)->state());
        page->editor_at(i)->set_state(*state);
        ASSERT_TRUE(commit()) << describe(row, number);
        // The record tables write nothing for the field now.
        SettingsRecord stored = window->document();
        SettingsRecord expected = stored;
        const unsigned section = page->section();
        if (row.has_presence()) {
          EXPECT_EQ(load_number(&stored, row.presence, section) & (int64_t{row.presence_bit} << section), 0)
              << describe(row, number);
          continue;
        }
        if (row.kind == Kind::Text) {
          EXPECT_EQ(field_bytes(&stored, row.bound.field, section)[0], 0) << describe(row, number);
          continue;
        }
        int64_t dont_change = row.cleared;
        if (row.kind == Kind::Choice || row.kind == Kind::List) dont_change = row.items[static_cast<size_t>(state->choice)].value;
        store_number(&expected, row.bound.field, section, dont_change);
        EXPECT_EQ(load_number(&stored, row.bound.field, section), load_number(&expected, row.bound.field, section))
            << describe(row, number);
      }
}

TEST_F(RowPagesTest, ANumberOutOfRangeIsRefusedWithTheRowsMessage) {
  SettingsRecord doc;
  reset_to_defaults(doc, kEnglish);
  for (const form::PageForm* form : row_page_forms())
    for (int number : form->pages)
      for (size_t i = 0; i < form->rows.size(); ++i) {
        const Row& row = form->rows[i];
        if (row.kind != Kind::Number) continue;
        for (int64_t outside : {row.max + 1, row.min - 1}) {
          RowPage* page = open(number, doc);
          ASSERT_NE(page, nullptr);
          RowEditor* editor = page->editor_at(i);
          editor->check()->setChecked(!row.inverted_box);
          editor->spin()->set_number(outside);
          dialogs->boxes.clear();
          EXPECT_FALSE(commit()) << describe(row, number) << " = " << outside;
          ASSERT_FALSE(dialogs->boxes.empty()) << describe(row, number);
          // The row's message, and under it the range the row takes.
          EXPECT_EQ(dialogs->boxes.back().text,
                    std::string(row.error->text[kEnglish]) + "\nAllowed: " + std::to_string(row.min) +
                        (row.max == row.min + 1 ? " or " : " to ") + std::to_string(row.max) + ".")
              << describe(row, number);
          EXPECT_EQ(dialogs->boxes.back().icon, row.icon == form::Icon::Error ? BoxIcon::Error : BoxIcon::None);
          EXPECT_EQ(window->open_page(), page) << "the page stays open";
          EXPECT_EQ(selected_tab_page(), number);
          EXPECT_EQ(editor->spin()->number(), outside) << "the typed value stays as typed";
        }
      }
}

TEST_F(RowPagesTest, EveryStorableValueIsWrittenAndReadBackWithoutAQuestion) {
  SettingsRecord doc;
  reset_to_defaults(doc, kEnglish);
  doc.machine.section_layout = 0x12;
  doc.machine.sections_seen = 1;
  for (const form::PageForm* form : row_page_forms())
    for (int number : form->pages) {
      for (size_t i = 0; i < form->rows.size(); ++i) {
        const Row& row = form->rows[i];
        for (const EditorState& state : storable(row)) {
          RowPage* page = open(number, doc);
          ASSERT_NE(page, nullptr);
          // The other row of a minimum and maximum steps aside, so the rule holds.
          const bool is_min = i + 2 < form->rows.size() && form->rows[i + 2].kind == Kind::MinMax;
          const bool is_max = i >= 1 && i + 1 < form->rows.size() && form->rows[i + 1].kind == Kind::MinMax;
          if (is_min || is_max) {
            const size_t partner = is_min ? i + 1 : i - 1;
            page->editor_at(partner)->set_state(
                *dont_change_state(form->rows[partner], page->editor_at(partner)->state()));
          }
          page->editor_at(i)->set_state(state);
          ASSERT_TRUE(commit()) << describe(row, number) << ": "
                                << (dialogs->boxes.empty() ? "" : dialogs->boxes.back().text);
          const SettingsRecord& stored = window->document();
          ScriptedPrompter prompter;
          SettingsRecord read = empty_record();
          ASSERT_TRUE(load_text(write_to_string(stored), prompter, read)) << describe(row, number);
          EXPECT_TRUE(prompter.asked().empty()) << describe(row, number) << ": " << prompter.texts().front();
          const unsigned s = page->section();
          if (row.kind == Kind::Text || row.kind == Kind::Address) {
            EXPECT_EQ(std::memcmp(field_bytes(&read, row.bound.field, s), field_bytes(&stored, row.bound.field, s),
                                  row.bound.field.width),
                      0)
                << describe(row, number);
          } else if (row.has_presence() && !(load_number(&stored, row.presence, s) & (int64_t{row.presence_bit} << s))) {
            // "Don't change" by its presence bit: the value beside a cleared bit is not written.
            EXPECT_EQ(load_number(&read, row.presence, s) & (int64_t{row.presence_bit} << s), 0)
                << describe(row, number) << " choice " << state.choice;
          } else {
            EXPECT_EQ(load_number(&read, row.bound.field, s), load_number(&stored, row.bound.field, s))
                << describe(row, number) << " choice " << state.choice;
          }
        }
      }
    }
}

}  // namespace
}  // namespace mervik::test
