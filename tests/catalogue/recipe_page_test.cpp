// The recipe pages and the recipe dialog on the real widgets: one recipe entered,
// saved and read back, the fields that follow the ingredient, the questions of OK and
// of removing.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "configurator/catalogue/recipe_page.hpp"
#include "configurator/catalogue/text_list_model.hpp"
#include "configurator/shell/number_spin.hpp"
#include "gui_fixture.hpp"
#include "config_test_support.hpp"

namespace mervik::test {
namespace {

class RecipePageTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    program_settings().soluble_names = {u"milk", u"tea", u"chocolate", u"broth", u"soluble 5", u"soluble 6"};
    make_window();
    // The machine values are set before rebuild_tabs, and only then is the Coffee 1 recipes tab
    // clicked, so the page each test drives is the one built from this layout.
    window->document().machine.section_layout = 0x10;
    window->document().machine.sections_seen = 1;
    window->rebuild_tabs();
    click_tab(kCoffee1RecipesPage);
  }
  // The cast only gives the RecipePage while the recipes tab is the open page, which is why
  // Screenshots clicks the tab again after each language switch.
  RecipePage& page() { return *dynamic_cast<RecipePage*>(window->open_page()); }
  // Drinks are numbered from 1 and the tests use the first hot recipe table, so recipe(7) is
  // recipes[0][6], the entry compared byte for byte after the round trip below.
  RecipeEntry& recipe(unsigned drink) { return window->document().hot.recipes[0][drink - 1]; }
  // Installs the page's dialog hook: the test's steps fill the dialog, OK is pressed, and the hook
  // returns the stored drink, or 0 when the dialog refused the input and stayed open.
  void next_dialog(std::function<void(RecipeDialog&)> drive) {
    page().run_dialog = [drive = std::move(drive)](RecipeDialog& d) {
      drive(d);
      d.press_ok();
      return d.result() == QDialog::Accepted ? d.stored_drink() : 0u;
    };
  }
  static void type(NumberSpin* spin, const QString& text) {
    QLineEdit* field = spin->findChild<QLineEdit*>();
    // Selecting all first makes the typed text replace the spin's current value instead of being
    // added to it.
    field->selectAll();
    QTest::keyClicks(field, text);
  }
};

TEST_F(RecipePageTest, EnterARecipeSaveAndReadBack) {
  // A present product named Latte in cell 7, so typing 7 as the selection fills the dialog's name
  // from the products.
  window->document().products.hot_cells[0][6].present = kCellPresent;
  copy_wide(u"Latte", window->document().products.hot_cells[0][6].name, 21);
  next_dialog([](RecipeDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Creating new recipe");
    type(d.selection(), "7");
    EXPECT_EQ(d.name()->text(), "Latte");
    d.sugar_button(3)->click();
    type(d.sugar_level(), "2");
    d.stirrer_button(2)->click();
    d.recipe_dont_change()->click();
    // For a coffee step the whipping field is relabelled as pre-infusion and the powder speed is
    // turned off.
    d.ingredient(0)->setCurrentIndex(2);  // "Coffee"
    EXPECT_EQ(d.field_label(0, RecipeDialog::kWhipping)->text().toStdString(), "Pre-infusion:");
    EXPECT_FALSE(d.field(0, RecipeDialog::kPowderSpeed)->isEnabled());
    // 200 is more than coffee allows: it is stored as 150, shown in the list as 15.0 g.
    type(d.field(0, RecipeDialog::kQuantity), "200");
    type(d.field(0, RecipeDialog::kWater), "60");
    type(d.field(0, RecipeDialog::kWhipping), "20");
    d.ingredient(1)->setCurrentIndex(6);  // milk
    EXPECT_EQ(d.field_label(1, RecipeDialog::kWhipping)->text().toStdString(), "Whipping:");
    type(d.field(1, RecipeDialog::kQuantity), "30");
    type(d.field(1, RecipeDialog::kWhipping), "5");
    type(d.field(1, RecipeDialog::kPowderSpeed), "8");
    type(d.field(1, RecipeDialog::kWater), "100");
    // Ingredient 2 was left at "No", which ends the list, so the fields of the steps after it are
    // disabled.
    EXPECT_FALSE(d.field(3, RecipeDialog::kWater)->isEnabled());  // after "No"
  });
  page().add_button()->click();
  // No message box: every typed value was accepted and the recipe was stored.
  EXPECT_TRUE(dialogs->boxes.empty()) << dialogs->texts().front();
  const RecipeEntry& r = recipe(7);
  EXPECT_EQ(r.set_mask, 7);
  EXPECT_EQ(r.sugar_mode, 10);
  EXPECT_EQ(r.stirrer_mode, 1);
  // Combo entry 2 ("Coffee") is stored as type 1, and entry 6 (milk) as type 2; speed[0] holds the
  // 20 ml pre-infusion.
  EXPECT_EQ(r.ingredients[0], 1);
  EXPECT_EQ(r.quantity[0], 150);
  EXPECT_EQ(r.speed[0], 20);
  EXPECT_EQ(r.ingredients[1], 2);
  // The powder speed 8 and whipping 5 are kept together in this one byte, listed as "speed 80%,
  // whipp. 50%".
  EXPECT_EQ(r.speed[1], 0x25);
  EXPECT_EQ(r.ingredients[2], 0);
  ASSERT_EQ(page().model().rowCount(), 1);
  EXPECT_EQ(page().model().list().rows[0][1], "Latte");
  EXPECT_EQ(page().model().list().rows[0][4],
            "coffee (15.0 g, pre-inf. 20 ml, 0.0 sec), water (60 ml); milk (30, speed 80%, whipp. 50%), water (100 ml)");

  // Round trip: the written text loads back without any question, gives the same recipe bytes and
  // writes the same text again.
  const std::string text = write_to_string(window->document());
  auto back = std::make_unique<SettingsRecord>();
  ScriptedPrompter prompter;
  ASSERT_TRUE(load_text(text, prompter, *back));
  EXPECT_TRUE(prompter.asked().empty());
  EXPECT_EQ(std::memcmp(&back->hot.recipes[0][6], &r, sizeof r), 0);
  EXPECT_EQ(write_to_string(*back), text);
}

TEST_F(RecipePageTest, WaterAndReopening) {
  next_dialog([](RecipeDialog& d) {
    type(d.selection(), "3");
    d.recipe_dont_change()->click();
    // Combo entry 1 is "Water": it takes no quantity, only water.
    d.ingredient(0)->setCurrentIndex(1);  // "Water"
    EXPECT_FALSE(d.field(0, RecipeDialog::kQuantity)->isEnabled());
    type(d.field(0, RecipeDialog::kWater), "150");
  });
  page().add_button()->click();
  // Water is stored as type 3, the same type as entry 7, the second container, so reopening the
  // recipe shows "tea".
  EXPECT_EQ(recipe(3).ingredients[0], 3);
  EXPECT_EQ(recipe(3).water_ml[0], 150);
  EXPECT_EQ(recipe(3).quantity[0], 0);
  ASSERT_TRUE(page().select_drink(3));
  // Returning 0 stores nothing; the hook only looks at the edit dialog.
  page().run_dialog = [](RecipeDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Recipe edit");
    EXPECT_EQ(d.ingredient(0)->currentText().toStdString(), "tea");  // the second container
    return 0u;
  };
  page().edit_button()->click();
}

TEST_F(RecipePageTest, QuestionsOfOkAndRemove) {
  // With no row selected, edit and remove each give one message and open no dialog.
  page().edit_button()->click();
  page().remove_button()->click();
  EXPECT_EQ(dialogs->texts(), (std::vector<std::string>{"Please select a recipe before editing",
                                                        "Please select a recipe before removing"}));
  // A recipe with any set_mask bit counts as present, even one holding only the stirrer setting.
  recipe(4).set_mask = kRecipeStirrerSet;
  // The recipe was changed in the document and not through the page, so the list is reloaded
  // before its rows are used.
  page().reload();
  dialogs->boxes.clear();
  // The overwrite question is answered No, so recipe 4 keeps its stirrer-only contents.
  dialogs->yes_no = {false};
  next_dialog([](RecipeDialog& d) {
    type(d.selection(), "4");
    d.stirrer_button(1)->click();
  });
  page().add_button()->click();
  EXPECT_EQ(dialogs->texts(),
            std::vector<std::string>{"Cell 4 recipe is present allready and will be overwrited. Do you wish to overwrite?"});
  dialogs->boxes.clear();
  // Cell 40 is refused with a message before anything is stored.
  next_dialog([](RecipeDialog& d) { type(d.selection(), "40"); });
  page().add_button()->click();
  EXPECT_EQ(dialogs->texts(), std::vector<std::string>{"Incorrect cell number"});

  dialogs->boxes.clear();
  ASSERT_TRUE(page().select_drink(4));
  page().remove_button()->click();
  // Removal asks first; the recipe is then cleared to set_mask 0 and its row leaves the list.
  EXPECT_EQ(dialogs->boxes.back().text, "Are you sure to remove recipe 4?");
  EXPECT_EQ(recipe(4).set_mask, 0);
  EXPECT_EQ(page().model().rowCount(), 0);
}

TEST_F(RecipePageTest, Screenshots) {
  // One coffee step of 90 (9.0 g) with 120 ml of water gives the dialog and the list something to
  // show in each language.
  recipe(1) = {};
  recipe(1).set_mask = 7;
  recipe(1).ingredients[0] = 1;
  recipe(1).quantity[0] = 90;
  recipe(1).water_ml[0] = 120;
  const struct {
    uint16_t lang;
    const char* suffix;
  } languages[] = {{kLangEnglish, "en"}, {kLangRussian, "ru"}, {kLangGerman, "de"}, {kLangFrench, "fr"}};
  for (const auto& [lang, suffix_text] : languages) {
    window->switch_language(lang);
    click_tab(kCoffee1RecipesPage);
    const QString suffix = suffix_text;
    ASSERT_TRUE(page().select_drink(1));
    const int window_width = window->width();
    // The window width is taken before the dialog opens and captured by value, so each language's
    // dialog is checked against the main window's width.
    page().run_dialog = [suffix, window_width](RecipeDialog& d) {
      d.show();
      d.adjustSize();
      // The dialog is no wider than the main window, in every language.
      EXPECT_LE(d.width(), window_width) << suffix.toStdString();
      EXPECT_TRUE(d.grab().save(QString(MERVIK_SCREENSHOT_DIR) + "/recipe_dialog_" + suffix + ".png"));
      return 0u;
    };
    page().edit_button()->click();
    // The main window is shown and pending events are processed before it is grabbed, so the saved
    // image is of the laid-out page.
    window->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->grab().save(QString(MERVIK_SCREENSHOT_DIR) + "/recipes_" + suffix + ".png"));
    click_tab(kMachinePage);
  }
}

}  // namespace
}  // namespace mervik::test
