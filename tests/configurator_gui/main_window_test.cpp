// The main window: tabs, the page protocol, the document commands and exit.
#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <fstream>

#include "common/display_charset.hpp"
#include "configurator/pages/machine_page.hpp"
#include "configurator/shell/number_spin.hpp"
#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

// The 19 tabs shown whatever the document holds; the section tabs of a loaded layout follow them,
// so 19 plus the 10 section tabs of layout 0x11 gives the 29 counted in later tests.
const std::vector<std::string> kFixedTabs = {
    "VM",       "Payments", "Cards", "Cash",      "Coiner",        "Coins",          "Tokens",
    "Bills",    "Power saving", "EVA-DTS", "GPRS", "Printer", "Ethernet", "Ext. card", "Time ranges",
    "Combo-products", "Autocollections", "Daylight saving zone", "KIVO UI"};

TEST_F(GuiTest, StartsEmptyWithTheFixedTabsOnTheMachinePage) {
  make_window();
  EXPECT_EQ(tab_titles(), kFixedTabs);
  EXPECT_EQ(window->open_page_number(), kMachinePage);
  EXPECT_FALSE(window->state().modified);
  EXPECT_EQ(window->windowTitle().toStdString(), "Settings of Mervik VM v.0.01.16");
}

TEST_F(GuiTest, WithoutTimeZonesNoDaylightSavingTab) {
  // With no time-zone entries the "Daylight saving zone" tab is left out, so one fewer than the 19
  // fixed tabs remain.
  zones.entries.clear();
  make_window();
  std::vector<std::string> titles = tab_titles();
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "Daylight saving zone"), 0);
  EXPECT_EQ(titles.size(), kFixedTabs.size() - 1);
}

TEST_F(GuiTest, OpenedFileGivesTheTabOrderOfItsLayout) {
  make_window();
  // write_file's second argument becomes the file's section layout, as the merge test reads it
  // back as 0x11.
  std::string path = write_file("layout11.DTS", 0x11);
  dialogs->file_names.push_back(QString::fromStdString(path));
  window->open_file();
  std::vector<std::string> expected = kFixedTabs;
  // Layout 0x11 adds these ten section tabs after the fixed ones, in this order: the snack tabs,
  // then the coffee tabs, then one "Plan." tab per section and the recipes last.
  for (const char* t : {"Snack 1", "Snack 1 Cool./temp.", "Coffee 1", "Coffee 1 temp.", "Coffee 1 clean",
                        "Coffee 1 cooler", "Coffee 1 spdup", "Snack 1 Plan.", "Coffee 1 Plan.", "Coffee 1 Recipes"})
    expected.push_back(t);
  EXPECT_EQ(tab_titles(), expected);
  EXPECT_EQ(dialogs->texts().back(), "File successfully loaded");
  EXPECT_EQ(window->windowTitle().toStdString(), "Settings of Mervik VM v.0.01.16 (file layout11.DTS)");
  EXPECT_FALSE(window->state().modified);
}

TEST_F(GuiTest, LoadingTwoSnackSectionsKeepsTheMachinePageOpen) {
  make_window();
  Page* vm_page = window->open_page();
  // Layout 0x02 is the two-snack case: the test looks for "Snack 2" and its plan tab among the
  // titles.
  dialogs->file_names.push_back(QString::fromStdString(write_file("two_snacks.DTS", 0x02)));
  window->open_file();
  std::vector<std::string> titles = tab_titles();
  EXPECT_NE(std::find(titles.begin(), titles.end(), "Snack 2"), titles.end());
  EXPECT_NE(std::find(titles.begin(), titles.end(), "Snack 2 Plan."), titles.end());
  EXPECT_EQ(window->open_page(), vm_page);  // the same page, reloaded, not re-created
  EXPECT_EQ(selected_tab_page(), kMachinePage);
  auto* machine = static_cast<MachinePage*>(window->open_page());
  // The reloaded machine page shows the loaded layout: its snack_sections spin reads 2.
  EXPECT_EQ(machine->findChild<NumberSpin*>("snack_sections")->number(), 2);
}

// Every page a test page with one amount: the page protocol on its own, whichever
// pages are built.
PageSource money_test_pages() {
  // The factory builds a MoneyTestPage for every page number, and the second callable answers true
  // for each number it is asked about.
  return {[](int number, PageContext& context) -> Page* { return new MoneyTestPage(number, context); },
          [](int) { return true; }};
}

TEST_F(GuiTest, PageWithABadAmountRefusesToBeLeft) {
  make_window(money_test_pages());
  click_tab(3);  // Cash
  ASSERT_EQ(window->open_page_number(), 3);
  auto* page = static_cast<MoneyTestPage*>(window->open_page());
  page->money()->check()->setChecked(true);
  // Three digits after the point is more than an amount takes, so leaving is refused below.
  page->money()->field()->setText("1.234");
  // A refused leave keeps the same page object and puts the tab selection back on page 3.
  click_tab(1);
  EXPECT_EQ(window->open_page(), page);
  EXPECT_EQ(selected_tab_page(), 3);
  ASSERT_FALSE(dialogs->boxes.empty());
  EXPECT_EQ(dialogs->boxes.back().text, "Max. credit error. Too many digits after the decimal point.");
  EXPECT_EQ(dialogs->boxes.back().caption, "Error");
  // Every document command stops there too.
  size_t shown = dialogs->boxes.size();
  // new_empty first tries to leave the open page, and the refusal repeats its error box instead of
  // asking about unsaved changes.
  window->new_empty();
  EXPECT_EQ(dialogs->boxes.size(), shown + 1);  // the same message, no question
  page->money()->field()->setText("12.5");
  click_tab(1);
  EXPECT_EQ(window->open_page_number(), 1);
  // The amount is stored in hundredths: "12.5" becomes 1250.
  EXPECT_EQ(window->document().machine.currency_code, 1250u);
}

TEST_F(GuiTest, SaveNeedsAPathAndChanges) {
  make_window();
  QAction* save = window->action(MainWindow::kSave);
  // Save's enabled state is only worked out when the File menu is about to show, so the signal is
  // emitted by hand before each check.
  emit window->file_menu()->aboutToShow();
  EXPECT_FALSE(save->isEnabled());  // neither path nor change
  window->state().modified = true;
  emit window->file_menu()->aboutToShow();
  EXPECT_FALSE(save->isEnabled());  // a change, but no path
  // Save with no path does nothing at all, not even a save dialog.
  window->save();
  EXPECT_EQ(dialogs->save_dialogs_shown, 0);

  dialogs->file_names.push_back(QString::fromStdString(write_file("C1234567.DTS", 0x11)));
  window->open_file();
  emit window->file_menu()->aboutToShow();
  EXPECT_FALSE(save->isEnabled());  // a path, but no change
  window->save();
  EXPECT_EQ(dialogs->save_dialogs_shown, 0);

  window->state().modified = true;
  emit window->file_menu()->aboutToShow();
  EXPECT_TRUE(save->isEnabled());
  dialogs->save_scripts.push_back({SaveScript::Keep});
  window->save();
  EXPECT_EQ(dialogs->save_dialogs_shown, 1);  // the save dialog comes with every Save
  EXPECT_FALSE(window->state().modified);
}

TEST_F(GuiTest, SaveAsUppercasesTheVmNumberUpToTheFirstOtherCharacter) {
  make_window();
  // Upper-casing stops at the first character that is not a letter or digit: "ab-cd" becomes
  // "AB-cd".
  std::strcpy(window->document().machine.vm_number, "ab-cd");
  window->save_as();  // the file chooser is cancelled
  EXPECT_STREQ(window->document().machine.vm_number, "AB-cd");
  EXPECT_EQ(dialogs->last_file_title.toStdString(), "Saving configuration file");
  ASSERT_EQ(dialogs->last_filters.size(), 2);
  EXPECT_TRUE(dialogs->last_filters[0].startsWith("For specific VM"));

  std::strcpy(window->document().machine.vm_number, "ab12");
  // A number made only of letters and digits adds a third filter naming the VM's own file: "C",
  // then the number padded with zeros on the left to seven characters, "C000AB12.DTS".
  window->save_as();
  EXPECT_STREQ(window->document().machine.vm_number, "AB12");
  ASSERT_EQ(dialogs->last_filters.size(), 3);
  EXPECT_EQ(dialogs->last_filters[0].toStdString(), "For VM AB12 (C000AB12.DTS)");
  EXPECT_TRUE(dialogs->last_filters[2].startsWith("For all VMs (CONF_GEN*.DTS"));
}

// The file choosers start from the last path opened or saved: a name given in the
// save dialog is the one the next chooser shows, for Save as and for Save alike.
TEST_F(GuiTest, FileChoosersStartFromTheNameTheFileWasSavedUnder) {
  make_window();
  const QString chosen = QString::fromStdString((dir / "chosen.DTS").string());
  const QString for_vm = QString::fromStdString((dir / "C000AB12.DTS").string());
  dialogs->file_names.push_back(chosen);
  // The save script picks the per-VM name, so the file is written as C000AB12.DTS and not as the
  // chosen.DTS the chooser returned.
  dialogs->save_scripts.push_back({SaveScript::ForVm, "ab12"});
  window->save_as();
  ASSERT_TRUE(std::filesystem::exists(for_vm.toStdString()));
  // The chooser's starting path is recorded even when it is cancelled, which lets the test read
  // it.
  window->open_file();  // the chooser is cancelled
  EXPECT_EQ(dialogs->last_file_start.toStdString(), for_vm.toStdString());

  window->state().modified = true;
  // ForAll writes CONF_GEN.DTS in the same folder, and that name becomes the next chooser's start.
  dialogs->save_scripts.push_back({SaveScript::ForAll});
  window->save();
  const QString for_all = QString::fromStdString((dir / "CONF_GEN.DTS").string());
  ASSERT_TRUE(std::filesystem::exists(for_all.toStdString()));
  window->merge_file();  // cancelled
  EXPECT_EQ(dialogs->last_file_start.toStdString(), for_all.toStdString());

  window->state().modified = true;
  dialogs->save_scripts.push_back({SaveScript::Cancel});
  window->save();  // given up: the chooser keeps the saved name
  window->save_as();
  EXPECT_EQ(dialogs->last_file_start.toStdString(), for_all.toStdString());
}

TEST_F(GuiTest, ExitWithUnsavedChangesAnsweredNoKeepsEverything) {
  make_window();
  window->show();
  auto* machine = static_cast<MachinePage*>(window->open_page());
  // The box must be ticked before the field counts; typing into it then marks the document
  // modified.
  machine->findChild<QCheckBox*>("vm_number.box")->setChecked(true);
  machine->findChild<QLineEdit*>("vm_number")->setText("123");
  ASSERT_TRUE(window->state().modified);
  // No to the exit question makes close() return false, and the window, its page and the typed
  // text are all left as they were.
  dialogs->yes_no.push_back(false);
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->open_page(), machine);
  EXPECT_EQ(machine->findChild<QLineEdit*>("vm_number")->text(), "123");
  EXPECT_TRUE(window->state().modified);
  EXPECT_EQ(dialogs->texts().back(),
            "Warning! There are unsaved changes in the file. Are you sure that you want to close program without saving?");
  // Yes closes the window and destroys the open page without committing it.
  dialogs->yes_no.push_back(true);
  EXPECT_TRUE(window->close());
  EXPECT_EQ(window->open_page(), nullptr);
  EXPECT_STREQ(window->document().machine.vm_number, "");  // Cancel stores nothing
}

TEST_F(GuiTest, FailedOpenLeavesTheDocumentAlone) {
  make_window();
  dialogs->file_names.push_back(QString::fromStdString(write_file("C0000001.DTS", 0x11)));
  window->open_file();
  window->state().modified = true;
  std::strcpy(window->document().machine.vm_number, "KEEP");
  // reload and commit bring the page and the document into line, so the later comparison with the
  // copy is not upset by values held only in the page.
  window->open_page()->reload();
  ASSERT_TRUE(window->open_page()->commit());  // what the page holds is what the document holds
  auto before = std::make_unique<SettingsRecord>(window->document());
  // The current path is kept as 16-bit characters in a buffer of 1024, read here as a string for
  // comparison.
  std::u16string path_before(wide_view(window->state().current_path, 1024));

  // A file that cannot be opened.
  dialogs->file_names.push_back(QString::fromStdString((dir / "missing.DTS").string()));
  // The unsaved-changes question comes before the chooser; Yes lets the open go on until the
  // missing file is reported.
  dialogs->yes_no.push_back(true);  // yes, drop the unsaved changes
  window->open_file();
  EXPECT_EQ(dialogs->texts().back(), "Cannot open file");
  // A file the reader gives up on (the user answers No to its question).
  std::ofstream(dir / "broken.DTS") << "garbage\r\n";
  dialogs->file_names.push_back(QString::fromStdString((dir / "broken.DTS").string()));
  // The first Yes again drops the unsaved changes; the No answers and the Cancel below go to the
  // reader's questions about the garbage text.
  dialogs->yes_no = {true, false, false, false};
  dialogs->yes_no_cancel = {Answer::Cancel};
  window->open_file();

  // Neither failed open touches the document, the path or the modified flag.
  EXPECT_TRUE(window->document() == *before);
  EXPECT_EQ(std::u16string(wide_view(window->state().current_path, 1024)), path_before);
  EXPECT_TRUE(window->state().modified);
  EXPECT_NE(dialogs->texts().back(), "File successfully loaded");
}

TEST_F(GuiTest, OpenAskedAboutUnsavedChangesStopsOnNo) {
  make_window();
  window->state().modified = true;
  dialogs->yes_no.push_back(false);
  dialogs->file_names.push_back(QString::fromStdString(write_file("C0000002.DTS", 0x11)));
  window->open_file();
  EXPECT_EQ(dialogs->texts().back(),
            "Warning! There are unsaved changes in the file. Do you really want to exit without saving them?");
  // The chooser never opened, so the queued file name was not taken.
  EXPECT_EQ(dialogs->file_names.size(), 1u);  // the chooser never opened
  // The No answer stops the open before anything is loaded, so the layout stays 0.
  EXPECT_EQ(window->document().machine.section_layout, 0);
}

TEST_F(GuiTest, MergeKeepsPathAndTitleAndMarksModified) {
  make_window();
  dialogs->file_names.push_back(QString::fromStdString(write_file("C0000003.DTS", 0x01)));
  window->open_file();
  QString title = window->windowTitle();
  dialogs->file_names.push_back(QString::fromStdString(write_file("other.DTS", 0x10)));
  // A merge keeps the path of the file opened before, so the title stays, while the document is
  // marked modified.
  window->merge_file();
  EXPECT_EQ(dialogs->texts().back(), "File successfully merged");
  EXPECT_EQ(window->windowTitle(), title);
  EXPECT_TRUE(window->state().modified);
  EXPECT_EQ(dialogs->last_file_title.toStdString(), "Merging configuration file");
}

TEST_F(GuiTest, MergeOfAFileWithoutMachineKeepsTheLayoutSet) {
  make_window();
  dialogs->file_names.push_back(QString::fromStdString(write_file("C0000005.DTS", 0x11)));
  window->open_file();
  // A file that names no sections: no MACHINE record, no product lines.
  auto overlay = std::make_unique<SettingsRecord>();
  // An empty record with one field set gives a file that has a value but names no sections.
  make_empty_record(*overlay);
  overlay->machine.vm_number[0] = '7';
  std::string path = (dir / "no_machine.DTS").string();
  ASSERT_TRUE(save_configuration_file(path, *overlay).ok());
  dialogs->file_names.push_back(QString::fromStdString(path));
  window->merge_file();
  // Merging a file with no MACHINE record leaves the layout 0x11 from the opened file, and the 29
  // tabs with it.
  EXPECT_EQ(window->document().machine.section_layout, 0x11);
  EXPECT_NE(window->document().machine.sections_seen, 0);  // MACHINE is still written on save
  EXPECT_EQ(window->tab_bar()->count(), 29);
}

TEST_F(GuiTest, CommandLineFileIsLoadedSilently) {
  make_window();
  // A command-line file is loaded without the "File successfully loaded" box or any other.
  window->open_command_line(QString::fromStdString(write_file("C7654321.DTS", 0x11)));
  EXPECT_TRUE(dialogs->boxes.empty());
  EXPECT_EQ(window->windowTitle().toStdString(), "Settings of Mervik VM v.0.01.16 (file C7654321.DTS)");
  EXPECT_EQ(window->tab_bar()->count(), 29);
  // Unreadable, and too long, arguments are ignored without a word.
  window->open_command_line(QString::fromStdString((dir / "none.DTS").string()));
  // An argument of 1024 characters is dropped silently, like the missing file before it.
  window->open_command_line(QString(1024, 'a'));
  EXPECT_TRUE(dialogs->boxes.empty());
  EXPECT_EQ(window->tab_bar()->count(), 29);
}

TEST_F(GuiTest, NewEmptyClearsPathAndDocument) {
  make_window();
  dialogs->file_names.push_back(QString::fromStdString(write_file("C0000004.DTS", 0x11)));
  window->open_file();
  window->new_empty();
  EXPECT_EQ(window->windowTitle().toStdString(), "Settings of Mervik VM v.0.01.16");
  EXPECT_EQ(window->document().machine.section_layout, 0);
  EXPECT_EQ(tab_titles(), kFixedTabs);
}

TEST_F(GuiTest, LanguageSwitchRedoesMenuTabsTitleAndPage) {
  make_window();
  Page* before = window->open_page();
  // Switching rebuilds the menus, tab titles, window title and the open page in the new language.
  window->switch_language(kLangRussian);
  EXPECT_EQ(window->tab_bar()->tabText(1).toStdString(), "Платежи");
  EXPECT_EQ(window->windowTitle().toStdString(), "Настройки торгового автомата Mervik v.0.01.16");
  EXPECT_NE(window->open_page(), before);  // made again in Russian
  EXPECT_EQ(window->file_menu()->title().toStdString(), "&Файл");
  EXPECT_TRUE(window->action(MainWindow::kRussian)->isChecked());
  // The choice is kept in the store under "Language" as two bytes.
  EXPECT_EQ(store->read_binary("Language"), (std::vector<uint8_t>{0x19, 0x04}));
  window->switch_language(kLangGerman);
  EXPECT_EQ(window->tab_bar()->tabText(1).toStdString(), "Zahlungen");
  // The language is set back to English because later tests compare English texts.
  ui_language().set(kLangEnglish);
}

// Each switch makes the three menus anew; the old ones must go, not stay hidden in
// the menu bar, one set more after every switch.
TEST_F(GuiTest, LanguageSwitchDeletesTheOldMenus) {
  make_window();
  for (int id : {MainWindow::kRussian, MainWindow::kFrench, MainWindow::kGerman, MainWindow::kEnglish}) {
    window->action(id)->trigger();  // from inside the Language menu, as the user does it
    // The old menus are deleted later through posted events, so these are delivered before
    // counting what remains in the menu bar.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(), 3) << id;
    EXPECT_EQ(window->menuBar()->actions().size(), 3) << id;
  }
  ui_language().set(kLangEnglish);
}

TEST_F(GuiTest, LanguageSwitchKeepsAPageWithABadValue) {
  make_window(money_test_pages());
  click_tab(3);
  auto* page = static_cast<MoneyTestPage*>(window->open_page());
  page->money()->check()->setChecked(true);
  page->money()->field()->setText("1..2");
  // The page with the bad value refuses to be left, so it stays in the old language while the tabs
  // change; the error box is worded in the new one.
  window->switch_language(kLangFrench);
  EXPECT_EQ(window->open_page(), page);  // kept in the old language
  EXPECT_EQ(window->tab_bar()->tabText(1).toStdString(), "Paiements");
  EXPECT_EQ(dialogs->boxes.back().text, "Crédit max.\u00a0: erreur. Un seul point décimal est autorisé.");
  ui_language().set(kLangEnglish);
}

TEST_F(GuiTest, LargePageScrollsInASmallWindow) {
  make_window();
  window->resize(400, 300);
  window->show();
  QApplication::processEvents();
  EXPECT_TRUE(window->page_area()->horizontalScrollBar()->isVisible() ||
              window->page_area()->verticalScrollBar()->isVisible());
  window->resize(1600, 1000);
  QApplication::processEvents();
  // At 1600 x 1000 the machine page needs no vertical scrolling.
  EXPECT_FALSE(window->page_area()->verticalScrollBar()->isVisible());
  // Cleared so the window does not end the test with unsaved changes.
  window->state().modified = false;
}

}  // namespace
}  // namespace mervik::test

namespace mervik::test {
namespace {

TEST_F(GuiTest, NewDefaultsGivesOneSnackAndOneHotSection) {
  make_window();
  window->state().modified = true;
  // The unsaved-changes question is still shown, and the defaults load afterwards with the flag
  // cleared.
  window->new_defaults();
  EXPECT_EQ(dialogs->texts().back(),
            "Warning! There are unsaved changes in the file. Do you really want to exit without saving them?");
  // The defaults use layout 0x11, one snack and one hot section, so 19 fixed and 10 section tabs
  // make 29.
  EXPECT_EQ(window->document().machine.section_layout, 0x11);
  EXPECT_EQ(window->tab_bar()->count(), 29);
  EXPECT_FALSE(window->state().modified);
  EXPECT_EQ(std::u16string(wide_view(window->document().products.hot_cells[0][0].name, 21)), u"Espresso");
  // The machine page shows the new document.
  auto* machine = static_cast<MachinePage*>(window->open_page());
  EXPECT_EQ(machine->findChild<NumberSpin*>("hot_sections")->number(), 1);
  EXPECT_EQ(machine->editor("display_text")->field()->text(), "MERVIK");
}

TEST_F(GuiTest, MasterSlaveCopyFollowsTheDialog) {
  make_window();
  window->new_defaults();
  SettingsRecord& doc = window->document();
  doc.snack.fail_limit_vm[0] = 11;
  doc.snack.fail_limit_vm[1] = 22;
  doc.products.hot_cells[1][0].name[0] = u'X';

  // Cancel, and OK with nothing to copy: nothing happens.
  dialogs->copy_answer.reset();
  window->master_slave_copy();
  // The fields are snack, hot, from and to: with neither kind ticked there is nothing to copy, so
  // there is no message and no change.
  dialogs->copy_answer = CopyRequest{false, false, 0, 1};
  window->master_slave_copy();
  EXPECT_FALSE(window->state().modified);
  EXPECT_TRUE(dialogs->boxes.empty());

  // From 2 to 1, coffee only: the snack settings stay.
  dialogs->copy_answer = CopyRequest{false, true, 1, 0};
  window->master_slave_copy();
  EXPECT_EQ(doc.snack.fail_limit_vm[0], 11u);
  EXPECT_EQ(doc.products.hot_cells[0][0].name[0], u'X');
  EXPECT_TRUE(window->state().modified);
  EXPECT_EQ(dialogs->texts().back(), "Settings successfully copied.");

  // With unsaved changes the user is asked first.
  dialogs->yes_no.push_back(true);
  // Snack from section 1 to section 2: limit 11 overwrites the 22 of the second section.
  dialogs->copy_answer = CopyRequest{true, false, 0, 1};
  window->master_slave_copy();
  // The warning is the second-to-last box, since the success message follows it.
  EXPECT_EQ(dialogs->boxes[dialogs->boxes.size() - 2].text,
            "Attention! There are unsaved changes in the file. Some of them can be overwrited with copy operation. "
            "Would you like to continue?");
  EXPECT_EQ(doc.snack.fail_limit_vm[1], 11u);
}

TEST_F(GuiTest, CopyDialogStartsWithBothBoxesFromOneToTwo) {
  CopyDialog dialog;
  EXPECT_TRUE(dialog.snack_box()->isChecked());
  EXPECT_TRUE(dialog.hot_box()->isChecked());
  EXPECT_TRUE(dialog.one_to_two()->isChecked());
  dialog.two_to_one()->setChecked(true);
  dialog.snack_box()->setChecked(false);
  // From and to are section indexes counted from 0, so "two to one" gives 1 and 0.
  CopyRequest r = dialog.request();
  EXPECT_FALSE(r.snack);
  EXPECT_TRUE(r.hot);
  EXPECT_EQ(r.from, 1);
  EXPECT_EQ(r.to, 0);
}

}  // namespace
}  // namespace mervik::test

namespace mervik::test {
namespace {

TEST_F(GuiTest, SectionPagesKnowTheirSection) {
  make_window();
  // Layout 0x22 gives two snack and two hot sections: 19 fixed tabs plus 20 section tabs make 39.
  window->document().machine.section_layout = 0x22;
  window->rebuild_tabs();
  EXPECT_EQ(window->tab_bar()->count(), 39);
  click_tab(4);  // Snack 1
  EXPECT_EQ(window->open_page()->context().section, kSnack1);
  click_tab(28);  // Coffee 2 cooler
  EXPECT_EQ(window->open_page_number(), 28);
  EXPECT_EQ(window->open_page()->context().section, kHot2);
  click_tab(10);  // Snack 2 Plan.
  EXPECT_EQ(window->open_page()->context().section, kSnack2);
  // Fewer sections: the open page's tab goes, the first tab's page replaces it.
  window->document().machine.section_layout = 0x11;
  window->rebuild_tabs();
  EXPECT_EQ(window->open_page_number(), kMachinePage);
  EXPECT_EQ(selected_tab_page(), kMachinePage);
}

}  // namespace
}  // namespace mervik::test

namespace mervik::test {
namespace {

TEST_F(GuiTest, StretchedPagesFillTheWindow) {
  make_window();
  window->resize(1200, 900);
  window->show();
  window->document().machine.section_layout = 0x11;
  window->rebuild_tabs();
  click_tab(13);  // Coffee 1 Recipes: stretched
  QApplication::processEvents();
  // A stretched page is made as wide as the scroll area's viewport.
  EXPECT_EQ(window->open_page()->width(), window->page_area()->viewport()->width());
  click_tab(3);  // Cash: its own size, centred
  QApplication::processEvents();
  // A page of its own size stays narrower than the viewport and is placed away from its left edge.
  EXPECT_LT(window->open_page()->width(), window->page_area()->viewport()->width());
  EXPECT_GT(window->open_page()->x(), 0);
}

}  // namespace
}  // namespace mervik::test

namespace mervik::test {
namespace {

// The reader's once-only warnings reach the user as Yes / No / Cancel boxes, and
// Cancel ends the load with the document untouched.
TEST_F(GuiTest, ReaderWarningsAreAskedAndCancelEndsTheLoad) {
  make_window();
  // A DTS header and transaction set, followed by an MC5 line naming a record the reader does not
  // know, which triggers its warning.
  std::ofstream(dir / "unknown.DTS") << "DXS*1*VA*V0/6*1\r\nST*001*0001\r\nMC5*1*NOSUCHRECORD*1\r\n";
  dialogs->file_names.push_back(QString::fromStdString((dir / "unknown.DTS").string()));
  dialogs->yes_no_cancel = {Answer::Cancel};
  window->open_file();
  // The first warning is answered Cancel: nothing more is asked, nothing loaded.
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_TRUE(dialogs->boxes[0].text.ends_with("Do further display this warning?")) << dialogs->boxes[0].text;
  EXPECT_EQ(dialogs->boxes[0].caption, "Warning");
  // After the Cancel nothing is loaded: the layout stays 0 and the title names no file.
  EXPECT_EQ(window->document().machine.section_layout, 0);
  EXPECT_EQ(window->windowTitle().toStdString(), "Settings of Mervik VM v.0.01.16");
}

}  // namespace
}  // namespace mervik::test
