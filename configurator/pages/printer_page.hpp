#pragma once
// The printer page: its rows (printer_page_rows.cpp), the printer type whose choice
// rebuilds the baud list and turns the administrator password into the DATECS sale
// point number, the passwords, the access code and the terminal transactions tax.
#include "configurator/shell/row_page.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace mervik {

class PrinterPage : public RowPage {
  Q_OBJECT
 public:
  explicit PrinterPage(PageContext& context);

  QCheckBox* type_box() const { return type_box_; }
  QComboBox* type_list() const { return type_list_; }
  QComboBox* baud_list() const { return baud_list_; }
  QCheckBox* cashier_box() const { return cashier_box_; }
  QLineEdit* cashier_field() const { return cashier_; }
  QCheckBox* admin_box() const { return admin_box_; }
  QLineEdit* admin_field() const { return admin_; }
  QRadioButton* access_button(int index) const { return access_buttons_[index]; }
  QLineEdit* access_field() const { return access_; }
  QComboBox* terminal_tax_list() const { return terminal_tax_; }

 protected:
  QWidget* build_hook(int id) override;
  void show_hook(int id) override;
  bool store_hook(int id) override;

 private:
  QWidget* build_type();
  QWidget* build_passwords(int id);
  QWidget* build_access_code();
  uint8_t shown_type() const;
  void fill_baud_list(uint8_t code);
  void type_changed();
  void show_admin_as(bool datecs);

  QCheckBox* type_box_ = nullptr;
  QComboBox* type_list_ = nullptr;
  QComboBox* baud_list_ = nullptr;
  QCheckBox* cashier_box_ = nullptr;
  QLineEdit* cashier_ = nullptr;
  QCheckBox* admin_box_ = nullptr;
  QLineEdit* admin_ = nullptr;
  bool admin_is_sale_point_ = false;
  QRadioButton* access_buttons_[3] = {};  // "Don't change", "Not used", "Set:"
  QLineEdit* access_ = nullptr;
  QComboBox* terminal_tax_ = nullptr;
  bool showing_ = false;
};

}  // namespace mervik
