#pragma once
// The daylight-saving page: the machine clock's rule, chosen from the system's time
// zones. Zones that share a rule are highlighted together; a document rule that no
// zone has is shown as one more row, "Unknown", and kept as it is.
#include <optional>

#include "configurator/shell/row_page.hpp"
#include "configurator/shell/time_zone_list.hpp"

class QCheckBox;
class QListWidget;

namespace mervik {

class ValueLabel;

class DaylightSavingPage : public RowPage {
  Q_OBJECT
 public:
  explicit DaylightSavingPage(PageContext& context);

  QCheckBox* set_box() const { return box_; }
  QListWidget* zone_list() const { return list_; }
  // The chosen row; -1 for none.
  int chosen_row() const { return chosen_; }
  ValueLabel* offset_text() const { return offset_; }
  ValueLabel* summer_text() const { return summer_; }
  ValueLabel* winter_text() const { return winter_; }

 protected:
  QWidget* build_hook(int id) override;
  void show_hook(int id) override;
  bool store_hook(int id) override;

 private:
  const std::vector<TimeZoneEntry>& zones() const;
  // The entry of a row: a zone of the list, or the "Unknown" row after them.
  const TimeZoneEntry& entry(int row) const;
  void choose(int row);
  void row_became_current(int row);
  void highlight();
  void show_texts();

  QCheckBox* box_ = nullptr;
  ValueLabel* offset_ = nullptr;
  ValueLabel* summer_ = nullptr;
  ValueLabel* winter_ = nullptr;
  QListWidget* list_ = nullptr;
  std::optional<TimeZoneEntry> unknown_;
  int chosen_ = -1;
  bool showing_ = false;
};

}  // namespace mervik
