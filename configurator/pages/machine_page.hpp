#pragma once
// The machine page ("VM"): its rows (machine_page_rows.cpp) and its own steps.
#include "configurator/shell/row_page.hpp"

class QCheckBox;
class QLineEdit;

namespace mervik {

class NumberSpin;

class MachinePage : public RowPage {
  Q_OBJECT
 public:
  explicit MachinePage(PageContext& context);

 protected:
  QWidget* build_hook(int id) override;
  void show_hook(int id) override;
  bool store_hook(int id) override;

 private:
  void section_count_edited();

  NumberSpin* snacks_ = nullptr;
  NumberSpin* hots_ = nullptr;
  QCheckBox* layout_dont_change_ = nullptr;
  QCheckBox* vm_number_box_ = nullptr;
  QLineEdit* vm_number_ = nullptr;
};

}  // namespace mervik
