// The dictionary dialog on the real widgets: its questions, what OK replaces and
// keeps in the settings store, Browse, and the "Products database" menu item.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "configurator/catalogue/catalogue_messages.hpp"
#include "configurator/catalogue/dictionaries.hpp"
#include "configurator/catalogue/dictionary_dialog.hpp"
#include "dictionary_files.hpp"
#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

// Each test starts with no dictionaries loaded and no stored paths, and with four files in the
// fixture's directory: products holding product 5, categories putting it in category 2, icons, and
// a products file cut off inside an element.
class DictionaryDialogTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    dictionaries() = {};
    program_settings().products_xml.clear();
    program_settings().categories_xml.clear();
    program_settings().icons_xml.clear();
    products = QString::fromStdString(write_bytes(dir / "products.xml", "<Products><Product id='5' name='Cola'/></Products>"));
    categories = QString::fromStdString(
        write_bytes(dir / "categories.en.xml", "<Categories><Category id='2'><Product id='5'/></Category></Categories>"));
    icons = QString::fromStdString(write_bytes(dir / "icons.xml", "<Icons><Icon id='9' image='c:\\i\\can.png'/></Icons>"));
    broken = QString::fromStdString(write_bytes(dir / "broken.xml", "<Products><Product"));
  }
  QString products, categories, icons, broken;
};

TEST_F(DictionaryDialogTest, OkReplacesTheDictionariesAndKeepsThePaths) {
  DictionaryDialog dialog(*dialogs, *store);
  dialog.path_field(0)->setText(products);
  dialog.path_field(1)->setText(categories);
  dialog.path_field(2)->setText(icons);
  dialog.press_ok();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialogs->boxes.empty());
  ASSERT_TRUE(dictionaries().products);
  EXPECT_EQ(dictionaries().products->categories.front().id, 2);
  ASSERT_TRUE(dictionaries().icons);
  // The icon has only an image path, so its name is the file name without directory and extension:
  // c:\i\can.png gives "can".
  EXPECT_EQ(dictionaries().icons->front().name, u"can");
  EXPECT_EQ(program_settings().products_xml, products.toStdU16String());
  // Kept in the store: the next start loads the same files.
  SettingsStore again(store->path());
  // Reading through a second store on the same path shows the paths reached the store, not only
  // the settings in memory.
  ASSERT_EQ(again.open_for_reading(), SettingsStore::OpenResult::Ok);
  EXPECT_EQ(again.read_text("productsXML"), products.toStdU16String());
  EXPECT_EQ(again.read_text("categoriesXML"), categories.toStdU16String());
  EXPECT_EQ(again.read_text("iconsXML"), icons.toStdU16String());
}

TEST_F(DictionaryDialogTest, NoToAQuestionKeepsTheDialogAndChangesNothing) {
  DictionaryDialog first(*dialogs, *store);
  first.path_field(0)->setText(products);
  first.press_ok();
  ASSERT_TRUE(dictionaries().products);

  DictionaryDialog dialog(*dialogs, *store);
  // A new dialog's fields start from the paths the first OK kept.
  EXPECT_EQ(dialog.path_field(0)->text(), products);  // starts with the current paths
  dialog.path_field(0)->setText(broken);
  // The queued No answers the warning raised for the broken file.
  dialogs->yes_no = {false};
  dialog.press_ok();
  // Answering No leaves the dialog open and keeps both the loaded dictionary and the stored path.
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_EQ(dialogs->boxes[0].text, "Incorrect products directory. Do you really want to continue?");
  EXPECT_EQ(dialogs->boxes[0].caption, "Warning");
  EXPECT_TRUE(dictionaries().products);  // the old dictionary stays
  EXPECT_EQ(program_settings().products_xml, products.toStdU16String());

  // Yes: the dictionary the file cannot give is absent from now on.
  dialogs->boxes.clear();
  dialog.press_ok();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dictionaries().products);
  EXPECT_EQ(program_settings().products_xml, broken.toStdU16String());
}

TEST_F(DictionaryDialogTest, BrowseFillsTheFieldAndLabelsNameTheFields) {
  DictionaryDialog dialog(*dialogs, *store);
  // The queued file name is what the chooser returns; the later Browse on field 0, with nothing
  // queued, is treated as cancelled.
  dialogs->file_names = {icons};
  dialog.browse_button(2)->click();
  EXPECT_EQ(dialog.path_field(2)->text(), icons);
  EXPECT_EQ(dialogs->last_file_title, "Select the directory icons, icons.xml");
  ASSERT_EQ(dialogs->last_filters.size(), 2);
  EXPECT_TRUE(dialogs->last_filters[0].startsWith("xml-files"));
  dialog.browse_button(0)->click();  // cancelled: the field keeps its text
  EXPECT_EQ(dialog.path_field(0)->text(), QString());
  // Every label has a buddy, so each label's mnemonic moves focus to its field.
  for (QLabel* label : dialog.findChildren<QLabel*>()) EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
  EXPECT_EQ(dialog.path_field(1)->maxLength(), 2047);
}

TEST_F(DictionaryDialogTest, MenuItemRunsTheDialogAndReopensThePage) {
  int runs = 0;
  PageSource pages = all_pages();
  // The hook runs the dialog without user input: it fills in the products path, presses OK and
  // reports whether the dialog was accepted.
  pages.products_database = [&](QWidget* parent) {
    ++runs;
    DictionaryDialog dialog(*dialogs, *store, parent);
    dialog.path_field(0)->setText(products);
    dialog.press_ok();
    return dialog.result() == QDialog::Accepted;
  };
  make_window(std::move(pages));
  QAction* item = window->action(MainWindow::kProductsDatabase);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text().toStdString(), "Products database");
  // A QPointer turns null once the page it watches is deleted, which is how the test sees that the
  // page was made again.
  QPointer<Page> before = window->open_page();
  item->trigger();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(dictionaries().products);
  EXPECT_TRUE(before.isNull());  // made again, to show the new dictionary
  EXPECT_NE(window->open_page(), nullptr);
}

}  // namespace
}  // namespace mervik::test
