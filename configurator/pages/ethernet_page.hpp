#pragma once
// The Ethernet page: its rows (ethernet_page_rows.cpp) and the Ethernet server, whose
// address and port are stored together.
#include <array>

#include "configurator/shell/row_page.hpp"

class QCheckBox;
class QLineEdit;

namespace mervik {

class NumberSpin;

class EthernetPage : public RowPage {
  Q_OBJECT
 public:
  explicit EthernetPage(PageContext& context);

  QCheckBox* server_box() const { return server_box_; }
  QLineEdit* server_part(int index) const { return server_parts_[static_cast<size_t>(index)]; }
  NumberSpin* server_port() const { return server_port_; }

 protected:
  QWidget* build_hook(int id) override;
  void show_hook(int id) override;
  bool store_hook(int id) override;

 private:
  void update_server_enabled();

  QCheckBox* server_box_ = nullptr;
  std::array<QLineEdit*, 4> server_parts_{};
  NumberSpin* server_port_ = nullptr;
};

}  // namespace mervik
