// Pictures of the main window with the machine page, in English and Russian, at
// the default size and at a size that needs scrolling. The pictures are written
// beside the test program for people to look at.
#include <QImage>
#include <QTest>
#include <QScrollArea>
#include <QScrollBar>

#include "configurator/model/defaults.hpp"
#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

struct Shot {
  uint16_t langid;
  int width, height;  // 0: the default size
  const char* file;
};

// The pages whose controls a user types into most: the Ethernet page's addresses and
// the coin changer's channels, filled in, in English and Russian.
TEST_F(GuiTest, AddressAndChannelPagePictures) {
  struct PageShot {
    uint16_t langid;
    int page;
    const char* file;
  } shots[] = {
      {kLangEnglish, kEthernetPage, "configurator_ethernet_en.png"},
      {kLangRussian, kEthernetPage, "configurator_ethernet_ru.png"},
      {kLangEnglish, kCoinerPage, "configurator_coiner_en.png"},
      {kLangRussian, kCoinerPage, "configurator_coiner_ru.png"},
  };
  for (const PageShot& shot : shots) {
    ui_language().set(shot.langid);
    make_window(PageSource{create_settings_page, settings_page_exists});
    window->new_defaults();
    SettingsRecord& doc = window->document();
    doc.communication.lan_addresses[0][0] = 192;
    doc.communication.lan_addresses[0][1] = 168;
    doc.communication.lan_addresses[0][2] = 1;
    doc.communication.lan_addresses[0][3] = 50;
    doc.communication.lan_address_flags = 1;
    doc.payment.parallel_changer = kParallelIsSet | kParallelUsed;
    doc.payment.parallel_channels[0] = {100, kEntrySet | kEntryEnabled};
    doc.payment.parallel_channels[1] = {1000, kEntrySet};
    for (int i = 0; i < window->tab_bar()->count(); ++i)
      if (window->tab_bar()->tabData(i).toInt() == shot.page) window->tab_bar()->setCurrentIndex(i);
    ASSERT_EQ(window->open_page_number(), shot.page);
    window->show();
    QApplication::processEvents();
    const std::string path = std::string(MERVIK_SCREENSHOT_DIR) + "/" + shot.file;
    EXPECT_TRUE(window->grab().save(QString::fromStdString(path))) << path;
    EXPECT_FALSE(window->page_area()->horizontalScrollBar()->isVisible()) << shot.file << ": the page fits across";
    window->state().modified = false;
    window.reset();
  }
  ui_language().set(kLangEnglish);
}

TEST_F(GuiTest, MainWindowPictures) {
  const Shot shots[] = {
      {kLangEnglish, 0, 0, "configurator_en.png"},
      {kLangRussian, 0, 0, "configurator_ru.png"},
      {kLangEnglish, 520, 400, "configurator_en_small.png"},
      {kLangRussian, 520, 400, "configurator_ru_small.png"},
  };
  for (const Shot& shot : shots) {
    ui_language().set(shot.langid);
    make_window(PageSource{create_settings_page, settings_page_exists});
    window->new_defaults();
    if (shot.width > 0) window->resize(shot.width, shot.height);
    window->show();
    QApplication::processEvents();
    QImage image = window->grab().toImage();
    ASSERT_FALSE(image.isNull());
    std::string path = std::string(MERVIK_SCREENSHOT_DIR) + "/" + shot.file;
    EXPECT_TRUE(image.save(QString::fromStdString(path))) << path;
    if (shot.width > 0) {
      // The page is larger than the window: it scrolls instead of being cut.
      EXPECT_TRUE(window->page_area()->verticalScrollBar()->isVisible());
      EXPECT_TRUE(window->page_area()->horizontalScrollBar()->isVisible());
    } else {
      EXPECT_EQ(image.width(), window->width());
    }
    window.reset();
  }
  ui_language().set(kLangEnglish);
}

// Pictures of the VM and Ethernet pages in the four languages, on the defaults (the
// payment pages and the recipe dialog have theirs beside their own tests).
TEST_F(GuiTest, PagePicturesInFourLanguages) {
  for (uint16_t langid : {kLangRussian, kLangEnglish, kLangGerman, kLangFrench}) {
    ui_language().set(langid);
    make_window(PageSource{create_settings_page, settings_page_exists});
    window->new_defaults();
    window->show();
    for (int page : {kMachinePage, kEthernetPage}) {
      click_tab(page);
      ASSERT_EQ(window->open_page_number(), page);
      QApplication::processEvents();
      const std::string path = std::string(MERVIK_SCREENSHOT_DIR) + "/page_" + std::to_string(page) + "_" +
                               std::to_string(langid) + ".png";
      EXPECT_TRUE(window->grab().save(QString::fromStdString(path))) << path;
    }
    window->state().modified = false;
    window.reset();
  }
  ui_language().set(kLangEnglish);
}

}  // namespace
}  // namespace mervik::test

namespace mervik::test {
namespace {

// Every tab stays in sight: the tabs wrap into rows instead of scrolling away.
TEST_F(GuiTest, AllTabsWrapIntoRows) {
  make_window();
  window->document().machine.section_layout = 0x22;
  window->rebuild_tabs();
  window->show();
  QApplication::processEvents();
  TabRows* tabs = window->tab_bar();
  ASSERT_EQ(tabs->count(), 39);
  EXPECT_GT(tabs->rowCount(), 1);
  for (int i = 0; i < tabs->count(); ++i) EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << i;
  // A click on a tab of a lower row opens its page.
  QRect last = tabs->tabRect(tabs->count() - 1);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, last.center());
  EXPECT_EQ(window->open_page_number(), 14);  // Coffee 2 Recipes
  EXPECT_TRUE(window->grab().save(QString(MERVIK_SCREENSHOT_DIR) + "/configurator_all_tabs.png"));
  window->state().modified = false;
}

}  // namespace
}  // namespace mervik::test

namespace mervik::test {
namespace {

TEST_F(GuiTest, KeyboardStepsThroughTheTabs) {
  make_window();
  window->show();
  QApplication::setActiveWindow(window.get());
  QTest::keyClick(window.get(), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(window->open_page_number(), 1);
  QTest::keyClick(window.get(), Qt::Key_PageUp, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_PageUp, Qt::ControlModifier);  // wraps to the last tab
  EXPECT_EQ(window->open_page_number(), 36);
  window->tab_bar()->setFocus();
  QTest::keyClick(window->tab_bar(), Qt::Key_Left);
  EXPECT_EQ(window->open_page_number(), 35);
  window->state().modified = false;
}

}  // namespace
}  // namespace mervik::test
