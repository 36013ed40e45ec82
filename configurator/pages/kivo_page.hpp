#pragma once
#include <span>
// The KIVO page: its rows (kivo_page_rows.cpp), the machine code and serial number
// (stored as typed, in the display's characters, the box deciding whether they also
// travel in the newer elements) and the currency and language lists.
#include "configurator/shell/row_page.hpp"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace mervik {

class KivoPage : public RowPage {
  Q_OBJECT
 public:
  explicit KivoPage(PageContext& context);

  struct BoxedText {
    QCheckBox* box = nullptr;
    QLineEdit* field = nullptr;
  };
  struct BoxedList {
    QCheckBox* box = nullptr;
    QComboBox* list = nullptr;
  };
  const BoxedText& machine_code() const { return code_; }
  const BoxedText& machine_serial() const { return serial_; }
  const BoxedList& currency() const { return currency_; }
  const BoxedList& language() const { return language_; }

 protected:
  QWidget* build_hook(int id) override;
  void show_hook(int id) override;
  bool store_hook(int id) override;

 private:
  QWidget* build_text(BoxedText& text, const Message& label, const char* name);
  QWidget* build_list(BoxedList& list, const Message& label, std::span<const Message* const> entries,
                      const char* name);
  bool store_text(const BoxedText& text, char16_t* field, size_t capacity, uint16_t& flag, size_t most,
                  const Message& too_long, const Message& wrong);
  bool store_list(const BoxedList& list, uint8_t& field, const Message& not_selected);
  static void show_list(const BoxedList& list, uint8_t value);

  BoxedText code_, serial_;
  BoxedList currency_, language_;
};

}  // namespace mervik
