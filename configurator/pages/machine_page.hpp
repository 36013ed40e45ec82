#pragma once
// The machine page ("VM"): section layout, VM number, currency, the machine-wide
// options, display text and languages.
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <vector>

#include "configurator/shell/editors.hpp"
#include "configurator/shell/page.hpp"

namespace mervik {

class MachinePage : public Page {
  Q_OBJECT
 public:
  explicit MachinePage(PageContext& context);

  // The controls, by what they edit (tests drive them).
  QSpinBox* snacks() const { return snacks_; }
  QSpinBox* hots() const { return hots_; }
  QCheckBox* layout_dont_change() const { return layout_dont_change_; }
  QCheckBox* vm_number_box() const { return vm_number_box_; }
  QLineEdit* vm_number() const { return vm_number_; }
  QCheckBox* greeting_box() const { return greeting_->check(); }
  QLineEdit* greeting() const { return greeting_->edit(); }
  CheckedNumber* decimal_point() const { return decimal_point_; }
  ChoiceGroup* currency_choice() const { return currency_choice_; }
  QLineEdit* currency_code() const { return currency_code_; }
  CheckedNumber* product_timeout() const { return product_timeout_; }
  CheckedNumber* buzzer() const { return buzzer_; }
  CheckedNumber* empty_time() const { return empty_time_; }
  CheckedNumber* full_time() const { return full_time_; }
  CheckedNumber* takeout() const { return takeout_; }
  ListChoice* primary_language() const { return primary_; }
  ListChoice* secondary_language() const { return secondary_; }

 protected:
  void show_values() override;
  bool store_values() override;

 private:
  void section_count_changed();

  SettingsRecord& doc_;
  uint32_t currency_choice_value_ = 0;  // what the currency radio group stores into
  QSpinBox* snacks_;
  QSpinBox* hots_;
  QCheckBox* layout_dont_change_;
  QCheckBox* vm_number_box_;
  QLineEdit* vm_number_;
  CheckedText* greeting_;
  CheckedNumber* decimal_point_;
  ChoiceGroup* currency_choice_;
  QLineEdit* currency_code_;
  CheckedNumber* product_timeout_;
  CheckedNumber* buzzer_;
  CheckedNumber* empty_time_;
  CheckedNumber* full_time_;
  CheckedNumber* takeout_;
  ListChoice* primary_;
  ListChoice* secondary_;
  std::vector<ChoiceGroup*> option_groups_;  // stored as they stand
};

}  // namespace mervik
