#pragma once
// RECEPTDIALOG ("Recipe edit"): the sugar mode, the stirrer mode and up to four
// ingredient steps of one drink. The fields of a step follow its ingredient: a coffee
// or tea step takes a pre-infusion instead of the whipper, "Water" takes only its
// water and delay, a step after "No" is not used.
#include <QDialog>
#include <array>

#include "configurator/catalogue/recipe_form.hpp"
#include "configurator/catalogue/recipe_text.hpp"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace mervik {

class NumberSpin;
class UserDialogs;

class RecipeDialog : public QDialog {
  Q_OBJECT
 public:
  struct Setup {
    SettingsRecord& document;
    unsigned hot_section = 0;
    UserDialogs& dialogs;
    ContainerNames names;
    unsigned drink = 0;  // 0 for a new recipe
  };
  RecipeDialog(const Setup& setup, QWidget* parent = nullptr);

  unsigned stored_drink() const { return stored_; }
  void press_ok();

  // The controls, for tests.
  enum StepField { kWater, kDelay, kQuantity, kPowderSpeed, kWhipping, kPowderDelay, kWhipStart, kWhipStop, kFields };
  NumberSpin* selection() const { return selection_; }
  QLineEdit* name() const { return name_; }
  QRadioButton* sugar_button(int index) const { return sugar_[static_cast<size_t>(index)]; }
  NumberSpin* sugar_level() const { return sugar_level_; }
  QRadioButton* stirrer_button(int index) const { return stirrer_[static_cast<size_t>(index)]; }
  QCheckBox* recipe_dont_change() const { return recipe_dont_change_; }
  QComboBox* ingredient(unsigned step) const { return steps_[step].type; }
  NumberSpin* field(unsigned step, StepField f) const { return steps_[step].fields[f]; }
  QLabel* field_label(unsigned step, StepField f) const { return steps_[step].labels[f]; }

 private:
  struct Step {
    QGroupBox* box = nullptr;
    QComboBox* type = nullptr;
    std::array<NumberSpin*, kFields> fields{};
    std::array<QLabel*, kFields> labels{};
    std::array<QLabel*, kFields> units{};
  };
  void show_input(const RecipeInput& in);
  RecipeInput read_input() const;
  void update_steps();
  void show_name();
  bool ask(const Message& text, std::initializer_list<MessageArg> args);

  Setup setup_;
  unsigned stored_ = 0;
  NumberSpin* selection_ = nullptr;
  QLineEdit* name_ = nullptr;
  std::array<QRadioButton*, 4> sugar_{};
  NumberSpin* sugar_level_ = nullptr;
  std::array<QRadioButton*, 3> stirrer_{};
  QCheckBox* recipe_dont_change_ = nullptr;
  std::array<Step, 4> steps_{};
};

}  // namespace mervik
