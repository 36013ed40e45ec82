/*
 * Fills a settings record for a new document. reset_to_empty hands the work to make_empty_record.
 * reset_to_defaults zeroes the whole record, then lets each set_*_defaults give one part its
 * starting values or its field's "don't change" marker. set_default_drinks then fills the sixteen
 * cells and recipes of hot section 1, and section 2 is copied from them. The zeroing has to come
 * first, because the set_* functions write only some fields and count on the rest being 0.
 */
#include "configurator/model/defaults.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/display_charset.hpp"
#include "configurator/model/default_drink_messages.hpp"
#include "configurator/model/section_copy.hpp"

namespace mervik {

namespace {

// All-ones markers, one for each field width, that these defaults use for "don't change".
constexpr uint8_t kNo8 = 0xFF;
constexpr uint16_t kNo16 = 0xFFFF;
constexpr uint32_t kNo32 = 0xFFFFFFFF;
// The "don't change" marker for signed temperature fields.
constexpr int8_t kNoTemperature = -128;

// Clears the whole field, then copies at most capacity - 1 bytes, so the text always ends in a
// zero; with a capacity of 9, a 12-byte text keeps its first 8 bytes. The capacity must be the
// field's full size, at least 1.
void copy_text(char* field, size_t capacity, std::string_view text) {
  std::memset(field, 0, capacity);
  std::memcpy(field, text.data(), std::min(text.size(), capacity - 1));
}

// Values follow the elements of each record in file order.
void set_machine_defaults(MachineSettings& m) {
  m.section_layout = 0x11;
  m.sections_seen = 0;
  m.decimal_point = 2;
  m.currency_code = 0;
  copy_wide(u"MERVIK", m.display_text, std::size(m.display_text));
  // POWER: all four don't change
  m.power_saving = kNo8;
  m.power_saving_start = m.power_saving_end = kNo32;
  m.wake_by_button = kNo8;
  // CONF
  m.payment_protocol = 1;
  m.return_credit_on_vend_failure = 1;
  m.return_credit_on_board_failure = 1;
  m.vend_button = 1;
  m.product_display_timeout = 5;
  m.buzzer_volume = 4;
  m.snack_sell_digits = 0;
  m.hot_confirmation = 0;
  m.proximity_sensitivity = 0;
  m.keyboard_lighting = 0;
  m.show_errors = 0;
  // RECEPTACLE
  m.receptacle_empty_time = 7;
  m.receptacle_full_time = 30;
  // DBL: every combo don't change
  std::memset(m.combo_enabled, kNo8, sizeof m.combo_enabled);
  std::memset(m.combo_coffee_button, kNo8, sizeof m.combo_coffee_button);
  std::memset(m.combo_products, 0xFF, sizeof m.combo_products);
  // MESSAGES 1
  m.date_format = 0;
  m.primary_language = kNo8;
  m.secondary_language = kNo8;
}

void set_time_defaults(TimeSettings& t) {
  clear_to_dont_change(t);  // TIMEZONE, DLSZONE, AUTOCOLL: all don't change
}

void set_payment_defaults(PaymentSettings& p) {
  // MDB: all four don't change
  p.mdb_changer_off = p.mdb_bill_acceptor_off = p.mdb_cashless_off = p.mdb_cashless2_off = kNo8;
  // PAYOUT
  p.no_change_accept = 0;
  p.credit_timeout = 900;
  p.max_change = 9000;
  p.payout_algorithm = 0;
  p.no_change_condition = 0;
  p.change_speed = 0;
  p.credit_over_change = 0;
  p.lift_limit_count = 10;
  p.lift_limit_value = 0;
  p.unrecognized_coin_value = 0;
  p.rejected_coin_return = 0;
  // Every flagged money value of PAYOUT, CARD, CARDINCENTIVE and CASH counts as set.
  p.payment_presence = 0xFF;
  // CARD
  p.card_charge_limit = 3000;
  p.max_card_credit = 5000;
  p.card_charging_off = 0;
  p.cashless_timeout = 0;
  p.single_transaction = 1;
  p.mixed_vends_off = 0;
  p.always_idle_off = 0;
  // CARDINCENTIVE
  p.bonus_threshold = 0;
  p.bonus_percent = 0;
  // CASH
  p.max_cash_credit = 20000;
  p.change_off = 0;
  p.commit_to_vend = 1;
  p.bills_with_card_only = 0;
  p.coins_with_card_only = 0;
  p.multivend = 1;
  p.change_motor = 0;
  p.immediate_change = 1;
  p.change_motor_always = 0;
  p.nonvolatile_credit = 0;
  // TOKEN 1..4: all 0, no token value set (cleared already)
  p.token_value_set = 0;
  // EXTCARD: neither key nor vector is written
  p.ext_card_presence = 0;
  p.ext_card_type = kNo8;
  p.hold_nfc_phone = 0;
  p.nfc_credit_timeout = 30;
  p.ext_card_pricelist = 2;
  p.ext_reader_type = kNo8;
}

void set_communication_defaults(CommunicationSettings& c) {
  // EVA
  c.vm_number_exchange = 0;
  // Three fields are set to "don't change" in one chained assignment.
  c.reset_counters_after_audit = c.inhibit_individual_usb_files = c.usb_price_access = kNo8;
  c.audit_file_version = 0;
  // PERIPH
  c.gprs_modem_enabled = c.printer_enabled = kNo8;
  c.network_controller_enabled = 0;
  c.external_card_enabled = c.lids_dispenser = kNo8;
  c.lid_takeout_timeout = 15;
  // LAN 0 to 4: all don't change
  c.use_fixed_mac = kNo8;
  // All ones lies above kMacAddressMax (0xFFFFFFFFFFFF), which the model reads as "don't change".
  c.mac_address.set(~uint64_t{0});
  // With no flag bit set, none of the three LAN addresses counts as given, even though they are
  // filled with 0xFF.
  c.lan_address_flags = 0;
  std::memset(c.lan_addresses, kNo8, sizeof c.lan_addresses);
  // Only the Ethernet server entry is cleared here; the two GPRS server entries are filled below.
  std::memset(c.server_addresses[kEthernetServer], kNo8, 4);
  c.server_ports[kEthernetServer] = kNo32;
  // LAN 5
  c.touch_screen = c.credit_control = kNo8;
  c.credit_control_code.set(0);
  // The flag marks the code 0 as given, so the zero is written rather than taken as unset.
  c.credit_control_flags = kCreditControlCodeGiven;
  c.dhcp = 1;
  // SBERCARD: all don't change; SBERCARDMES texts empty
  c.terminal_number = kNo32;
  // All ones lies outside the merchant number's 0..10^12 range, so it reads as "don't change", as
  // do the two all-ones 32-bit fields beside it.
  c.merchant_number.set(~uint64_t{0});
  c.terminal_port = kNo32;
  c.terminal_transport = kNo8;
  // GPRS
  copy_text(c.sms_access_code, sizeof c.sms_access_code, kDefaultSmsAccessCode);
  c.menu_collection_type = 1;  // "Stacker simulation"
  // Both GPRS servers get the same address and port.
  for (unsigned s : {kGprsServer1, kGprsServer2}) {
    std::memcpy(c.server_addresses[s], kMakerDataServer, 4);
    c.server_ports[s] = kMakerDataServerPort;
  }
  copy_text(c.access_point, sizeof c.access_point, kOperatorAccessPoint);
  copy_text(c.gprs_login, sizeof c.gprs_login, kOperatorLogin);
  copy_text(c.gprs_password, sizeof c.gprs_password, kOperatorPassword);
  // PRINTER 1 (PRINTER 0's passwords stay cleared)
  c.printer_access_code = 0;
  c.printer_baud_rate = 7;
  c.printer_type = 0;
  c.price_zeros = 0;
  c.auto_z_report = 0;
  c.auto_close_check = 0;
  c.cashless1_type = 0;
  c.cashless2_type = 0;
  c.overpay_tax = 0;
  c.revalue_tax = 4;
  // UI_KV_SYSTEM; the two texts stay empty with their companions 0
  c.change_override_table = 0;
  c.buy_x_get_cheapest_free = 0;
  c.receptacle_volume = 30;
  c.max_cart_items = 5;
  c.auto_vend = 1;
  c.mobile_payment_screen = 0;
  // UI_KV_UI
  c.ui_currency = c.ui_language = kNo8;
  c.idle_timeout = 10;
  c.cart_flash_timeout = 5;
  c.cart_popup_delay = 10;
  c.cart_popup_timeout = 10;
  c.show_version = 0;
  c.combo_suggestion = 1;
  c.attract_timeout = 10;
  c.swap_change_receptacle_buttons = 0;
}

void set_snack_defaults(SnackSettings& s) {
  // Both snack sections get the same values.
  for (unsigned k = 0; k < 2; ++k) {
    // OPTO
    s.optosensor[k] = 1;
    s.max_extra_rotation[k] = 0;
    s.extra_rotation_step[k] = 0;
    s.door_lock[k] = kNo8;
    s.pickup_timeout[k] = 60;
    s.wide_snack[k] = kNo8;
    s.snack_lift[k] = kNo8;
    s.retry_blocked_motor[k] = 0;
    s.menu_on_door_open[k] = 0;
    // ALARM
    s.alarm_duration[k] = 0;
    s.alarm_on_fishing[k] = 0;
    s.alarm_on_tilt[k] = 0;
    s.shake_idle[k] = s.shake_vend[k] = s.tap_idle[k] = s.tap_vend[k] = s.tilt_idle[k] = s.tilt_vend[k] = 1;
    s.tap_threshold[k] = 20;
    s.tap_duration[k] = 16;
    s.tilt_angle[k] = 15;
    // TEMPERATURE: all don't change but the last two
    s.defrost_duration[k] = s.defrost_period[k] = kNo32;
    // Temperatures use the signed marker -128, not 0xFF.
    s.box_temp_min[k] = s.box_temp_max[k] = kNoTemperature;
    s.compressor_by_evaporator[k] = kNo8;
    s.fan_mode[k] = kNo8;
    s.evaporator_temp_min[k] = s.evaporator_temp_max[k] = kNoTemperature;
    s.sensor_type[k] = kNo8;
    // As the comment above says, these last two are set to 0 and are not "don't change".
    s.top_temp_min[k] = 0;
    s.top_temp_max[k] = 0;
    // TEMPCHECK: all don't change but the last two
    s.sensor1_min[k] = s.sensor1_max[k] = s.sensor2_min[k] = s.sensor2_max[k] = kNoTemperature;
    s.sensor3_min[k] = s.sensor3_max[k] = kNoTemperature;
    s.compressor_control[k] = kNo8;
    s.temp1_out_of_range_max[k] = 1440;
    s.show_snack_temperature[k] = 1;
    // OUTDOOR: don't change
    s.control_box_temp_min[k] = s.control_box_temp_max[k] = kNoTemperature;
  }
}

void set_hot_defaults(HotSettings& h) {
  // The cleaning schedule is set once, outside the per-section loop.
  std::memset(h.cleaning_schedule, 0xFF, sizeof h.cleaning_schedule);
  for (unsigned k = 0; k < 2; ++k) {
    // HOTTEMP
    h.coffee_temp_min[k] = 93;
    h.soluble_temp_min[k] = 95;
    h.coffee_temp_max[k] = 99;
    h.max_heating_time[k] = 10;
    h.temp_sensor2[k] = h.temp_sensor3[k] = kNo8;
    h.show_temperature[k] = 0;
    h.heating_delay[k] = kNo8;
    // HOTTEMP2
    h.brewer_preheat_timeout[k] = kNo16;
    h.brewer_preheat_water[k] = kNo8;
    h.cooling_off_time[k] = h.cooling_water_hot[k] = h.cooling_min_time[k] = kNo16;
    h.cooling_max_time[k] = h.cooling_water_cold[k] = kNo16;
    h.steam_temp_max[k] = 140;
    h.steam_heating_time[k] = 10;
    // HOTTEMP3
    h.chiller_control[k] = kNo8;
    h.chiller_temp_min[k] = 4;
    h.chiller_temp_max[k] = 6;
    h.steam_temp_min[k] = 135;
    h.preheat_off_time[k] = h.preheat_water_cold[k] = h.preheat_min_time[k] = kNo16;
    h.preheat_max_time[k] = h.preheat_water_min[k] = h.preheat_water_max[k] = kNo16;
    // HOTDELAY
    h.arm_delay_coffee[k] = 30;
    h.arm_delay_brewer_open[k] = 70;
    h.cup_before_brewer_opens[k] = 0;
    h.arm_delay_soluble[k] = 40;
    h.dispensing_speedup[k] = 1;
    // HOTPHOTO: don't change
    h.check_cup_before[k] = h.check_cup_after_giving[k] = h.check_cup_after_dispensing[k] = kNo8;
    // HOTOPT (the sugar step is the stored value; the file carries it plus one)
    h.spoon_giving[k] = 2;
    h.mixer_auto_cleaning[k] = 0;
    h.water_container[k] = 1;
    // The stored step is 5, so the file carries 6.
    h.sugar_step[k] = 5;
    h.cups_below_sensor[k] = 0;
    h.doser_polarity[k] = kNo8;
    h.fan_speed[k] = 0;
    h.ac_filter[k] = 0;
    // HOTOPT2
    h.max_waste_count[k] = 150;
    h.water_error_reset[k] = h.waste_basket_reset[k] = h.no_coffee_reset[k] = 0;
    h.cups_turret_start[k] = 0;
    h.adjustable_dose[k] = 0;
    h.pre_grinding[k] = 0;
    h.fresh_milk_system[k] = kNo8;
    h.milk_cleaning_hours[k] = kNo8;
    // HOTOPT3, HOTDEBUG
    h.stop_water_by_button[k] = h.shift_button[k] = h.separate_water_output[k] = 0;
    h.debug_logging[k] = h.debug_quantities[k] = 0;
  }
}

// One recipe step: the ingredient, the water in ml and a quantity.
struct Step {
  uint8_t ingredient;
  uint16_t water_ml;
  uint16_t quantity;
};
struct DefaultDrink {
  uint8_t sugar_mode;
  uint8_t stirrer_mode;
  // Aggregate initialisation zeroes every step after the listed ones, so Espresso's {{1, 75, 0}}
  // is followed by {0, 0, 0} steps that end its list.
  Step steps[kRecipeSteps];  // ingredient 0 ends the list
};

// The same order as msg::default_drink_names, one entry for each hot cell.
constexpr DefaultDrink kDefaultDrinks[16] = {
    {0, 1, {{1, 75, 0}}},                            // Espresso
    {0, 1, {{1, 140, 0}}},                           // Americano
    {0, 1, {{1, 75, 0}, {2, 60, 22}}},               // Coffee with milk
    {0, 1, {{2, 60, 32}, {1, 75, 0}}},               // Cappucino
    {0, 1, {{2, 65, 34}, {1, 70, 0}}},               // Latte
    {0, 1, {{1, 100, 0}}},                           // M-gold
    {0, 1, {{1, 75, 0}, {1, 75, 0}}},                // Double espresso
    {1, 1, {{1, 75, 0}, {4, 65, 19}}},               // Coffee w. chocolate
    {1, 1, {{2, 58, 29}, {1, 58, 0}, {4, 38, 18}}},  // Moccacino
    {1, 1, {{4, 100, 40}}},                          // Chocolate
    {1, 1, {{4, 100, 45}}},                          // Double chocolate
    {1, 1, {{2, 55, 22}, {4, 55, 19}}},              // Chocolate with milk
    {1, 1, {{2, 100, 43}}},                          // Hot milk
    {1, 1, {{3, 120, 22}}},                          // Tea
    {1, 1, {{5, 120, 6}}},                           // Broth
    {0, 1, {{1, 55, 0}}},                            // Ristretto
};
// Checks only that the counts agree; the order of the two tables is kept by hand.
static_assert(std::size(kDefaultDrinks) == std::size(msg::default_drink_names));

// The sixteen drinks of hot section 1, named in the language of the moment.
void set_default_drinks(SettingsRecord& record, uint8_t language_index) {
  for (unsigned i = 0; i < std::size(kDefaultDrinks); ++i) {
    const DefaultDrink& d = kDefaultDrinks[i];
    // Index 0 is hot section 1; section 2 is copied from it by reset_to_defaults.
    ProductCell& cell = record.products.hot_cells[0][i];
    cell.present = kCellPresent;
    // The name is converted from UTF-8 to UTF-16 and copied within the size of cell.name.
    copy_wide(utf8_to_utf16(message_text(*msg::default_drink_names[i], language_index)), cell.name,
              std::size(cell.name));
    RecipeEntry& recipe = record.hot.recipes[0][i];
    // Resets the recipe so that every field not set below is zero.
    recipe = RecipeEntry{};
    recipe.sugar_mode = d.sugar_mode;
    recipe.stirrer_mode = d.stirrer_mode;
    // Copies all kRecipeSteps steps, including the zero steps that end the list.
    for (unsigned k = 0; k < kRecipeSteps; ++k) {
      recipe.ingredients[k] = d.steps[k].ingredient;
      recipe.water_ml[k] = d.steps[k].water_ml;
      recipe.quantity[k] = d.steps[k].quantity;
    }
    // Only sugar, stirrer and ingredients are flagged as set.
    recipe.set_mask = kRecipeSugarSet | kRecipeStirrerSet | kRecipeIngredientsSet;
  }
}

}  // namespace

void reset_to_empty(SettingsRecord& record) { make_empty_record(record); }

void reset_to_defaults(SettingsRecord& record, uint8_t language_index) {
  // Zeroes first, so every field the set_* functions skip, such as the token values, is 0.
  std::memset(&record, 0, sizeof record);
  set_machine_defaults(record.machine);
  set_time_defaults(record.time);
  set_payment_defaults(record.payment);
  set_communication_defaults(record.communication);
  set_snack_defaults(record.snack);
  set_hot_defaults(record.hot);
  // Must run before the two copies below, which duplicate what it wrote into section 2.
  set_default_drinks(record, language_index);
  // Section 2's drinks and recipes are a copy of section 1's.
  std::memcpy(record.products.hot_cells[1], record.products.hot_cells[0], sizeof record.products.hot_cells[0]);
  std::memcpy(record.hot.recipes[1], record.hot.recipes[0], sizeof record.hot.recipes[0]);
}

}  // namespace mervik
