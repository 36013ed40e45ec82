// The KIVO, printer and external card pages through the real widgets: their own
// steps (texts with their flags, boxed lists, the printer type with its baud list and
// sale point number, the bank terminal's numbers, the terminal texts), what they
// refuse and what the writer then writes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

#include "../configurator/config_test_support.hpp"
#include "common/display_charset.hpp"
#include "configurator/dts/configuration_save.hpp"
#include "configurator/pages/ext_card_page.hpp"
#include "configurator/pages/ext_card_page_messages.hpp"
#include "configurator/pages/kivo_page.hpp"
#include "configurator/pages/kivo_page_messages.hpp"
#include "configurator/pages/printer_page.hpp"
#include "configurator/pages/printer_page_codes.hpp"
#include "configurator/pages/printer_page_messages.hpp"
#include "configurator/shell/number_spin.hpp"
#include "gui_fixture.hpp"
#include "page_test_support.hpp"

namespace mervik::test {
namespace {

// Fixture for the three peripheral pages; the base class supplies the open, leave, refusal, reload
// and written-element helpers used below.
class PeripheralPagesTest : public PageTest {
 protected:
  // The pages under test store into this part of the shared document, so the tests read their
  // results here.
  CommunicationSettings& comm() { return doc().communication; }
  // Collects every entry text in list order, so a rebuilt baud list can be compared as a whole.
  static QStringList entries(QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    return texts;
  }
};

// Steps are stored one by one: the offer count passes and is kept even though the currency step
// after it is refused.
TEST_F(PeripheralPagesTest, KivoNumbersAndLists) {
  auto& page = open<KivoPage>(kKivoPage);
  RowEditor* buy_x = page.editor("buy_x_get_cheapest_free");
  EXPECT_EQ(buy_x->button(2)->text(), "Set X:");
  buy_x->button(2)->setChecked(true);
  // One is below the accepted product count, so this step is refused.
  buy_x->spin()->set_number(1);
  expect_refused("Incorrect products number for special offer.", BoxIcon::None, kKivoPage);
  buy_x->spin()->set_number(2);
  page.currency().box->setChecked(true);
  // A ticked currency box with no chosen entry is refused.
  expect_refused("Currency is not selected.", BoxIcon::None, kKivoPage);
  EXPECT_EQ(comm().buy_x_get_cheapest_free, 2) << "stored before the failing step";
  page.currency().list->setCurrentIndex(1);  // "Swiss Franc"
  EXPECT_EQ(page.currency().list->currentText(), "Swiss Franc");
  page.language().box->setChecked(true);
  page.language().list->setCurrentIndex(5);
  ASSERT_TRUE(leave());
  // The writer puts the currency code in element 3 and the language code in element 4.
  const std::vector<std::string> ui = written("UI_KV_UI");
  EXPECT_EQ(ui.at(3), "CHF");
  EXPECT_EQ(ui.at(4), "RU");
  page.reload();
  EXPECT_TRUE(page.currency().box->isChecked());
  EXPECT_EQ(page.currency().list->currentIndex(), 1);
  // Clearing the box disables the list, and leaving stores 0xFF in place of a currency.
  page.currency().box->setChecked(false);
  EXPECT_FALSE(page.currency().list->isEnabled());
  ASSERT_TRUE(leave());
  EXPECT_EQ(comm().ui_currency, 0xFF);
}

// The machine code is checked for length first, then for symbols the display lacks.
TEST_F(PeripheralPagesTest, KivoTextsAreStoredAsTypedAndTheirBoxesChooseTheNewerElements) {
  auto& page = open<KivoPage>(kKivoPage);
  const KivoPage::BoxedText& code = page.machine_code();
  code.field->setText("ABCDEF");
  expect_refused("Machine code must not be longer than 5 symbols.", BoxIcon::Error, kKivoPage);
  // After the refusal the field shows the unsupported symbol replaced by '?'.
  code.field->setText(QString::fromUtf8("AB\xE2\x98\x95"));  // a cup: not on the display
  expect_refused("Wrong symbols are used in the machine code.", BoxIcon::Error, kKivoPage);
  EXPECT_EQ(code.field->text(), "AB?");
  // Ticked and empty: the newer element carries an empty quoted text.
  code.field->setText("");
  code.box->setChecked(true);
  page.machine_serial().field->setText("SN-1");
  ASSERT_TRUE(leave());
  // The ticked box sends the code in element 9 as a quoted empty text while element 8 stays empty;
  // the serial, with its box clear, goes in element 11, and the record ends there.
  std::vector<std::string> system = written("UI_KV_SYSTEM");
  ASSERT_GE(system.size(), 10u);
  EXPECT_EQ(system.at(8), "");
  EXPECT_EQ(system.at(9), "\"\"");
  EXPECT_EQ(system.at(11), "SN-1") << "the serial travels in the older element with its box clear";
  EXPECT_EQ(system.size(), 12u) << "and not in the newer one";
  // With the box cleared, element 9 is empty again and the newer-element flag is stored as 0.
  code.box->setChecked(false);
  ASSERT_TRUE(leave());
  system = written("UI_KV_SYSTEM");
  EXPECT_EQ(system.size(), 12u);
  EXPECT_EQ(system.at(9), "");
  EXPECT_EQ(comm().mobile_machine_id_new, 0);
}

// Codes a printer type lacks are shown as a nearby code the type has: a Datecs code 0 or 2 shows 3
// (9600), and a code 5 shows 4 (19200). Unknown codes show the don't-change entry.
TEST(PrinterCodes, BaudListsAndTheEntryOfACodeATypeLacks) {
  using namespace printer;
  struct Case {
    uint8_t type, code, shown;
    unsigned rate;
  } cases[] = {
      {kAtol, 4, 4, 14400},   {kDatecs, 4, 4, 19200},   {kDatecs, 0, 3, 9600},     {kDatecs, 2, 3, 9600},
      {kDatecs, 5, 4, 19200}, {kDatecs, 6, 6, 57600},   {kPayKiosk, 0, 1, 2400},   {kStarRys, 1, 1, 2400},
      {kStarRys, 7, 7, 115200}, {kAtol, 0xFF, kBaudDontChange, 0}, {kDatecs, 8, kBaudDontChange, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown_baud(c.type, c.code), c.shown) << int{c.type} << "/" << int{c.code};
    // A rate of 0 marks rows whose shown entry has no rate to check.
    if (c.rate != 0) {
      EXPECT_EQ(baud_rate(c.type, c.shown), c.rate) << int{c.type} << "/" << int{c.code};
    }
  }
  // Five sale point digits become four stored pairs, 12345 giving 12, 34, 50, 30; all zeros give
  // no value.
  EXPECT_EQ(sale_point_pairs(u"12345"), (DigitPairs{12, 34, 50, 30}));
  EXPECT_EQ(sale_point_pairs(u"00000"), std::nullopt);
  EXPECT_EQ(sale_point_text({12, 34, 50, 30}), "12345");
  // Each access code digit becomes one hex nibble, so "1234" becomes 0x1234; 0x00FF has no text
  // form, while 0x0907 reads back as "0907".
  EXPECT_EQ(access_code_bcd(u"1234"), 0x1234u);
  EXPECT_EQ(access_code_text(0x00FF), std::nullopt);
  EXPECT_EQ(access_code_text(0x0907), "0907");
}

// Changing the type rebuilds the baud list but keeps the stored code when the new type shows it.
TEST_F(PeripheralPagesTest, PrinterTypeRebuildsTheBaudListAndKeepsTheCode) {
  make_window();
  comm().printer_type = printer::kAtol;
  comm().printer_baud_rate = 4;
  auto& page = open<PrinterPage>(kPrinterPage);
  // Atol code 4 is 14400 baud, in a list of nine entries.
  EXPECT_EQ(page.baud_list()->currentText(), "14400 baud");
  EXPECT_EQ(page.baud_list()->count(), 9);
  // Datecs has four rates and the don't-change entry; code 4 is among them, so it stays selected
  // as 19200, and the window is marked modified.
  page.type_list()->setCurrentIndex(printer::kDatecs);
  EXPECT_EQ(entries(page.baud_list()),
            (QStringList{"9600 baud", "19200 baud", "57600 baud", "115200 baud", "-- Don't change --"}));
  EXPECT_EQ(page.baud_list()->currentText(), "19200 baud");
  EXPECT_TRUE(window->state().modified);
  ASSERT_TRUE(leave());
  EXPECT_EQ(comm().printer_baud_rate, 4) << "code 4 kept";
  EXPECT_EQ(comm().printer_type, printer::kDatecs);

  page.type_list()->setCurrentIndex(printer::kAtol);
  page.baud_list()->setCurrentIndex(0);  // 1200 baud
  // Atol entry 0 is code 0; PayKiosk lacks it and shows code 1, 2400 baud.
  page.type_list()->setCurrentIndex(printer::kPayKiosk);
  EXPECT_EQ(page.baud_list()->currentText(), "2400 baud");
  // The last entry is don't change; clearing the type box as well stores 0xFF for both type and
  // rate.
  page.baud_list()->setCurrentIndex(page.baud_list()->count() - 1);
  page.type_box()->setChecked(false);
  ASSERT_TRUE(leave());
  EXPECT_EQ(comm().printer_baud_rate, 0xFF);
  EXPECT_EQ(comm().printer_type, 0xFF);
}

TEST_F(PeripheralPagesTest, PrinterPasswordsSalePointAndAccessCode) {
  auto& page = open<PrinterPage>(kPrinterPage);
  // Until its box is ticked the cashier field shows the eight-symbol factory value and cannot be
  // edited.
  EXPECT_FALSE(page.cashier_field()->isEnabled()) << "don't change: the factory value, disabled";
  EXPECT_EQ(page.cashier_field()->text().size(), 8);
  page.cashier_box()->setChecked(true);
  page.cashier_field()->setText("1234567A");
  page.terminal_tax_list()->setCurrentIndex(3);  // stored before the passwords
  expect_refused("Cashier password must contain numbers only.", BoxIcon::None, kPrinterPage);
  // The tax was stored before the password step failed, and the token cell is marked present.
  EXPECT_EQ(doc().products.token_cell.tax, 3);
  EXPECT_EQ(doc().products.token_cell.present, kCellPresent);
  page.cashier_field()->setText("1234567");
  expect_refused("Cashier password can be 8 symbols in length only.", BoxIcon::None, kPrinterPage);
  page.cashier_field()->setText("01020304");

  // For Datecs the administrator field holds the five-digit sale point number.
  page.type_box()->setChecked(true);
  page.type_list()->setCurrentIndex(printer::kDatecs);
  EXPECT_EQ(page.admin_box()->text(), "Set sale point number:");
  page.admin_box()->setChecked(true);
  // All zeros are refused like non-digits; four digits are refused for length.
  page.admin_field()->setText("00000");
  expect_refused("Sale point number must contain numbers only and cannot be equal to zero.", BoxIcon::None,
                 kPrinterPage);
  page.admin_field()->setText("1234");
  expect_refused("Sale point number can be 5 symbols in length only.", BoxIcon::None, kPrinterPage);
  page.admin_field()->setText("12345");

  // The access code must be digits only.
  page.access_button(2)->setChecked(true);
  page.access_field()->setText("12a4");
  expect_refused("Access code must contain numbers only.", BoxIcon::None, kPrinterPage);
  page.access_field()->setText("1234");
  ASSERT_TRUE(leave());
  EXPECT_EQ(std::vector<uint8_t>(comm().admin_password, comm().admin_password + 4),
            (std::vector<uint8_t>{12, 34, 50, 30}));
  // The cashier password goes as four pairs, 01 to 04, then the sale point pairs; element 1 is
  // compared with itself, so it is not checked.
  EXPECT_EQ(written("PRINTER*0"), (std::vector<std::string>{"MC5", written("PRINTER*0")[1], "PRINTER", "0", "01", "02",
                                                             "03", "04", "12", "34", "50", "30"}));
  EXPECT_EQ(comm().printer_access_code, 0x1234u);
  EXPECT_EQ(written("PRINTER*1").at(4), "1234");
  // Reloading turns the stored pairs back into "12345"; under Atol the same four pairs show as the
  // eight-digit password "12345030".
  page.reload();
  EXPECT_EQ(page.admin_field()->text(), "12345");
  page.access_button(1)->setChecked(true);  // "Not used"
  page.type_list()->setCurrentIndex(printer::kAtol);
  EXPECT_EQ(page.admin_box()->text(), "Set administrator password:");
  EXPECT_EQ(page.admin_field()->text(), "12345030");
  ASSERT_TRUE(leave());
  // With the access code not used, element 4 of the second record is "00FF".
  EXPECT_EQ(written("PRINTER*1").at(4), "00FF");
}

// The timeout is edited as minutes and seconds and stored as total seconds.
TEST_F(PeripheralPagesTest, ExtCardTimeoutInMinutesAndSeconds) {
  auto& page = open<ExtCardPage>(kExtCardPage);
  RowEditor* timeout = page.editor("nfc_credit_timeout");
  timeout->button(2)->setChecked(true);  // "Set:"
  // A minutes value of 0 makes the seconds spin start at 1 or more.
  EXPECT_GE(timeout->spin(1)->number().value_or(0), 1) << "0 minutes show at least 1 second";
  // 1092 minutes and 15 seconds are 1092 * 60 + 15 = 65535 seconds.
  timeout->spin(0)->set_number(1092);
  timeout->spin(1)->set_number(15);
  ASSERT_TRUE(leave());
  EXPECT_EQ(doc().payment.nfc_credit_timeout, 65535u);
  // 40 seconds shown, then the minutes turned to 1092: the seconds follow.
  timeout->spin(0)->set_number(3);
  timeout->spin(1)->set_number(40);
  // The keys go one by one, so the minutes pass through 1, 10 and 109 before 1092; at 1092 the 40
  // seconds are lowered to 15 and the total stays 65535.
  timeout->spin(0)->findChild<QLineEdit*>()->selectAll();
  QTest::keyClicks(timeout->spin(0)->findChild<QLineEdit*>(), "1092");
  EXPECT_EQ(timeout->spin(1)->number(), 15);
  ASSERT_TRUE(leave());
  EXPECT_EQ(doc().payment.nfc_credit_timeout, 65535u);
  // Text that is not a number in the minutes field is refused.
  timeout->spin(0)->findChild<QLineEdit*>()->setText("x");
  expect_refused("Incorrect credit timeout minutes.", BoxIcon::None, kExtCardPage);
}

// Each bank number offers don't change, don't update and set; only set enables its field.
TEST_F(PeripheralPagesTest, BankTerminalNumbers) {
  auto& page = open<ExtCardPage>(kExtCardPage);
  const ExtCardPage::DigitsChoice& terminal = page.terminal_number();
  EXPECT_TRUE(terminal.dont_change->isChecked());
  EXPECT_EQ(terminal.field->text(), "00000000");
  EXPECT_FALSE(terminal.field->isEnabled());
  terminal.set->setChecked(true);
  EXPECT_TRUE(terminal.field->isEnabled());
  terminal.field->setText("12a");
  // Non-digits are refused; fewer than eight digits are accepted and padded.
  expect_refused("Incorrect Bank terminal number. The code must be 8 digits.", BoxIcon::None, kExtCardPage);
  terminal.field->setText("123");
  const ExtCardPage::DigitsChoice& merchant = page.merchant_number();
  merchant.set->setChecked(true);
  merchant.field->setText("999999999999");
  RowEditor* port = page.editor("terminal_port");
  port->button(1)->setChecked(true);  // "Don't update"
  ASSERT_TRUE(leave());
  // "123" is stored as 123 and written as "00000123"; the twelve-digit merchant number is written
  // as typed.
  EXPECT_EQ(comm().terminal_number, 123u);
  // Don't update stores the no-port value and writes "N" in element 5.
  EXPECT_EQ(comm().terminal_port, kTerminalPortNone);
  std::vector<std::string> sber = written("SBERCARD");
  EXPECT_EQ(sber.at(3), "00000123");
  EXPECT_EQ(sber.at(4), "999999999999");
  EXPECT_EQ(sber.at(5), "N");
  page.reload();
  EXPECT_EQ(terminal.field->text(), "00000123");
  // Don't update for the terminal number stores the none value and writes "N" in element 3.
  terminal.dont_update->setChecked(true);
  ASSERT_TRUE(leave());
  EXPECT_EQ(comm().terminal_number, kTerminalNumberNone);
  EXPECT_EQ(written("SBERCARD").at(3), "N");
}

// Ticked texts are checked in entry order, not screen order.
TEST_F(PeripheralPagesTest, TerminalTextsAreCheckedInEntryOrder) {
  auto& page = open<ExtCardPage>(kExtCardPage);
  RowEditor* greeting = page.editor("card_messages[0]");
  RowEditor* make_selection = page.editor("card_messages[1]");
  RowEditor* second_greeting = page.editor("card_messages[2]");
  // The second greeting stands above "Make selection" but is checked after it.
  second_greeting->check()->setChecked(true);
  second_greeting->field()->setText(QString::fromUtf8("Hi \xE2\x98\x95"));  // a cup: not on the display
  make_selection->check()->setChecked(true);
  // The ticked but empty "Make selection" text is refused before the second greeting is looked at.
  expect_refused("Please, enter \"Remove card\" string", BoxIcon::Error, kExtCardPage);
  make_selection->field()->setText("Choose");
  // The second greeting is refused once, and its unsupported symbol is replaced by Ø in the field.
  expect_refused("Incorrect symbols are used inside greeting. All incorrect symbols was replaced with \xC3\x98",
                 BoxIcon::Error, kExtCardPage);
  EXPECT_EQ(second_greeting->field()->text(), QString::fromUtf8("Hi \xC3\x98"));
  greeting->check()->setChecked(true);
  greeting->field()->setText(QString::fromUtf8("Caf\xC3\xA9"));
  // With no unsupported symbols left, the second leave stores all three texts.
  ASSERT_TRUE(leave()) << "leaving again stores it";
  EXPECT_EQ(std::u16string(wide_view(comm().card_messages[0], 21)), u"Café");
  EXPECT_EQ(std::u16string(wide_view(comm().card_messages[1], 21)), u"Choose");
  EXPECT_EQ(std::u16string(wide_view(comm().card_messages[2], 21)), u"Hi Ø");
  // Clearing a text's box stores it empty, with a zero first character.
  second_greeting->check()->setChecked(false);
  ASSERT_TRUE(leave());
  EXPECT_EQ(comm().card_messages[2][0], 0);
}

// What the pages store is written to a real file and read back without a question.
TEST_F(PeripheralPagesTest, AnEditedDocumentIsSavedAndReadBack) {
  // Changes on all three pages are left in turn, so each is stored before the document is saved.
  auto& kivo = open<KivoPage>(kKivoPage);
  kivo.editor("idle_timeout")->check()->setChecked(true);
  kivo.editor("idle_timeout")->spin()->set_number(254);
  kivo.machine_serial().box->setChecked(true);
  kivo.machine_serial().field->setText("\"SN\"");
  ASSERT_TRUE(leave());
  auto& printer_page = open<PrinterPage>(kPrinterPage);
  printer_page.type_box()->setChecked(true);
  printer_page.type_list()->setCurrentIndex(printer::kStarRys);
  // Entry 6 of the revalue tax list is read back as 5.
  printer_page.editor("revalue_tax")->list()->setCurrentIndex(6);
  ASSERT_TRUE(leave());
  auto& card = open<ExtCardPage>(kExtCardPage);
  card.editor("ext_card_type")->list()->setCurrentIndex(1);
  card.editor("ext_card_pricelist")->check()->setChecked(true);
  card.editor("ext_card_pricelist")->spin()->set_number(3);
  // Don't update for the merchant number reads back as the none value.
  card.merchant_number().dont_update->setChecked(true);
  ASSERT_TRUE(leave());

  // The file goes in the fixture's directory and is then opened read-only by descriptor.
  const std::string path = (dir / "CONF_GEN.DTS").string();
  ASSERT_TRUE(save_configuration_file(path, doc()).ok());
  ScriptedPrompter prompter;
  auto read = std::make_unique<SettingsRecord>();
  const int fd = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(load_configuration_file(fd, prompter, *read, true));
  ::close(fd);
  // Nothing in the saved file needed a question from the prompter on loading.
  EXPECT_TRUE(prompter.asked().empty());
  const CommunicationSettings& c = read->communication;
  EXPECT_EQ(c.idle_timeout, 254);
  // The quotes typed in the serial survive the save, and its ticked box reads back as the
  // newer-element flag 1.
  EXPECT_EQ(std::u16string(wide_view(c.machine_serial, 21)), u"\"SN\"");
  EXPECT_EQ(c.machine_serial_new, 1);
  EXPECT_EQ(c.printer_type, printer::kStarRys);
  EXPECT_EQ(c.revalue_tax, 5);
  EXPECT_EQ(read->payment.ext_card_type, 1);
  EXPECT_EQ(read->payment.ext_card_pricelist, 3);
  EXPECT_EQ(c.merchant_number.get(), kMerchantNumberNone);
}

}  // namespace
}  // namespace mervik::test
