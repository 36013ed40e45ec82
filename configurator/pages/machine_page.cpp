#include "configurator/pages/machine_page.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cstring>

#include "common/display_charset.hpp"
#include "configurator/model/money_decimals.hpp"
#include "configurator/pages/machine_page_messages.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/hex_code.hpp"
#include "configurator/shell/page_table.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/vm_number.hpp"

namespace mervik {

namespace m = msg::machine_page;
namespace s = msg::shell;

namespace {

// Radio groups of three: the first choice stores 0, the second 1.
std::vector<Choice> no_yes_dont_change(const Message& no, const Message& yes) {
  return {{&no, 0}, {&yes, 1}, {&s::dont_change, std::nullopt}};
}
std::vector<Choice> dont_change_no_yes(const Message& no, const Message& yes) {
  return {{&s::dont_change, std::nullopt}, {&no, 0}, {&yes, 1}};
}

}  // namespace

MachinePage::MachinePage(PageContext& context) : Page(kMachinePage, context), doc_(context.document) {
  MachineSettings& mach = doc_.machine;
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 8, 8, 8);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(4);

  // Column 1: layout, identification, currency, display.
  auto* config = new QGroupBox(qtext(m::vm_configuration));
  auto* config_grid = new QGridLayout(config);
  config_grid->setContentsMargins(8, 4, 8, 4);
  config_grid->setVerticalSpacing(2);
  snacks_ = new QSpinBox;
  snacks_->setRange(0, 2);
  hots_ = new QSpinBox;
  hots_->setRange(0, 1);
  layout_dont_change_ = new QCheckBox(qtext(s::dont_change));
  config_grid->addWidget(new QLabel(qtext(m::snacks_number)), 0, 0);
  config_grid->addWidget(snacks_, 0, 1);
  config_grid->addWidget(new QLabel(qtext(m::coffee_number)), 1, 0);
  config_grid->addWidget(hots_, 1, 1);
  config_grid->addWidget(layout_dont_change_, 2, 0, 1, 2);
  connect(snacks_, &QSpinBox::valueChanged, this, &MachinePage::section_count_changed);
  connect(hots_, &QSpinBox::valueChanged, this, &MachinePage::section_count_changed);
  connect(layout_dont_change_, &QCheckBox::toggled, this, [this] { this->context().changed(); });

  auto* ident = new QWidget;
  auto* ident_grid = new QGridLayout(ident);
  ident_grid->setContentsMargins(0, 0, 0, 0);
  vm_number_box_ = new QCheckBox(qtext(m::set_vm_number));
  vm_number_ = new QLineEdit;
  vm_number_->setMaxLength(20);
  greeting_ = new CheckedText(context, m::set_greeting, mach.display_text, std::size(mach.display_text), true);
  ident_grid->addWidget(vm_number_box_, 0, 0);
  ident_grid->addWidget(vm_number_, 0, 1);
  ident_grid->addWidget(greeting_, 1, 0, 1, 2);
  connect(vm_number_box_, &QCheckBox::toggled, vm_number_, &QLineEdit::setEnabled);
  connect(vm_number_box_, &QCheckBox::toggled, this, [this] { this->context().changed(); });
  connect(vm_number_, &QLineEdit::textEdited, this, [this] { this->context().changed(); });

  decimal_point_ = new CheckedNumber(context, mach.decimal_point,
                                     {&m::set_decimal_point, 0, 3, 0xFF, 2, nullptr, &m::incorrect_decimal_point});

  currency_choice_ = new ChoiceGroup(context, m::currency_code_control, currency_choice_value_,
                                     {{&s::dont_change, std::nullopt}, {&s::choice_disable, 0}, {&m::set_colon, 1}},
                                     0xFFFFFFFF);
  currency_code_ = new QLineEdit;
  currency_code_->setMaxLength(4);
  currency_code_->setMaximumWidth(70);
  static_cast<QGridLayout*>(currency_choice_->layout())->addWidget(currency_code_, 3, 0, Qt::AlignLeft);
  connect(currency_choice_, &ChoiceGroup::selection_changed, this,
          [this] { currency_code_->setEnabled(currency_choice_->selected_value() == 1); });
  connect(currency_code_, &QLineEdit::textEdited, this, [this] { this->context().changed(); });

  auto* languages = new QWidget;
  auto* lang_grid = new QGridLayout(languages);
  lang_grid->setContentsMargins(0, 0, 0, 0);
  std::vector<const Message*> nine = {&m::lang_english, &m::lang_russian, &m::lang_italian,
                                      &m::lang_french,  &m::lang_german,  &m::lang_swedish,
                                      &m::lang_norwegian, &m::lang_turkish, &m::lang_spanish};
  primary_ = new ListChoice(context, mach.primary_language, nine, m::lang_dont_change);
  std::vector<const Message*> ten = nine;
  ten.insert(ten.begin(), &m::lang_none);
  secondary_ = new ListChoice(context, mach.secondary_language, ten, m::lang_dont_change);
  lang_grid->addWidget(new QLabel(qtext(m::primary_language)), 0, 0);
  lang_grid->addWidget(primary_, 0, 1);
  lang_grid->addWidget(new QLabel(qtext(m::secondary_language)), 1, 0);
  lang_grid->addWidget(secondary_, 1, 1);

  auto* column1 = new QVBoxLayout;
  column1->setSpacing(4);
  column1->addWidget(config);
  column1->addWidget(ident);
  column1->addWidget(decimal_point_);
  column1->addWidget(currency_choice_);
  column1->addWidget(languages);

  // Column 2 and 3: the options.
  auto group = [&](const Message& title, IntField field, std::vector<Choice> choices) {
    auto* g = new ChoiceGroup(context, title, field, std::move(choices));
    option_groups_.push_back(g);
    return g;
  };
  auto* column2 = new QVBoxLayout;
  column2->setSpacing(4);
  column2->addWidget(group(m::return_after_vend, mach.return_credit_on_vend_failure,
                           no_yes_dont_change(m::do_not_return, m::do_return)));
  column2->addWidget(group(m::return_after_board, mach.return_credit_on_board_failure,
                           no_yes_dont_change(m::do_not_return, m::do_return)));
  column2->addWidget(group(m::multivend, doc_.payment.multivend, no_yes_dont_change(s::choice_no, s::choice_yes)));
  column2->addWidget(group(m::show_errors, mach.show_errors, no_yes_dont_change(s::choice_no, s::choice_yes)));
  column2->addWidget(group(m::date_format, mach.date_format, no_yes_dont_change(m::date_ymd, m::date_dmy)));
  column2->addWidget(group(m::lids_dispenser, doc_.communication.lids_dispenser,
                           no_yes_dont_change(s::choice_no, s::choice_yes)));

  auto* column3 = new QVBoxLayout;
  column3->setSpacing(4);
  column3->addWidget(group(m::vend_button, mach.vend_button, dont_change_no_yes(s::choice_no, s::choice_yes)));
  column3->addWidget(group(m::snack_cell_digits, mach.snack_sell_digits,
                           dont_change_no_yes(m::two_alphanumeric, m::three_numeric)));
  column3->addWidget(group(m::coffee_confirmation, mach.hot_confirmation,
                           dont_change_no_yes(s::choice_no, s::choice_yes)));
  column3->addWidget(group(m::keyboard_lighting, mach.keyboard_lighting,
                           {{&s::dont_change, std::nullopt},
                            {&m::by_availability, 0},
                            {&m::by_price, 1},
                            {&m::by_price_credit, 2}}));

  // The proximity group: "By any change", then 10 cm to 80 cm.
  std::vector<Choice> distances = {{&s::dont_change, std::nullopt}, {&m::by_any_change, 0}};
  for (int i = 1; i <= 8; ++i) distances.push_back({&m::distance_cm, i});
  auto* proximity = new ChoiceGroup(context, m::proximity_sensor, mach.proximity_sensitivity, distances, 0xFF, 2);
  option_groups_.push_back(proximity);
  for (int i = 1; i <= 8; ++i) proximity->button(i + 1)->setText(qtext(m::distance_cm, {i * 10}));

  column3->addWidget(proximity);

  product_timeout_ = new CheckedNumber(context, mach.product_display_timeout,
                                       {&m::set_product_timeout, 1, 99, 0xFF, 5, &m::secs, &m::incorrect_product_timeout});
  buzzer_ = new CheckedNumber(context, mach.buzzer_volume, {&m::set_buzzer_volume, 0, 4, 0xFF, 4, nullptr, &m::incorrect_buzzer});
  auto* receptacle = new QGroupBox(qtext(m::receptacle_time));
  auto* receptacle_layout = new QVBoxLayout(receptacle);
  receptacle_layout->setContentsMargins(8, 4, 8, 4);
  empty_time_ = new CheckedNumber(context, mach.receptacle_empty_time,
                                  {&m::set_not_full, 1, 300, 0xFFFF, 7, &m::sec, &m::incorrect_empty_time});
  full_time_ = new CheckedNumber(context, mach.receptacle_full_time,
                                 {&m::set_full, 1, 300, 0xFFFF, 30, &m::sec, &m::incorrect_full_time});
  receptacle_layout->addWidget(empty_time_);
  receptacle_layout->addWidget(full_time_);
  takeout_ = new CheckedNumber(context, doc_.communication.lid_takeout_timeout,
                               {&m::set_takeout_timeout, 10, 255, 0, 15, &m::sec, &m::incorrect_takeout});

  column1->addWidget(product_timeout_);
  column1->addWidget(buzzer_);
  column1->addWidget(receptacle);
  column1->addWidget(takeout_);

  for (QVBoxLayout* column : {column1, column2, column3}) column->addStretch();
  grid->addLayout(column1, 0, 0);
  grid->addLayout(column2, 0, 1);
  grid->addLayout(column3, 0, 2);
}

void MachinePage::section_count_changed() {
  if (context().reload) return;
  doc_.machine.section_layout = static_cast<uint8_t>((snacks_->value() & 0x0F) | (hots_->value() & 0x0F) << 4);
  context().changed();
  if (context().rebuild_tabs) context().rebuild_tabs();
}

void MachinePage::show_values() {
  MachineSettings& mach = doc_.machine;
  snacks_->setValue(mach.section_layout & 0x0F);
  hots_->setValue(mach.section_layout >> 4);
  layout_dont_change_->setChecked(mach.sections_seen == 0);

  size_t vm_length = strnlen(mach.vm_number, sizeof mach.vm_number);
  vm_number_box_->setChecked(vm_length > 0);
  vm_number_->setText(QString::fromLatin1(mach.vm_number, static_cast<qsizetype>(vm_length)));
  vm_number_->setEnabled(vm_length > 0);
  greeting_->show_value();

  decimal_point_->show_value();
  if (mach.decimal_point > 3) decimal_point_->spin()->setValue(money_decimal_places);

  uint32_t code = mach.currency_code;
  currency_choice_->select_value(code == 0 ? 0 : code <= 0xFFFF ? 1 : 0xFFFFFFFF);
  currency_code_->setText(code >= 1 && code <= 0xFFFF ? QString::fromStdString(format_hex_code(code)) : QString());
  currency_code_->setEnabled(code >= 1 && code <= 0xFFFF);

  for (ChoiceGroup* g : option_groups_) g->show_value();
  primary_->show_value();
  secondary_->show_value();

  // A stored 0 means the machine's own default: shown, and kept, as that value.
  if (mach.product_display_timeout == 0) mach.product_display_timeout = 5;
  if (mach.receptacle_empty_time == 0) mach.receptacle_empty_time = 7;
  if (mach.receptacle_full_time == 0) mach.receptacle_full_time = 30;
  product_timeout_->show_value();
  buzzer_->show_value();
  empty_time_->show_value();
  full_time_->show_value();
  takeout_->show_value();
}

bool MachinePage::store_values() {
  MachineSettings& mach = doc_.machine;

  // 1. Display text, in the display's character set.
  switch (greeting_->store_value()) {
    case CheckedText::Problem::TooLong: return refuse(m::hello_too_long);
    case CheckedText::Problem::WrongSymbols: return refuse(m::hello_wrong_symbols);
    case CheckedText::Problem::None: break;
  }

  // 2. Section layout.
  if (!snacks_->hasAcceptableInput()) return refuse(m::incorrect_snacks);
  if (!hots_->hasAcceptableInput()) return refuse(m::incorrect_hots);
  mach.section_layout = static_cast<uint8_t>(snacks_->value() | hots_->value() << 4);
  mach.sections_seen = layout_dont_change_->isChecked() ? 0 : 1;

  // 3. VM number.
  if (vm_number_box_->isChecked()) {
    std::optional<std::string> number = normalize_vm_number(vm_number_->text().toStdString());
    if (!number || vm_number_->text().size() > 20) {
      std::memset(mach.vm_number, 0, sizeof mach.vm_number);
      return refuse(m::vm_number_letters);
    }
    std::memset(mach.vm_number, 0, sizeof mach.vm_number);
    std::memcpy(mach.vm_number, number->data(), number->size());
  } else {
    std::memset(mach.vm_number, 0, sizeof mach.vm_number);
  }

  // 4. Decimal point: the fallback always follows the shown number.
  std::optional<int> decimals = decimal_point_->number();
  if (!decimals) return refuse(m::incorrect_decimal_point);
  money_decimal_places = static_cast<uint8_t>(*decimals);
  if (!store(*decimal_point_)) return false;

  // 5. Currency code.
  switch (currency_choice_->selected_value()) {
    case 0: mach.currency_code = 0; break;
    case 1: {
      std::optional<uint32_t> code = parse_hex_code(currency_code_->text().toStdString());
      if (!code || *code == 0 || *code > 0xFFFF) return refuse(m::bad_currency_code);
      mach.currency_code = *code;
      break;
    }
    default: mach.currency_code = 0xFFFFFFFF; break;
  }

  // 6. The radio groups.
  for (ChoiceGroup* g : option_groups_) g->store_value();

  // 7. Product displaying timeout, buzzer volume.
  if (!store(*product_timeout_) || !store(*buzzer_)) return false;

  // 8. Languages.
  if (!primary_->store_value()) return refuse(m::primary_not_selected);
  if (!secondary_->store_value()) return refuse(m::secondary_not_selected);

  // 9. Receptacle times.
  if (!store(*empty_time_) || !store(*full_time_)) return false;
  if (empty_time_->is_set() && full_time_->is_set() && mach.receptacle_full_time < mach.receptacle_empty_time)
    return refuse(m::full_less_than_empty);

  // 10. Lid takeout timeout.
  if (!store(*takeout_)) return false;
  return true;
}

}  // namespace mervik
