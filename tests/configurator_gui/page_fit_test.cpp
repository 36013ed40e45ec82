// The machine page fits the window's starting size (1040 x 740) in every language:
// no horizontal scroll bar, nothing cut at the right edge.
#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

TEST_F(GuiTest, MachinePageFitsTheStartingWindowInEveryLanguage) {
  make_window();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ASSERT_EQ(window->size(), QSize(1040, 740));
  for (uint16_t langid : {kLangRussian, kLangEnglish, kLangGerman, kLangFrench}) {
    window->switch_language(langid);
    QApplication::processEvents();
    ASSERT_EQ(window->open_page_number(), kMachinePage);
    QWidget* page = window->open_page();
    const int visible = window->page_area()->viewport()->width();
    EXPECT_FALSE(window->page_area()->horizontalScrollBar()->isVisible()) << langid;
    EXPECT_LE(page->width(), visible) << langid;
    // Every choice and label is shown whole: its text fits the width it was given.
    for (auto* button : page->findChildren<QAbstractButton*>())
      EXPECT_GE(button->width(), button->sizeHint().width()) << langid << ": " << button->text().toStdString();
    for (auto* label : page->findChildren<QLabel*>())
      EXPECT_GE(label->width(), label->minimumSizeHint().width()) << langid << ": " << label->text().toStdString();
  }
  ui_language().set(kLangEnglish);
}

}  // namespace
}  // namespace mervik::test
