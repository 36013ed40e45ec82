#pragma once
// The snack section pages: "Snack 1" / "Snack 2" with its own steps (the failures
// number of each failed-vend rule), and the cooling pages, which are their rows alone
// (snack_section_page_rows.cpp).
#include "configurator/shell/row_page.hpp"

namespace mervik {

class NumberSpin;

class SnackPage : public RowPage {
  Q_OBJECT
 public:
  SnackPage(int number, PageContext& context);

  // The failures number beside the rule's action ("fail_limit_vm", "fail_limit_cell").
  NumberSpin* failures_number(int hook) const;

 protected:
  QWidget* build_hook(int id) override;
  void show_hook(int id) override;
  bool store_hook(int id) override;

 private:
  // The fields and the action's editor of one failed-vend rule.
  struct FailureRule {
    uint32_t* limit;
    uint8_t* action;
    RowEditor* action_editor;
    NumberSpin* number;
  };
  FailureRule rule(int hook) const;
  void follow_action(int hook);

  NumberSpin* vm_number_ = nullptr;
  NumberSpin* cell_number_ = nullptr;
};

class SnackCoolingPage : public RowPage {
  Q_OBJECT
 public:
  SnackCoolingPage(int number, PageContext& context);
};

}  // namespace mervik
