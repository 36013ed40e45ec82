// The GPRS, EVA-DTS, power-saving and Ethernet pages through the real widgets: what
// each stores, refuses (and with which icon) and what the writer then writes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

#include "../configurator/config_test_support.hpp"
#include "configurator/dts/configuration_save.hpp"
#include "configurator/pages/ethernet_page.hpp"
#include "configurator/pages/ethernet_page_messages.hpp"
#include "configurator/pages/eva_dts_page_messages.hpp"
#include "configurator/pages/modem_page.hpp"
#include "configurator/pages/modem_page_messages.hpp"
#include "configurator/pages/power_saving_page_messages.hpp"
#include "configurator/shell/number_spin.hpp"
#include "configurator/shell/time_edit.hpp"
#include "gui_fixture.hpp"
#include "page_test_support.hpp"

namespace mervik::test {
namespace {

// Gives the tests one short name for the communication part of the window's document, which every
// test here checks after leaving a page.
class CommunicationPagesTest : public PageTest {
 protected:
  CommunicationSettings& comm() { return doc().communication; }
};

// The page checks its rows in order and stops at the first refusal, so each step fixes one fault
// and then meets the next: length first, then the symbols, then the missing PIN.
TEST_F(CommunicationPagesTest, ModemTextsAreCheckedAndRefusedWithoutAnIcon) {
  RowPage& page = open(kGprsPage);
  RowEditor* sms = page.editor("sms_access_code");
  RowEditor* pin = page.editor("sim_pin");
  sms->check()->setChecked(true);
  sms->field()->setText("1234567");
  // Seven symbols fail the length check before any symbol is looked at.
  expect_refused("SMS-access code can be 8 symbols in length only.", BoxIcon::None, kGprsPage);
  sms->field()->setText(QString::fromUtf8("1234567\xC3\xA9"));  // eight, the last not ASCII
  expect_refused("Impossible symbols are used in the SMS access code.", BoxIcon::None, kGprsPage);
  sms->field()->setText("A1b2C3d4");
  pin->check()->setChecked(true);
  pin->field()->setText("");
  expect_refused("SIM card PIN code is absent.", BoxIcon::None, kGprsPage);
  EXPECT_STREQ(comm().sms_access_code, "A1b2C3d4") << "stored before the failing step";
  pin->field()->setText("0000");
  page.editor("menu_collection_type")->list()->setCurrentIndex(2);
  // Button 2 is stored as 1 (checked below), so a button's index is not the value it stores.
  page.editor("gprs_modem_enabled")->button(2)->setChecked(true);
  ASSERT_TRUE(leave());
  // Field 1 is compared with the line's own field 1, so any value there passes; the last field "2"
  // is the menu collection type chosen at index 2, and the two empty fields sit between the PIN
  // and it.
  EXPECT_EQ(written("GPRS*0"), (std::vector<std::string>{"MC5", written("GPRS*0")[1], "GPRS", "0", "A1b2C3d4", "0000",
                                                          "", "", "2"}));
  EXPECT_EQ(comm().gprs_modem_enabled, 1);
  // Clearing the box empties the stored code rather than keeping "A1b2C3d4".
  sms->check()->setChecked(false);
  page.editor("menu_collection_type")->list()->setCurrentIndex(3);  // "-- Don't change --"
  ASSERT_TRUE(leave());
  EXPECT_STREQ(comm().sms_access_code, "");
  EXPECT_EQ(comm().menu_collection_type, 0xFF);
}

// The servers and access point that a file brought are shown, disabled, and stay.
TEST_F(CommunicationPagesTest, GprsServersAreShownAndNeverChanged) {
  ScriptedPrompter prompter;
  auto loaded = std::make_unique<SettingsRecord>();
  ASSERT_TRUE(load_lines({"MC5*1*GPRS*1*10*0*0*1*5000", "MC5*2*GPRS*3*internet.example*user*secret"}, prompter,
                         *loaded));
  make_window();
  // The loaded record replaces the window's whole document before the page is opened, so the page
  // shows what the file brought.
  doc() = *loaded;
  RowPage& page = open(kGprsPage);
  auto* address = page.findChild<QLineEdit*>("gprs_server_1");
  ASSERT_NE(address, nullptr);
  EXPECT_EQ(address->text(), "10.0.0.1");
  EXPECT_EQ(page.findChild<QLineEdit*>("gprs_server_1.port")->text(), "5000");
  EXPECT_TRUE(page.findChild<QCheckBox*>("gprs_server_1.box")->isChecked());
  // Only server 1 is checked, so server 2 shows as unset.
  EXPECT_FALSE(page.findChild<QCheckBox*>("gprs_server_2.box")->isChecked());
  EXPECT_EQ(page.findChild<QLineEdit*>("access_point")->text(), "internet.example");
  EXPECT_EQ(page.findChild<QLineEdit*>("gprs_password")->text(), "secret");
  EXPECT_FALSE(address->isEnabled());
  EXPECT_FALSE(page.findChild<QLineEdit*>("access_point")->isEnabled());
  // Changing the disabled field directly shows whether leaving reads it back.
  address->setText("1.2.3.4");  // not through the user; the page does not read it anyway
  ASSERT_TRUE(leave());
  EXPECT_EQ(comm().server_ports[kGprsServer1], 5000u);
  EXPECT_EQ(comm().server_addresses[kGprsServer1][3], 1);
  EXPECT_STREQ(comm().gprs_login, "user");
}

// Button texts and stored codes run in different orders: button 1 reads "6.0" and stores 1, button
// 2 reads "6.1" and stores 0.
TEST_F(CommunicationPagesTest, EvaVersionButtonsStoreTheMachinesCodes) {
  RowPage& page = open(kEvaDtsPage);
  RowEditor* version = page.editor("audit_file_version");
  EXPECT_EQ(version->button(1)->text(), "6.0");
  version->button(1)->setChecked(true);
  ASSERT_TRUE(leave());
  EXPECT_EQ(comm().audit_file_version, 1);
  // Field 7 of the written EVA line carries the stored version code.
  EXPECT_EQ(written("EVA").at(7), "1") << "MC507";
  version->button(2)->setChecked(true);  // "6.1"
  ASSERT_TRUE(leave());
  EXPECT_EQ(written("EVA").at(7), "0");
  // A version 2 from a newer file shows as "Don't change".
  comm().audit_file_version = 2;
  // Reload maps the unknown code 2 onto button 0.
  page.reload();
  EXPECT_TRUE(version->button(0)->isChecked());
  page.editor("usb_price_access")->button(2)->setChecked(true);  // "Disallow"
  ASSERT_TRUE(leave());
  EXPECT_EQ(comm().usb_price_access, 1);
  // Leaving with button 0 checked stores 0xFF, so the newer file's 2 is not kept.
  EXPECT_EQ(comm().audit_file_version, 0xFF);
}

// Only the start is set, so the end stays at 0xFFFFFFFF and the POWER line carries a "1" and the
// start but no end field.
TEST_F(CommunicationPagesTest, PowerSavingPeriod) {
  RowPage& page = open(kPowerSavingPage);
  RowEditor* start = page.editor("power_saving_start");
  EXPECT_FALSE(start->check()->isChecked());
  start->check()->setChecked(true);
  start->time()->set_hhmmss(220000);
  page.editor("power_saving")->button(2)->setChecked(true);  // "Yes"
  ASSERT_TRUE(leave());
  EXPECT_EQ(doc().machine.power_saving_start, 220000u);
  EXPECT_EQ(doc().machine.power_saving_end, 0xFFFFFFFFu);
  EXPECT_EQ(written("POWER"), (std::vector<std::string>{"MC5", written("POWER")[1], "POWER", "1", "220000"}));
}

TEST_F(CommunicationPagesTest, MacAddressIsShownInCapitalsAndAThirteenthDigitIsRefused) {
  // The Ethernet page is reached through the generic open and cast down, so its own accessors can
  // be used.
  auto& page = static_cast<EthernetPage&>(open(kEthernetPage));
  RowEditor* mac = page.editor("mac_address");
  mac->check()->setChecked(true);
  mac->field()->setText("001a2b3c4d5e");
  ASSERT_TRUE(leave());
  // Twelve hexadecimal digits are stored as one number, and lower-case input is accepted.
  EXPECT_EQ(comm().mac_address.get(), 0x001A2B3C4D5Eull);
  // Reload rewrites the field from the stored number, which is where the capitals come from.
  page.reload();
  EXPECT_EQ(mac->field()->text(), "001A2B3C4D5E");
  EXPECT_EQ(written("LAN*0").at(5), "001A2B3C4D5E");

  // The user types one digit too many: the field keeps it, the page refuses it.
  mac->field()->selectAll();
  // With everything selected, the typed keys replace the old text.
  QTest::keyClicks(mac->field(), "001A2B3C4D5E0");
  EXPECT_EQ(mac->field()->text(), "001A2B3C4D5E0");
  page.editor("touch_screen")->button(2)->setChecked(true);  // stored first
  // The touch-screen row is checked before the MAC row, so its change survives the refusal.
  expect_refused("Incorrect MAC-address entered. You must specify 12 digits 0..9 or A..F", BoxIcon::None,
                 kEthernetPage);
  EXPECT_EQ(comm().touch_screen, 1) << "stored before the failing step";
  EXPECT_EQ(comm().mac_address.get(), 0x001A2B3C4D5Eull);
  mac->check()->setChecked(false);
  ASSERT_TRUE(leave());
  // An unchecked MAC row stores all 48 bits and more set: every bit of the 64-bit value.
  EXPECT_EQ(comm().mac_address.get(), ~uint64_t{0});
}

// Each IP row has four part fields; one empty part makes the whole address count as absent.
TEST_F(CommunicationPagesTest, AddressesAndTheirMessages) {
  auto& page = static_cast<EthernetPage&>(open(kEthernetPage));
  RowEditor* ip = page.editor("lan_addresses[0]");
  ip->check()->setChecked(true);
  const char* parts[] = {"192", "168", "0", ""};
  for (int i = 0; i < 4; ++i) ip->field(i)->setText(parts[i]);
  expect_refused("Vending machine IP is absent.", BoxIcon::None, kEthernetPage);
  ip->field(3)->setText("20");
  RowEditor* gateway = page.editor("lan_addresses[2]");
  gateway->check()->setChecked(true);
  expect_refused("Gateway address is absent.", BoxIcon::None, kEthernetPage);
  // Unchecking the gateway removes its check, so only the device address is left to store.
  gateway->check()->setChecked(false);
  ASSERT_TRUE(leave());
  // The flags mark which addresses are set: bit 0 for lan_addresses[0] gives 1 here, bit 1 for
  // lan_addresses[1] gives 2 in the save test below.
  EXPECT_EQ(comm().lan_address_flags, 1);
  EXPECT_EQ(written("LAN*1"), (std::vector<std::string>{"MC5", written("LAN*1")[1], "LAN", "1", "192", "168", "0", "20"}));

  // The server: the port first, then the address.
  page.server_box()->setChecked(true);
  // The text goes into the spin's inner line edit as typed, so the page meets a number it must
  // refuse instead of one set through set_number.
  page.server_port()->findChild<QLineEdit*>()->setText("70000");
  expect_refused("Incorrect server port.", BoxIcon::None, kEthernetPage);
  page.server_port()->set_number(10100);
  // The port is accepted first; the refusal moves on to the still empty server address.
  expect_refused("Server IP in address is absent.", BoxIcon::None, kEthernetPage);
  const char* server[] = {"10", "0", "0", "1"};
  for (int i = 0; i < 4; ++i) page.server_part(i)->setText(server[i]);
  ASSERT_TRUE(leave());
  EXPECT_EQ(written("LAN*4"), (std::vector<std::string>{"MC5", written("LAN*4")[1], "LAN", "4", "10", "0", "0", "1",
                                                         "10100"}));
  // Cleared: the address stays, the port becomes "don't change", no LAN 4 line.
  page.server_box()->setChecked(false);
  ASSERT_TRUE(leave());
  EXPECT_EQ(comm().server_ports[kEthernetServer], 0xFFFFFFFFu);
  EXPECT_EQ(comm().server_addresses[kEthernetServer][0], 10);
  EXPECT_TRUE(written("LAN*4").empty());
}

// All three rows accept fewer than sixteen digits and refuse more, a non-hexadecimal digit, or an
// empty field; accepted values are written left-padded to sixteen capital digits.
TEST_F(CommunicationPagesTest, KeysAndSecretCodeAreSixteenHexadecimalDigits) {
  auto& page = static_cast<EthernetPage&>(open(kEthernetPage));
  RowEditor* key = page.editor("ext_card_key");
  RowEditor* vector = page.editor("ext_card_vector");
  RowEditor* code = page.editor("credit_control_code");
  EXPECT_EQ(key->field()->echoMode(), QLineEdit::Password);
  EXPECT_EQ(code->field()->echoMode(), QLineEdit::Password);
  key->check()->setChecked(true);
  // "00ab" is stored as 0xAB and written as 00000000000000AB.
  key->field()->setText("00ab");
  vector->check()->setChecked(true);
  vector->field()->setText("");
  expect_refused("Incorrect encrypt vector entered. You must specify 16 digits 0..9 or A..F", BoxIcon::None,
                 kEthernetPage);
  EXPECT_EQ(doc().payment.ext_card_key.get(), 0xABu) << "stored before the failing step";
  vector->field()->setText("FEDCBA98765432100");  // seventeen
  expect_refused("Incorrect encrypt vector entered. You must specify 16 digits 0..9 or A..F", BoxIcon::None,
                 kEthernetPage);
  vector->field()->setText("fedcba9876543210");
  code->check()->setChecked(true);
  // The "x" is not a hexadecimal digit, so this value is refused although it is short.
  code->field()->setText("x1");
  expect_refused("Incorrect secret code entered. You must specify 16 digits 0..9 or A..F", BoxIcon::None,
                 kEthernetPage);
  // One digit is enough: it is written as 0000000000000001 in field 6 of the LAN 5 line.
  code->field()->setText("1");
  ASSERT_TRUE(leave());
  EXPECT_EQ(written("EXTCARD").at(3), "00000000000000AB");
  EXPECT_EQ(written("EXTCARD").at(4), "FEDCBA9876543210");
  EXPECT_EQ(written("LAN*5").at(6), "0000000000000001");
}

// What the pages store is written to a real file and read back without a question.
TEST_F(CommunicationPagesTest, AnEditedDocumentIsSavedAndReadBack) {
  RowPage& modem = open(kGprsPage);
  modem.editor("sms_access_code")->check()->setChecked(true);
  modem.editor("sms_access_code")->field()->setText("ABCDEFGH");
  modem.editor("menu_collection_type")->list()->setCurrentIndex(0);
  ASSERT_TRUE(leave());
  RowPage& eva = open(kEvaDtsPage);
  eva.editor("vm_number_exchange")->button(2)->setChecked(true);
  ASSERT_TRUE(leave());
  auto& ethernet = static_cast<EthernetPage&>(open(kEthernetPage));
  ethernet.editor("mac_address")->check()->setChecked(true);
  ethernet.editor("mac_address")->field()->setText("ABCDEF012345");
  // Button 1 ("Static address") is stored as dhcp 0.
  ethernet.editor("dhcp")->button(1)->setChecked(true);  // "Static address"
  ethernet.editor("lan_addresses[1]")->check()->setChecked(true);
  for (int i = 0; i < 4; ++i) ethernet.editor("lan_addresses[1]")->field(i)->setText(i < 3 ? "255" : "0");
  ASSERT_TRUE(leave());

  const std::string path = (dir / "C0000001.DTS").string();
  // The file is written under the test's directory and then opened again by descriptor, as the
  // loader takes a descriptor, not a path.
  ASSERT_TRUE(save_configuration_file(path, doc()).ok());
  ScriptedPrompter prompter;
  auto read = std::make_unique<SettingsRecord>();
  const int fd = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(load_configuration_file(fd, prompter, *read, true));
  ::close(fd);
  // An empty list of questions means the loader found nothing in the written file to ask the user
  // about.
  EXPECT_TRUE(prompter.asked().empty());
  EXPECT_STREQ(read->communication.sms_access_code, "ABCDEFGH");
  EXPECT_EQ(read->communication.menu_collection_type, 0);
  EXPECT_EQ(read->communication.vm_number_exchange, 1);
  EXPECT_EQ(read->communication.mac_address.get(), 0xABCDEF012345ull);
  EXPECT_EQ(read->communication.dhcp, 0);
  EXPECT_EQ(read->communication.lan_address_flags, 2);
  EXPECT_EQ(read->communication.lan_addresses[1][2], 255);
}

}  // namespace
}  // namespace mervik::test
