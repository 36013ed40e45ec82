// Every page and dialog as a screen reader meets it, walked through the accessibility
// interface: each value control (list, number, text field) is named by its label, no two
// in one window share a name, a number's value interface says what the field holds and
// what it accepts, and a label without text has no name either.
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <set>

#include "configurator/catalogue/cell_dialog.hpp"
#include "configurator/catalogue/dictionary_dialog.hpp"
#include "configurator/catalogue/product_picker.hpp"
#include "configurator/catalogue/recipe_dialog.hpp"
#include "configurator/model/defaults.hpp"
#include "configurator/pages/day_zone_dialog.hpp"
#include "configurator/shell/copy_dialog.hpp"
#include "configurator/shell/number_spin.hpp"
#include "configurator/shell/save_dialog.hpp"
#include "configurator/shell/soluble_names_dialog.hpp"
#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

// The interfaces under `node`, depth first.
void collect(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& out) {
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (!child) continue;
    out.push_back(child);
    collect(child, out);
  }
}

bool is_value_control(QAccessibleInterface* node) {
  switch (node->role()) {
    case QAccessible::ComboBox:
    case QAccessible::SpinBox: return true;
    case QAccessible::EditableText: {
      // The text field inside a number or list field is that field's part.
      QObject* parent = node->object() ? node->object()->parent() : nullptr;
      return !qobject_cast<QAbstractSpinBox*>(parent) && !qobject_cast<QComboBox*>(parent);
    }
    default: return false;
  }
}

// What is wrong in one window, one line per fault.
std::vector<std::string> faults_of(QWidget* window, const std::string& where) {
  std::vector<std::string> faults;
  auto fault = [&](QObject* object, const QString& what) {
    faults.push_back(where + " / " + object->objectName().toStdString() + ": " + what.toStdString());
  };
  std::vector<QAccessibleInterface*> nodes;
  collect(QAccessible::queryAccessibleInterface(window), nodes);
  std::set<QString> names;
  for (QAccessibleInterface* node : nodes) {
    auto* widget = qobject_cast<QWidget*>(node->object());
    if (!widget || !widget->isVisibleTo(window)) continue;
    const QString name = node->text(QAccessible::Name);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      // A value shown as text, to be read by keyboard: its name carries the value (or
      // its caption while it shows none).
      if (label->textInteractionFlags() & Qt::TextSelectableByKeyboard) {
        if (!name.contains(label->text()))
          fault(label, "its text \"" + label->text() + "\" is not in its name \"" + name + "\"");
      } else if (label->text().isEmpty() && label->pixmap().isNull() && !name.isEmpty()) {
        fault(label, "an empty label named \"" + name + "\"");
      }
      continue;
    }
    if (!is_value_control(node)) continue;
    if (name.isEmpty()) {
      fault(widget, "no name");
      continue;
    }
    if (auto* list = qobject_cast<QComboBox*>(widget); list && name == list->currentText())
      fault(widget, "named by its value \"" + name + "\"");
    if (!names.insert(name).second) fault(widget, "a second control named \"" + name + "\"");
    if (auto* spin = qobject_cast<NumberSpin*>(widget)) {
      QAccessibleValueInterface* value = node->valueInterface();
      if (!value) {
        fault(widget, "no value interface");
        continue;
      }
      const std::optional<qint64> number = spin->number();
      if (value->currentValue() != (number ? QVariant(static_cast<qlonglong>(*number)) : QVariant()))
        fault(widget, "value " + value->currentValue().toString() + " for \"" + spin->text() + "\"");
      if (value->minimumValue().toLongLong() != spin->minimum() || value->maximumValue().toLongLong() != spin->maximum())
        fault(widget, "range " + value->minimumValue().toString() + ".." + value->maximumValue().toString() +
                          " for " + QString::number(spin->minimum()) + ".." + QString::number(spin->maximum()));
    }
  }
  return faults;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class AccessibilityWalk : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    make_window();
    reset_to_defaults(window->document(), kEnglish);
    window->document().machine.section_layout = 0x12;  // two snack sections and a hot one: every tab
    window->document().machine.sections_seen = 1;
    window->rebuild_tabs();
    window->show();
  }
  // A dialog as it is shown.
  std::vector<std::string> dialog_faults(QDialog& dialog, const std::string& where) {
    dialog.show();
    QApplication::processEvents();
    std::vector<std::string> faults = faults_of(&dialog, where);
    dialog.hide();
    return faults;
  }
};

TEST_F(AccessibilityWalk, EveryPage) {
  std::vector<std::string> faults;
  for (int number : window->tab_page_numbers()) {
    click_tab(number);
    ASSERT_EQ(window->open_page_number(), number);
    QApplication::processEvents();
    const std::string where = window->tab_bar()->tabText(window->tab_bar()->currentIndex()).toStdString();
    for (const std::string& f : faults_of(window->open_page(), where)) faults.push_back(f);
  }
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST_F(AccessibilityWalk, EveryDialog) {
  std::vector<std::string> faults;
  auto add = [&faults](const std::vector<std::string>& more) { faults.insert(faults.end(), more.begin(), more.end()); };
  SettingsRecord& doc = window->document();
  {
    SaveDialogInput input{QStringLiteral("C0000007.DTS"), QStringLiteral("7")};
    SaveDialog dialog(input, *dialogs, window.get());
    add(dialog_faults(dialog, "save"));
  }
  {
    CopyDialog dialog(window.get());
    add(dialog_faults(dialog, "copy"));
  }
  {
    SolubleNamesDialog dialog(false, *dialogs, [](const std::array<std::u16string, 6>&) {}, window.get());
    add(dialog_faults(dialog, "soluble names"));
  }
  {
    DictionaryDialog dialog(*dialogs, *store, window.get());
    add(dialog_faults(dialog, "dictionaries"));
  }
  for (bool hot : {false, true}) {
    CellDialog dialog({.document = doc, .section = {hot, 0}, .dialogs = *dialogs}, window.get());
    add(dialog_faults(dialog, hot ? "drink cell" : "snack cell"));
  }
  {
    RecipeDialog dialog({.document = doc, .hot_section = 0, .dialogs = *dialogs, .names = {}}, window.get());
    add(dialog_faults(dialog, "recipe"));
  }
  {
    Period period{};
    const uint32_t ranges[7] = {};
    DayZoneDialog dialog(period, 0, ranges, window.get());
    add(dialog_faults(dialog, "day zones"));
  }
  {
    ProductDictionary none;
    ProductPicker dialog(none, 0, window.get());
    add(dialog_faults(dialog, "products"));
  }
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

// A number field's value interface follows what is typed, and a value set through it
// is what the field then holds, as if typed.
TEST(NumberSpinValue, FollowsTheTextBothWays) {
  NumberSpin spin;
  spin.set_range(-5, 300);
  QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(&spin)->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimumValue().toLongLong(), -5);
  EXPECT_EQ(value->maximumValue().toLongLong(), 300);
  spin.set_number(250);
  EXPECT_EQ(value->currentValue().toLongLong(), 250);
  spin.findChild<QLineEdit*>()->clear();
  EXPECT_FALSE(value->currentValue().isValid()) << "no number typed";
  int edits = 0;
  QObject::connect(&spin, &NumberSpin::edited, [&edits] { ++edits; });
  value->setCurrentValue(42);
  EXPECT_EQ(spin.number(), 42);
  EXPECT_EQ(edits, 1);
}

}  // namespace
}  // namespace mervik::test
