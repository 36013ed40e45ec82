#pragma once
// DOUBLEVEND ("Combo-products"): the four combo products one at a time, each with its
// enable flag, coffee button, up to four components and its own product cell.
#include <array>

#include "configurator/catalogue/cell_widgets.hpp"
#include "configurator/catalogue/combo_form.hpp"
#include "configurator/shell/page.hpp"

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace mervik {

class CellNumberSpin;
class FormPanel;
class NumberSpin;

class ComboPage : public Page {
  Q_OBJECT
 public:
  explicit ComboPage(PageContext& context);
  unsigned combo() const { return combo_; }  // 0..3
  FormPanel* panel() const { return panel_; }
  NumberSpin* combo_number() const { return combo_number_; }
  // Component 0..3: its radio buttons ("Don't change", "Snack 1", "Snack 2", "Coffee 1",
  // "Coffee 2", then "No" for the third and fourth) and its cell number.
  QRadioButton* component_button(unsigned component, int index) const;
  CellNumberSpin* component_number(unsigned component) const { return components_[component].number; }
  BestBeforeBox* best_before() const { return best_before_; }
  PricePeriods* price_periods(unsigned list) const { return prices_[list]; }
  // Shows another combo (1..4) after storing the one shown; false when that is refused.
  bool switch_combo(unsigned number);

  ChoosePeriod choose_period;

 protected:
  void show_values() override;
  bool store_values() override;

 private:
  struct ComponentGroup {
    QGroupBox* box = nullptr;
    QButtonGroup* buttons = nullptr;
    CellNumberSpin* number = nullptr;
  };
  QWidget* build_hook(int hook);
  void show_hook(int hook);
  bool store_hook(int hook);
  void update_prices_after();

  unsigned combo_ = 0;
  ComboForm form_{};
  PeriodSlots periods_{};
  std::array<uint32_t, 4> components_value_{};
  FormPanel* panel_ = nullptr;
  NumberSpin* combo_number_ = nullptr;
  std::array<ComponentGroup, 4> components_{};
  BestBeforeBox* best_before_ = nullptr;
  std::array<PricePeriods*, 4> prices_{};
};

}  // namespace mervik
