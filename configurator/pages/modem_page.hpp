#pragma once
// The GPRS page: its rows (modem_page_rows.cpp) and the GPRS servers and access
// point, which the page shows and never changes.
#include "configurator/shell/row_page.hpp"

class QCheckBox;
class QLineEdit;

namespace mervik {

class ModemPage : public RowPage {
  Q_OBJECT
 public:
  explicit ModemPage(PageContext& context);

 protected:
  QWidget* build_hook(int id) override;
  void show_hook(int id) override;

 private:
  struct ServerLine {
    QCheckBox* box = nullptr;
    QLineEdit* address = nullptr;
    QLineEdit* port = nullptr;
  };
  ServerLine servers_[2];
  QCheckBox* access_point_box_ = nullptr;
  QLineEdit* access_point_ = nullptr;
  QLineEdit* login_ = nullptr;
  QLineEdit* password_ = nullptr;
};

}  // namespace mervik
