#pragma once
// The autocollections page: its rows (autocollections_page_rows.cpp) and the
// collection weekdays.
#include <array>

#include "configurator/shell/row_page.hpp"

class QCheckBox;

namespace mervik {

class AutocollectionsPage : public RowPage {
  Q_OBJECT
 public:
  explicit AutocollectionsPage(PageContext& context);

  QCheckBox* days_dont_change() const { return dont_change_; }
  // Monday first, Sunday last, as the page shows them.
  QCheckBox* day_box(int index) const { return days_[static_cast<size_t>(index)]; }

 protected:
  QWidget* build_hook(int id) override;
  void show_hook(int id) override;
  bool store_hook(int id) override;

 private:
  void update_days_enabled();

  QCheckBox* dont_change_ = nullptr;
  std::array<QCheckBox*, 7> days_{};
};

}  // namespace mervik
