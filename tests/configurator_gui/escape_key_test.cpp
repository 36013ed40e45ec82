// Escape closes only what is open: a list's popup, an inline editor, a dialog. Only
// an Escape that nothing else takes reaches the main window, which asks about leaving.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include "configurator/shell/time_edit.hpp"
#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

// A page like the list pages: a table whose cells are edited in place, a list and a
// time field.
class EditingPage : public Page {
 public:
  EditingPage(int number, PageContext& context) : Page(number, context) {
    auto* layout = new QVBoxLayout(this);
    table = new QTableWidget(3, 2);
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 2; ++c) table->setItem(r, c, new QTableWidgetItem(QString::number(r * 2 + c)));
    list = new QComboBox;
    list->addItems({"one", "two", "three"});
    time = new TimeEdit;
    layout->addWidget(table);
    layout->addWidget(list);
    layout->addWidget(time);
  }
  void show_values() override {}
  bool store_values() override { return true; }
  QTableWidget* table;
  QComboBox* list;
  TimeEdit* time;
};

class EscapeKey : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    make_window({[](int number, PageContext& context) -> Page* { return new EditingPage(number, context); },
                 [](int) { return true; }});
    window->state().modified = true;  // leaving would lose work: the question is asked
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    page = static_cast<EditingPage*>(window->open_page());
    dialogs->yes_no = {false, false, false};  // "No": stay
  }
  // The key as the user presses it: to whatever has the focus now.
  static void press_escape() {
    QWidget* target = QApplication::focusWidget();
    if (QApplication::activePopupWidget()) target = QApplication::activePopupWidget()->focusWidget()
                                                         ? QApplication::activePopupWidget()->focusWidget()
                                                         : QApplication::activePopupWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, Qt::Key_Escape);
  }
  size_t exit_questions() const {
    size_t n = 0;
    for (const ShownBox& b : dialogs->boxes)
      n += b.text.find("close program without saving") != std::string::npos;
    return n;
  }
  EditingPage* page = nullptr;
};

TEST_F(EscapeKey, ClosesAKeyboardOpenedListOnly) {
  page->list->setFocus();
  QTest::keyClick(page->list, Qt::Key_Down, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  press_escape();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(exit_questions(), 0u);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(EscapeKey, CancelsAnInlineEditOnly) {
  page->table->setFocus();
  page->table->setCurrentCell(1, 1);
  page->table->editItem(page->table->item(1, 1));
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "99");
  press_escape();
  EXPECT_EQ(exit_questions(), 0u);
  EXPECT_EQ(page->table->item(1, 1)->text(), "3");  // the edit is dropped, the cell kept
  EXPECT_NE(QApplication::focusWidget(), editor);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(EscapeKey, EndsTheTypingInTheTimeFieldFirst) {
  page->time->set_hhmmss(101500);
  page->time->setFocus();
  QTest::keyClick(page->time, Qt::Key_2);  // the hour part waits for its second digit
  ASSERT_TRUE(page->time->field().pending());
  const uint32_t typed = page->time->hhmmss();
  press_escape();
  EXPECT_EQ(exit_questions(), 0u);
  EXPECT_FALSE(page->time->field().pending());  // the typing is over, as on leaving the field
  EXPECT_EQ(page->time->hhmmss(), typed);
  press_escape();  // nothing is being typed now: the window's own Escape
  EXPECT_EQ(exit_questions(), 1u);
}

TEST_F(EscapeKey, ClosesADialogOverTheWindowOnly) {
  QDialog dialog(window.get());
  auto* list = new QComboBox(&dialog);
  list->addItems({"a", "b"});
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.activateWindow();
  list->setFocus();
  QTest::keyClick(list, Qt::Key_F4);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  press_escape();  // the list in the dialog
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyClick(list, Qt::Key_Escape);  // the dialog itself
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(exit_questions(), 0u);
}

// Nothing open: Escape is the window's own, and asks about leaving (answered No).
TEST_F(EscapeKey, OnTheWindowItselfAsksAboutLeaving) {
  window->tab_bar()->setFocus();
  press_escape();
  EXPECT_EQ(exit_questions(), 1u);
  EXPECT_TRUE(window->isVisible());
  page->list->setFocus();  // a closed list takes no Escape
  press_escape();
  EXPECT_EQ(exit_questions(), 2u);
}

}  // namespace
}  // namespace mervik::test
