// The main window's tab rows as assistive technology sees them: a page-tab list of
// page tabs with their titles, whose press action shows the page.
#include <QAccessible>

#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

TEST_F(GuiTest, TabRowsArePageTabsToAssistiveTechnology) {
  make_window();
  window->show();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->tab_bar());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::PageTabList);
  ASSERT_EQ(list->childCount(), window->tab_bar()->count());
  for (int i = 0; i < list->childCount(); ++i) {
    QAccessibleInterface* tab = list->child(i);
    ASSERT_NE(tab, nullptr) << i;
    EXPECT_EQ(tab->role(), QAccessible::PageTab) << i;
    EXPECT_EQ(tab->text(QAccessible::Name), window->tab_bar()->tabText(i)) << i;
    EXPECT_EQ(tab->parent(), list);
    EXPECT_EQ(list->indexOfChild(tab), i);
    EXPECT_EQ(tab->state().selected, i == window->tab_bar()->currentIndex()) << i;
    EXPECT_TRUE(tab->state().selectable);
  }

  // Pressing the second tab through its action shows the second page.
  QAccessibleInterface* second = list->child(1);
  ASSERT_NE(second->actionInterface(), nullptr);
  EXPECT_TRUE(second->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(window->tab_bar()->currentIndex(), 1);
  EXPECT_EQ(window->open_page_number(), window->tab_bar()->tabData(1).toInt());
  EXPECT_TRUE(list->child(1)->state().selected);
  EXPECT_FALSE(list->child(0)->state().selected);

  // The tabs follow a language switch and a change of the tab set.
  window->switch_language(kLangGerman);
  EXPECT_EQ(list->child(1)->text(QAccessible::Name).toStdString(), "Zahlungen");
  window->document().machine.section_layout = 0x22;
  window->rebuild_tabs();
  ASSERT_EQ(list->childCount(), window->tab_bar()->count());
  const int last = list->childCount() - 1;
  EXPECT_EQ(list->child(last)->text(QAccessible::Name), window->tab_bar()->tabText(last));
  ui_language().set(kLangEnglish);
}

}  // namespace
}  // namespace mervik::test
