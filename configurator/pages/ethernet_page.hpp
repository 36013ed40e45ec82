#pragma once
// The Ethernet page: its rows (ethernet_page_rows.cpp) and the Ethernet server, whose
// address and port are stored together.
#include "configurator/shell/row_page.hpp"

class QCheckBox;
class QLineEdit;

namespace mervik {

class AddressEdit;
class NumberSpin;

class EthernetPage : public RowPage {
  Q_OBJECT
 public:
  explicit EthernetPage(PageContext& context);

  QCheckBox* server_box() const { return server_box_; }
  QLineEdit* server_part(int index) const;
  NumberSpin* server_port() const { return server_port_; }

 protected:
  QWidget* build_hook(int id) override;
  void show_hook(int id) override;
  bool store_hook(int id) override;

 private:
  void update_server_enabled();

  QCheckBox* server_box_ = nullptr;
  AddressEdit* server_address_ = nullptr;
  NumberSpin* server_port_ = nullptr;
};

}  // namespace mervik
