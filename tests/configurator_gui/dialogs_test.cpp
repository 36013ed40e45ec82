// The real message boxes of both programs: the icon each kind of box shows, the buttons
// in the program's language, and the answer of each button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "common/widgets/dialog_messages.hpp"
#include "common/widgets/dialogs.hpp"
#include "common/widgets/value_label.hpp"
#include "message_table_check.hpp"

namespace mervik::test {
namespace {

struct SeenBox {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
};

// Runs `show` and, once its box is up, notes what it shows and presses the button at
// `press` (counted from the first).
SeenBox run_box(const std::function<void()>& show, int press) {
  SeenBox seen;
  QTimer::singleShot(0, [&seen, press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.icon = box->icon();
    const QList<QAbstractButton*> buttons = box->buttons();
    for (QAbstractButton* b : buttons) seen.buttons << b->text();
    buttons.at(press)->click();
  });
  show();
  return seen;
}

class GermanDialogs : public QtDialogs {
 protected:
  uint8_t language_index() const override { return kGerman; }
};

TEST(MessageBoxes, IconsButtonsAndAnswers) {
  QtDialogs dialogs;
  struct Case {
    BoxIcon icon;
    QMessageBox::Icon shown;
  } informs[] = {{BoxIcon::None, QMessageBox::NoIcon},
                 {BoxIcon::Information, QMessageBox::Information},
                 {BoxIcon::Warning, QMessageBox::Warning},
                 {BoxIcon::Error, QMessageBox::Critical}};
  for (const Case& c : informs) {
    SeenBox seen = run_box([&] { dialogs.inform(nullptr, "Error", "Refused.", c.icon); }, 0);
    EXPECT_EQ(seen.icon, c.shown) << static_cast<int>(c.icon);
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
  }
  // A question without an icon of its own shows the question mark.
  bool answer = true;
  SeenBox seen = run_box([&] { answer = dialogs.ask_yes_no(nullptr, "Warning", "Go on?", BoxIcon::None); }, 1);
  EXPECT_EQ(seen.icon, QMessageBox::Question);
  EXPECT_EQ(seen.buttons, (QStringList{"Yes", "No"}));
  EXPECT_FALSE(answer);

  Answer three = Answer::Yes;
  run_box([&] { three = dialogs.ask_yes_no_cancel(nullptr, "Warning", "Save?"); }, 2);
  EXPECT_EQ(three, Answer::Cancel);

  dialogs.set_language(kFrench);
  seen = run_box([&] { dialogs.ask_yes_no(nullptr, "Attention", "Continuer ?", BoxIcon::Warning); }, 0);
  EXPECT_EQ(seen.buttons, (QStringList{"Oui", "Non"}));
  GermanDialogs german;
  seen = run_box([&] { german.ask_yes_no_cancel(nullptr, "Achtung", "Speichern?"); }, 0);
  EXPECT_EQ(seen.buttons, (QStringList{"Ja", "Nein", "Abbrechen"}));
}

TEST(SharedWidgetTexts, EveryTextInFourLanguages) { expect_complete_table(msg::dialogs::dialog_messages); }

// A shown value is read with its caption, in the program's language.
TEST(ValueLabel, IsNamedByCaptionAndValue) {
  ValueLabel label(QStringLiteral("D\u00e9calage d'\u00e9t\u00e9\u00a0:"), kFrench);
  EXPECT_EQ(label.accessibleName(), QStringLiteral("D\u00e9calage d'\u00e9t\u00e9"));
  label.set_value(QStringLiteral("+1:00"));
  EXPECT_EQ(label.text(), "+1:00");
  EXPECT_EQ(label.accessibleName(), QStringLiteral("D\u00e9calage d'\u00e9t\u00e9\u00a0: +1:00"));
  EXPECT_TRUE(label.textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

}  // namespace
}  // namespace mervik::test
