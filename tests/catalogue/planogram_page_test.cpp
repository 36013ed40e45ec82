// The planogram pages and the cell dialog on the real widgets: adding, editing,
// moving, removing and "Change all", the checks of OK and of leaving the page, the
// product dictionary's part, and a document edited here saved and read back.
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "configurator/catalogue/cell_number_spin.hpp"
#include "configurator/catalogue/dictionaries.hpp"
#include "configurator/catalogue/form_panel.hpp"
#include "configurator/catalogue/planogram_page.hpp"
#include "configurator/catalogue/text_list_model.hpp"
#include "gui_fixture.hpp"
#include "config_test_support.hpp"

namespace mervik::test {
namespace {

// Drives a real configurator window. dialogs records each message box, and each yes/no question
// takes the next answer from its yes_no queue, in order.
class PlanogramPageTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // Empties the dictionary store so the dialog's product lookup starts empty in every test
    // unless the test fills it.
    dictionaries() = {};
    make_window();
    doc().machine.section_layout = 0x11;
    doc().machine.sections_seen = 1;
    // The tabs are rebuilt after the machine's section fields change, so the planogram pages for
    // those sections can be opened.
    window->rebuild_tabs();
  }
  SettingsRecord& doc() { return window->document(); }
  PlanogramPage& open(int page) {
    click_tab(page);
    // If the open page is not a planogram page, the cast gives null and the EXPECT reports it.
    auto* p = dynamic_cast<PlanogramPage*>(window->open_page());
    EXPECT_NE(p, nullptr);
    return *p;
  }
  // Runs the page's next dialog through `drive`, then OK.
  void next_dialog(PlanogramPage& page, std::function<void(CellDialog&)> drive) {
    page.run_dialog = [drive = std::move(drive)](CellDialog& d) {
      drive(d);
      d.press_ok();
      return d.result() == QDialog::Accepted ? d.stored_number() : 0u;
    };
  }
  static RowEditor* editor(CellDialog& d, const char* name) { return d.panel()->editor(QString::fromLatin1(name)); }
  static void type(QLineEdit* field, const QString& text) {
    // Selecting everything first makes the typed text replace the field's content instead of
    // adding to it.
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  // The cell number is typed into the spin box's inner line edit, the way a user would type it.
  static void set_number(CellDialog& d, const QString& text) { type(d.cell_number()->findChild<QLineEdit*>(), text); }
  // Clicks radio button `button` of the named row. When a number is given, it is then typed into
  // the row's first field.
  static void set_choice(CellDialog& d, const char* name, int button, const QString& number = {}) {
    RowEditor* e = editor(d, name);
    e->button(button)->click();
    if (!number.isEmpty()) type(e->field(0), number);
  }
  static void set_boxed(CellDialog& d, const char* name, const QString& text) {
    RowEditor* e = editor(d, name);
    // The box is clicked only when it is unchecked, because a second click would clear it again.
    if (!e->check()->isChecked()) e->check()->click();
    type(e->field(0), text);
  }
  ProductCell& cell(PlanogramSection s, unsigned n) { return section_cell(doc(), s, n); }
};

// The first member tells coffee sections (true) from snack sections; the second is the section
// index.
constexpr PlanogramSection kSnack1{false, 0}, kCoffee1{true, 0};

TEST_F(PlanogramPageTest, AddACellSaveAndReadBack) {
  PlanogramPage& page = open(kSnack1PlanogramPage);
  EXPECT_EQ(page.model().rowCount(), 0);
  next_dialog(page, [](CellDialog& d) {
    // Lower-case input is accepted and stored as cell 0x8B.
    set_number(d, "8b");
    set_boxed(d, "name", "Water");
    set_choice(d, "article", 2, "5");
    set_boxed(d, "priority", "3");
    set_boxed(d, "cash_price", "1.5");
    set_boxed(d, "cash_discount", "90");
    // Replaces the period picker. Slot 0 gets zones 1-3 on Monday to Friday, slot 1 gets zone 7 on
    // Sunday, and both report a choice.
    d.choose_period = [](PeriodSlots& p, unsigned slot) {
      p[slot] = slot == 0 ? Period{0x70, 0x3E} : Period{0x01, 0x40};
      return true;
    };
    d.period_button(0)->click();
    d.period_button(1)->click();
    // The document has no zone times here, so zone 7 is named by number.
    EXPECT_EQ(d.period_text(1)->text().toStdString(), "su; zones: 7");
    // A price of 1.50 at a discount of 90 shows 1.35 after the discount.
    EXPECT_EQ(d.price_after(0)->text().toStdString(), "1.35");
    set_boxed(d, "lift_position", "120");
    set_choice(d, "lift_usage", 1);  // "Spiral / Without lift"
    set_choice(d, "fresh", 2);
    editor(d, "tax")->list()->setCurrentIndex(4);
    d.best_before_button(2)->click();
    // The date is stored in the six-digit year-month-day form, 240229.
    d.best_before_date()->setDate(QDate(2024, 2, 29));
  });
  page.add_button()->click();
  EXPECT_TRUE(dialogs->boxes.empty()) << dialogs->texts().front();
  const ProductCell& c = cell(kSnack1, 0x8B);
  ASSERT_EQ(c.present, kCellPresent);
  EXPECT_EQ(std::u16string(c.name), u"Water");
  EXPECT_EQ(c.prices[0], 150u);
  // Only the low nine flag bits are compared. The given price 0, its rule and the end date are
  // set.
  EXPECT_EQ(c.price_flags & 0x1FF, kPriceGiven0 | kPriceRuleGiven0 | kEndDateGiven);
  EXPECT_EQ(c.price_rules[0].discount, 90);
  // The rule's discount days come from slot 0 (Monday to Friday) and its block zones from slot 1
  // (zone 7).
  EXPECT_EQ(c.price_rules[0].discount_days, 0x3E);
  EXPECT_EQ(c.price_rules[0].block_zones, 0x01);
  EXPECT_EQ(c.article_id, kArticleGiven | 5);
  EXPECT_EQ(c.priority, kPriorityGiven | 3);
  // The typed 120 is stored as 121, and the list shows a stored 121 as 120 mm.
  EXPECT_EQ(c.lift_position, 121);
  EXPECT_EQ(c.lift_disabled, 2);
  EXPECT_EQ(c.fresh, 2);
  EXPECT_EQ(c.tax, 4);
  EXPECT_EQ(c.price_end_date, 240229u);
  ASSERT_EQ(page.model().rowCount(), 1);
  EXPECT_EQ(page.view()->selectionModel()->selectedRows().front().row(), 0);
  EXPECT_TRUE(window->state().modified);
  ASSERT_TRUE(page.commit());

  // The edited document is written out, must contain its PC1 and PC7 lines, and must read back
  // with no prompts into text that is identical.
  const std::string text = write_to_string(doc());
  const std::vector<std::string> lines = lines_of(text);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "PC1*8B**Water****0"), lines.end()) << text;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "PC7*8B*CA*0*150"), lines.end());
  auto back = std::make_unique<SettingsRecord>();
  ScriptedPrompter prompter;
  ASSERT_TRUE(load_text(text, prompter, *back));
  EXPECT_TRUE(prompter.asked().empty());
  EXPECT_EQ(write_to_string(*back), text);
  // The price rules are compared byte for byte, so every period bit survives the round trip.
  EXPECT_EQ(std::memcmp(&section_cell(*back, kSnack1, 0x8B).price_rules, &c.price_rules, sizeof c.price_rules), 0);
}

TEST_F(PlanogramPageTest, CellNumbersOfTheSection) {
  PlanogramPage& snack = open(kSnack1PlanogramPage);
  // In a snack section 1C is not a cell: it lies between 1B and 20.
  next_dialog(snack, [](CellDialog& d) { set_number(d, "1C"); });
  snack.add_button()->click();
  ASSERT_EQ(dialogs->texts(), std::vector<std::string>{"Incorrect cell number"});
  next_dialog(snack, [](CellDialog& d) { set_number(d, "8B"); });
  snack.add_button()->click();
  EXPECT_EQ(cell(kSnack1, 0x8B).present, kCellPresent);

  dialogs->boxes.clear();
  PlanogramPage& coffee = open(kCoffee1PlanogramPage);
  // Coffee cells run from 1 to 32, so both 0 and 33 are refused with the same message.
  for (const char* typed : {"0", "33"}) {
    next_dialog(coffee, [typed](CellDialog& d) { set_number(d, typed); });
    coffee.add_button()->click();
  }
  EXPECT_EQ(dialogs->texts(), (std::vector<std::string>{"Incorrect cell number", "Incorrect cell number"}));
  next_dialog(coffee, [](CellDialog& d) {
    // A new coffee cell starts at number 1, so one step up gives 2.
    d.cell_number()->stepBy(1);  // from 1
    EXPECT_EQ(d.cell_number()->number(), 2u);
  });
  coffee.add_button()->click();
  EXPECT_EQ(cell(kCoffee1, 2).present, kCellPresent);
  // Coffee lists have 20 columns, one fewer than the snack list's 21, because they have no lift.
  EXPECT_EQ(coffee.model().list().rows[0].size(), 20u);  // no lift column
}

TEST_F(PlanogramPageTest, ChangeAllSetsOnlyTheChosenGroups) {
  for (unsigned n : {0x10u, 0x25u}) {
    cell(kSnack1, n).present = kCellPresent;
    cell(kSnack1, n).prices[0] = 100 + n;
    cell(kSnack1, n).price_flags = kPriceGiven0;
    cell(kSnack1, n).tax = 2;
  }
  const ProductCell before10 = cell(kSnack1, 0x10), before25 = cell(kSnack1, 0x25);
  PlanogramPage& page = open(kSnack1PlanogramPage);
  next_dialog(page, [](CellDialog& d) {
    // The Change all dialog has no cell number because it applies to every present cell.
    EXPECT_EQ(d.windowTitle().toStdString(), "Changing all selections in the planogram");
    EXPECT_EQ(d.cell_number(), nullptr);
    set_boxed(d, "priority", "9");
  });
  page.change_all_button()->click();
  // Each cell must equal its earlier copy byte for byte except for priority. Prices, flags and tax
  // stay as they were.
  for (auto [n, before] : {std::pair{0x10u, before10}, std::pair{0x25u, before25}}) {
    ProductCell expected = before;
    expected.priority = kPriorityGiven | 9;
    EXPECT_EQ(std::memcmp(&cell(kSnack1, n), &expected, sizeof expected), 0) << n;
  }
  // Cell 0x11 was never present, and Change all does not create it.
  EXPECT_EQ(cell(kSnack1, 0x11).present, kCellAbsent);  // only present cells
}

TEST_F(PlanogramPageTest, CellsOfOneArticleMustAgreeBeforeLeaving) {
  // Two cells share article 5 but have prices 100 and 120, which commit must refuse.
  for (unsigned n : {0x10u, 0x11u}) {
    cell(kSnack1, n).present = kCellPresent;
    cell(kSnack1, n).article_id = kArticleGiven | 5;
    cell(kSnack1, n).price_flags = kPriceGiven0;
    cell(kSnack1, n).prices[0] = n == 0x10 ? 100 : 120;
  }
  PlanogramPage& page = open(kSnack1PlanogramPage);
  window->state().modified = true;
  EXPECT_FALSE(page.commit());
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_EQ(dialogs->boxes[0].text, "Attention! Selections 10 and 11 have same article ID, but different prices.");
  EXPECT_EQ(dialogs->boxes[0].caption, "Error");
  // Leaving the page runs the same check. It fails, so the open page stays the planogram.
  click_tab(kMachinePage);
  EXPECT_EQ(window->open_page_number(), kSnack1PlanogramPage);  // the page keeps the user

  ASSERT_TRUE(page.select_cell(0x11));
  // Setting 0x11 to 1.00 stores 100, which matches cell 0x10 and lets commit pass.
  next_dialog(page, [](CellDialog& d) { set_boxed(d, "cash_price", "1.00"); });
  page.edit_button()->click();
  EXPECT_EQ(cell(kSnack1, 0x11).prices[0], 100u);
  EXPECT_TRUE(page.commit());
}

TEST_F(PlanogramPageTest, NotSpecifiedProductsDisable) {
  cell(kSnack1, 0x10).present = kCellPresent;
  PlanogramPage& page = open(kSnack1PlanogramPage);
  // Starts with button 0 checked. Clicking button 1 sets the section's flag on commit, and
  // clicking button 0 clears it again.
  EXPECT_TRUE(page.not_specified(0)->isChecked());
  page.not_specified(1)->click();
  ASSERT_TRUE(page.commit());
  EXPECT_EQ(doc().products.section_flags & snack_section_flag(0), snack_section_flag(0));
  const std::vector<std::string> lines = lines_of(write_to_string(doc()));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "PC1*11******1"), lines.end());
  page.not_specified(0)->click();
  ASSERT_TRUE(page.commit());
  EXPECT_EQ(doc().products.section_flags & snack_section_flag(0), 0u);
}

TEST_F(PlanogramPageTest, EditAndRemoveNeedARow) {
  cell(kSnack1, 0x42).present = kCellPresent;
  PlanogramPage& page = open(kSnack1PlanogramPage);
  // With no row selected, editing and removing each show a message and do nothing else.
  page.edit_button()->click();
  page.remove_button()->click();
  EXPECT_EQ(dialogs->texts(), (std::vector<std::string>{"Please select a product before editing",
                                                        "Please select a product before removing"}));
  dialogs->boxes.clear();
  ASSERT_TRUE(page.select_cell(0x42));
  // The first removal is answered No and keeps the cell. The second is answered Yes and removes it
  // and its row.
  dialogs->yes_no = {false, true};
  page.remove_button()->click();
  EXPECT_EQ(cell(kSnack1, 0x42).present, kCellPresent);
  page.remove_button()->click();
  EXPECT_EQ(dialogs->boxes.back().text, "Do you really want to remove cell 42?");
  EXPECT_EQ(cell(kSnack1, 0x42).present, kCellAbsent);
  EXPECT_EQ(page.model().rowCount(), 0);
}

TEST_F(PlanogramPageTest, MovingOntoAPresentCellExchangesAndKeepsTheLifts) {
  auto put = [&](unsigned n, const char16_t* name, uint16_t lift) {
    ProductCell& c = cell(kSnack1, n);
    c.present = kCellPresent;
    copy_wide(name, c.name, 21);
    c.lift_position = lift;
  };
  put(0x10, u"A", 11);
  put(0x11, u"B", 21);
  PlanogramPage& page = open(kSnack1PlanogramPage);
  ASSERT_TRUE(page.select_cell(0x10));
  dialogs->yes_no = {false};
  // Moving cell 10 to 11, which is already present, asks first. Answering No leaves both cells as
  // they were.
  next_dialog(page, [](CellDialog& d) { set_number(d, "11"); });
  page.edit_button()->click();
  EXPECT_EQ(dialogs->texts(),
            std::vector<std::string>{"Cell 11 is already present. Do you really want to exchange cells 10 and 11?"});
  EXPECT_EQ(std::u16string(cell(kSnack1, 0x10).name), u"A");  // No: nothing moved

  dialogs->boxes.clear();
  page.edit_button()->click();  // the same dialog again, answered Yes
  // After Yes the contents swap but each lift stays with its cell number: 11 keeps 21 and 10 keeps
  // 11.
  EXPECT_EQ(std::u16string(cell(kSnack1, 0x11).name), u"A");
  EXPECT_EQ(cell(kSnack1, 0x11).lift_position, 21);
  EXPECT_EQ(std::u16string(cell(kSnack1, 0x10).name), u"B");
  EXPECT_EQ(cell(kSnack1, 0x10).lift_position, 11);

  // A lift typed for the product would be lost in the other cell: asked first.
  dialogs->boxes.clear();
  ASSERT_TRUE(page.select_cell(0x10));
  // Yes to the exchange, then No to losing the typed lift, cancels the whole move, so 10 still
  // holds B.
  dialogs->yes_no = {true, false};
  next_dialog(page, [](CellDialog& d) {
    set_number(d, "11");
    set_boxed(d, "lift_position", "500");
  });
  page.edit_button()->click();
  ASSERT_EQ(dialogs->boxes.size(), 2u);
  EXPECT_EQ(dialogs->boxes[1].text,
            "You changed lift position / lift usage type. This data will be lost. Do you want to continue?");
  EXPECT_EQ(std::u16string(cell(kSnack1, 0x10).name), u"B");
}

TEST_F(PlanogramPageTest, ProductDictionaryNamesTheCellAndAsksAboutUnknownArticles) {
  ProductDictionary d;
  d.categories.push_back({1, {{5, u"Cola Zero Sugar can 0.33 l"}}});
  d.categories.push_back({kNotDisplayedCategory, {{6, u"Hidden"}}});
  dictionaries().products = d;
  dictionaries().icons = IconDictionary{{7, u"cola"}};
  PlanogramPage& page = open(kSnack1PlanogramPage);
  next_dialog(page, [](CellDialog& dialog) {
    EXPECT_TRUE(dialog.select_button()->isVisibleTo(&dialog));
    set_choice(dialog, "article", 2, "5");
    // The name is filled from the dictionary and cut to 20 characters. An unknown article clears
    // it.
    EXPECT_EQ(editor(dialog, "name")->field(0)->text(), "Cola Zero Sugar can ");  // the first 20 characters
    set_choice(dialog, "article", 2, "9");
    EXPECT_EQ(editor(dialog, "name")->field(0)->text(), "");
    ASSERT_NE(dialog.icon_names(), nullptr);
    dialog.icon_names()->setCurrentIndex(1);
    // Choosing from the icon list selects the given-icon button of the icon row.
    emit dialog.icon_names()->activated(1);
    EXPECT_TRUE(editor(dialog, "icon")->button(2)->isChecked());
  });
  // The unknown article 9 makes the page ask, and No leaves the cell unstored.
  dialogs->yes_no = {false};
  page.add_button()->click();
  EXPECT_EQ(dialogs->texts(),
            std::vector<std::string>{"Selected product is missing in the directory. Do you really want to continue?"});
  EXPECT_EQ(cell(kSnack1, 0x10).present, kCellAbsent);

  dialogs->boxes.clear();
  // Article 6 is in the not-displayed category, so the page warns about it. The cell is still
  // stored, with no icon chosen in this run.
  next_dialog(page, [](CellDialog& dialog) { set_choice(dialog, "article", 2, "6"); });
  page.add_button()->click();
  EXPECT_EQ(dialogs->texts(),
            std::vector<std::string>{"Selected product is not present on any screen. Do you really want to continue?"});
  EXPECT_EQ(cell(kSnack1, 0x10).article_id, kArticleGiven | 6);
  EXPECT_EQ(cell(kSnack1, 0x10).icon, 0u);
}

TEST_F(PlanogramPageTest, RefusalsKeepTheDialogAndTheDocument) {
  PlanogramPage& page = open(kSnack1PlanogramPage);
  struct Case {
    std::function<void(CellDialog&)> drive;
    const char* message;
  } cases[] = {
      {[](CellDialog& d) {
         set_boxed(d, "name", "Cola");
         editor(d, "name")->field(0)->insert(QString::fromUtf8("☕"));  // typed or pasted
       },
       "Impossible symbols are used in the product name."},
      {[](CellDialog& d) { set_choice(d, "icon", 2, "0"); }, "Incorrect icon ID."},
      {[](CellDialog& d) { set_choice(d, "article", 2, "65536"); }, "Incorrect article ID."},
      {[](CellDialog& d) { set_boxed(d, "priority", "256"); }, "Incorrect selection priority."},
      {[](CellDialog& d) { set_boxed(d, "lift_position", "30001"); }, "Incorrect lift position."},
      {[](CellDialog& d) { set_boxed(d, "card2_price", "1.234"); }, "Card 2 price error. Too many digits after the decimal point."},
      {[](CellDialog& d) { set_boxed(d, "cash_discount", "201"); }, "Incorrect cash discount."},
  };
  // Each bad input must give just its own message, and cell 0x10, the one that would be added,
  // must stay absent.
  for (const Case& c : cases) {
    dialogs->boxes.clear();
    next_dialog(page, c.drive);
    page.add_button()->click();
    EXPECT_EQ(dialogs->texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(cell(kSnack1, 0x10).present, kCellAbsent);
  }
}

TEST_F(PlanogramPageTest, ScreenshotsOfAFullPlanogramAndTheDialog) {
  // Fills all 96 snack cells with names, prices and a discount rule, so the list screenshot shows
  // full rows.
  for (unsigned n : cell_numbers(kSnack1)) {
    ProductCell& c = cell(kSnack1, n);
    c = {};
    c.present = kCellPresent;
    copy_wide(u"Product " + utf8_to_utf16(cell_number_text(kSnack1, n)), c.name, 21);
    c.prices[0] = 100 + n;
    c.price_flags = kPriceGiven0 | kPriceRuleGiven0;
    c.price_rules[0] = {90, 0x70, 0x3E, 0, 0x41};
    c.article_id = kArticleGiven | n;
  }
  const uint32_t ranges[6] = {80000, 120000, 140000, 180000, 200000, 220000};
  // Zone times are set so that the rule texts show time spans instead of zone numbers.
  std::memcpy(doc().time.time_ranges, ranges, sizeof ranges);
  for (uint16_t lang : {kLangEnglish, kLangRussian}) {
    window->switch_language(lang);
    window->resize(1040, 740);
    PlanogramPage& page = open(kSnack1PlanogramPage);
    page.reload();
    EXPECT_EQ(page.model().rowCount(), 96);
    const QString suffix = lang == kLangEnglish ? "en" : "ru";
    window->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->grab().save(QString(MERVIK_SCREENSHOT_DIR) + "/planogram_" + suffix + ".png"));
    ASSERT_TRUE(page.select_cell(0x1B));
    // Shows and grabs the dialog without pressing OK, so returning 0 leaves the document
    // unchanged.
    page.run_dialog = [suffix](CellDialog& d) {
      d.show();
      d.adjustSize();
      EXPECT_TRUE(d.grab().save(QString(MERVIK_SCREENSHOT_DIR) + "/cell_dialog_" + suffix + ".png"));
      return 0u;
    };
    page.edit_button()->click();
    // A dialog built directly gives the wider layout its own screenshot.
    CellDialog wide({doc(), kSnack1, *dialogs, 2, 0x1B, false, true});
    wide.show();
    wide.adjustSize();
    EXPECT_TRUE(wide.grab().save(QString(MERVIK_SCREENSHOT_DIR) + "/cell_dialog_wide_" + suffix + ".png"));
    click_tab(kMachinePage);
  }
}

}  // namespace
}  // namespace mervik::test
