#pragma once
// The coin changer page ("Coiner"): the changer type with the protocol and inhibit
// choices of a parallel changer, stored as one byte, and the sixteen channels.
#include <array>

#include "configurator/pages/payment_entries.hpp"
#include "configurator/shell/row_page.hpp"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace mervik {

class CoinerPage : public RowPage {
  Q_OBJECT
 public:
  explicit CoinerPage(PageContext& context);

 protected:
  QWidget* build_hook(int id) override;
  void show_hook(int id) override;
  bool store_hook(int id) override;

 private:
  QWidget* build_type();
  QWidget* build_channels();
  payment_form::ChangerChoice changer_choice() const;
  void update_enabled();

  QButtonGroup* type_ = nullptr;
  QButtonGroup* protocol_ = nullptr;
  QButtonGroup* inhibit_ = nullptr;
  std::array<QRadioButton*, 4> protocol_buttons_{};  // Italian, German, Normal, Inverted
  std::array<QCheckBox*, kParallelChannels> channel_enabled_{};
  std::array<QLineEdit*, kParallelChannels> channel_value_{};
};

}  // namespace mervik
