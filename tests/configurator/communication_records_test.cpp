/*
 * Tests the MC5 lines that carry the communication settings, in both directions. Writing cases
 * change one field group of an empty record and compare the MC5 lines that mc5_lines produces.
 * Reading cases pass lines to questions_reading, which loads them into a record and returns, in
 * order, the questions put to the user about what could not be taken. Other cases read and write
 * the same values to check round trips, groups kept whole, and which of two elements wins.
 */
#include <gtest/gtest.h>

#include "configurator/dts/communication_record_messages.hpp"
#include "configurator/dts/record_messages.hpp"
#include "tests/configurator/record_lines_support.hpp"

namespace mervik {
namespace {

using test::empty_record;
using test::mc5_lines;
using test::questions_reading;

// An empty lines vector means the change produces no MC5 line at all.
TEST(CommunicationRecords, WrittenForms) {
  struct Case {
    const char* what;
    void (*set)(CommunicationSettings&);
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"version 2 of the audit file is not written",
       [](CommunicationSettings& c) {
         // Only the VM-number exchange flag shows up as EVA*1; version 2 adds nothing to the line.
         c.vm_number_exchange = 1;
         c.audit_file_version = 2;
       },
       {"MC5*0*EVA*1"}},
      {"a lid timeout below 10 is not written", [](CommunicationSettings& c) { c.lid_takeout_timeout = 9; }, {}},
      {"the MAC address as twelve hexadecimal digits", [](CommunicationSettings& c) { c.mac_address.set(0x001A2B3C4D5Eull); },
       {"MC5*0*LAN*0**001A2B3C4D5E"}},
      {"addresses with their flags",
       [](CommunicationSettings& c) {
         // Index 1 of lan_addresses is written as LAN setting 2, with lan_address_flags as its
         // first element.
         c.lan_addresses[1][0] = 255;
         c.lan_addresses[1][1] = 255;
         c.lan_addresses[1][2] = 0;
         c.lan_addresses[1][3] = 0;
         c.lan_address_flags = 2;
         // The Ethernet server comes out as LAN setting 4, on the second line (MC5*1), with its
         // port after the four address bytes.
         c.server_addresses[kEthernetServer][0] = 10;
         c.server_addresses[kEthernetServer][1] = c.server_addresses[kEthernetServer][2] = 0;
         c.server_addresses[kEthernetServer][3] = 1;
         c.server_ports[kEthernetServer] = 10100;
       },
       {"MC5*0*LAN*2*255*255*0*0", "MC5*1*LAN*4*10*0*0*1*10100"}},
      {"the secret code as sixteen digits",
       [](CommunicationSettings& c) {
         // The code is written as sixteen hexadecimal digits after two empty elements, and the
         // DHCP flag follows it.
         c.credit_control_code.set(0x0123456789ABCDEFull);
         c.credit_control_flags = kCreditControlCodeGiven;
         c.dhcp = 1;
       },
       {"MC5*0*LAN*5***0123456789ABCDEF*1"}},
      {"GPRS 0 keeps MC506 and MC507 empty",
       [](CommunicationSettings& c) {
         // The '*' inside the access code would split the element, so it is written escaped as
         // ^2A^.
         std::strcpy(c.sms_access_code, "5293*164");
         c.menu_collection_type = 1;
       },
       {"MC5*0*GPRS*0*5293^2A^164****1"}},
      {"the bank terminal's numbers",
       [](CommunicationSettings& c) {
         // The terminal number is zero-padded to 8 digits, the merchant number to 12 (7 becomes
         // 000000000007), and a port of kTerminalPortNone is written as N.
         c.terminal_number = 42;
         c.merchant_number.set(7);
         c.terminal_port = kTerminalPortNone;
       },
       {"MC5*0*SBERCARD*00000042*000000000007*N"}},
      {"a terminal text in the display character set",
       [](CommunicationSettings& c) { copy_wide(u"Карта*", c.card_messages[2], 21); },
       {"MC5*0*SBERCARDMES*2*\xCA\xE0\xF0\xF2\xE0^2A^"}},
      {"the cashier's password alone", [](CommunicationSettings& c) { std::memcpy(c.cashier_password, "\x01\x02\x03\x04", 4); },
       {"MC5*0*PRINTER*0*01*02*03*04"}},
      {"the administrator's password alone",
       [](CommunicationSettings& c) { std::memcpy(c.admin_password, "\x00\x63\x00\x07", 4); },
       {"MC5*0*PRINTER*0*****00*99*00*07"}},
      {"an access code of decimal digits", [](CommunicationSettings& c) { c.printer_access_code = 0x1234; },
       {"MC5*0*PRINTER*1*1234"}},
      {"an access code not used", [](CommunicationSettings& c) { c.printer_access_code = kPrinterCodeNotUsed; },
       {"MC5*0*PRINTER*1*00FF"}},
      {"an access code with a digit above 9 is not used", [](CommunicationSettings& c) { c.printer_access_code = 0x12A4; },
       {"MC5*0*PRINTER*1*00FF"}},
      {"a quoted serial gets one more pair of quotes",
       [](CommunicationSettings& c) {
         // The serial appears twice, in the older and the newer element, and every quote inside it
         // is doubled.
         copy_wide(u"\"AB\"", c.machine_serial, 21);
         c.machine_serial_new = 1;
       },
       {"MC5*0*UI_KV_SYSTEM*********\"\"AB\"\"*\"\"AB\"\""}},
      {"an empty newer text is two quotes",
       [](CommunicationSettings& c) {
         // An empty newer text is still written, as two quotes, so that it can be told apart from
         // no element.
         c.mobile_machine_id_new = 1;
         c.auto_vend = 0;
       },
       {"MC5*0*UI_KV_SYSTEM*****0**\"\""}},
      {"codes of the mobile-payment interface",
       [](CommunicationSettings& c) {
         // Currency 2 is written as the code RUB and language 5 as RU; the timeout goes out as a
         // plain number.
         c.ui_currency = 2;
         c.ui_language = 5;
         c.attract_timeout = 254;
       },
       {"MC5*0*UI_KV_UI*RUB*RU*******254"}},
  };
  // Each case starts from a fresh empty record, so a line can come only from that case's change.
  for (const Case& c : cases) {
    SettingsRecord r = empty_record();
    c.set(r.communication);
    EXPECT_EQ(mc5_lines(r), c.lines) << c.what;
  }
}

// Each line is read into a zero record; the expected questions are listed in the order they are
// asked, one per element refused.
TEST(CommunicationRecords, ReadingAsksAboutWhatItCannotTake) {
  struct Case {
    const char* line;
    std::vector<std::string> questions;
  };
  const Case cases[] = {
      {"MC5*0*EVA*1*2*1*1*3*0",
       {"Incorrect counters resetting option after audit reading (MC504-EVA). Would you like to continue loading?",
        "Incorrect audit file version setting (MC507-EVA). Would you like to continue loading?",
        "MC508 and larger in the MC5-EVA are not supported. Do further display this warning?"}},
      {"MC5*0*PERIPH******9", {"Incorrect lid takeout timeout (MC508-PERIPH). Would you like to continue loading?"}},
      {"MC5*0*LAN*6*1",
       {"Ethernet controller setting 6 and larger is not supported by the program (MC503-LAN). Do further display "
        "this warning?"}},
      {"MC5*0*LAN*x*1", {"Incorrect ethernet controller setting number (MC503-LAN). Would you like to continue loading?"}},
      {"MC5*0*LAN*0*1*1001A2B3C4D5E", {"Incorrect MAC-address (MC505-LAN-0). Would you like to continue loading?"}},
      {"MC5*0*LAN*1*192*168*1*", {"Incorrect IP address (MC504-MC507-LAN-1). Would you like to continue loading?"}},
      {"MC5*0*LAN*3**168*1*1", {"Incorrect IP address (MC504-MC507-LAN-3). Would you like to continue loading?"}},
      {"MC5*0*LAN*2*192*256*1*1", {"Incorrect IP address (MC504-MC507-LAN-2). Would you like to continue loading?"}},
      {"MC5*0*LAN*1****", {}},
      {"MC5*0*LAN*1*1*2*3*4*5",
       {"MC508 and larger in the MC5-LAN-1-3 are not supported. Do further display this warning?"}},
      {"MC5*0*LAN*4*10*0*0*1", {"Incorrect server port (MC508-LAN-4). Would you like to continue loading?"}},
      {"MC5*0*LAN*4*****80", {"Incorrect server port (MC508-LAN-4). Would you like to continue loading?"}},
      {"MC5*0*LAN*4*10*0*0*1*65536", {"Incorrect server port (MC508-LAN-4). Would you like to continue loading?"}},
      {"MC5*0*LAN*5***12345678901234567",
       {"Incorrect credit control protocol over ethernet secret code (MC506-LAN-5). Would you like to continue "
        "loading?"}},
      {"MC5*0*GPRS*4", {"GPRS setting 4 and larger is not supported by the program (MC503-GRPS). Do further display this "
                        "warning?"}},
      {"MC5*0*GPRS*0*1234567*123456789***3",
       {"Incorrect SMS-access code (MC504-GPRS-0). Would you like to continue loading?",
        "Incorrect SIM-card PIN-code (MC505-GPRS-0). Would you like to continue loading?",
        "Wrong menu encashment type (MC508-GPRS-0). Would you like to continue loading?"}},
      // A zero byte cannot be kept in a text: the element is refused, not cut short.
      {"MC5*0*GPRS*0*123^00^5678", {"Incorrect SMS-access code (MC504-GPRS-0). Would you like to continue loading?"}},
      {"MC5*0*GPRS*3*inter^00^net",
       {"Incorrect GPRS access point name (MC504-GPRS-3). Would you like to continue loading?"}},
      {"MC5*0*GPRS*0*12345678*1234*x*y*1*2",
       {"MC509 and higher in MC5-GPRS-0 are not supported. Do further display this warning?"}},
      {"MC5*0*GPRS*1*300*1*1*1*80", {"Incorrect server IP (MC504-GPRS-1/2). Would you like to continue loading?"}},
      {"MC5*0*GPRS*2*1*1*1**80", {"Incorrect server IP (MC504-MC507-GPRS-1/2). Would you like to continue loading?"}},
      {"MC5*0*GPRS*2*1*1*1*1", {"Incorrect server port (MC508-GPRS-1/2). Would you like to continue loading?"}},
      {"MC5*0*GPRS*3*12345678901234567890123456789012345678901",
       {"Incorrect GPRS access point name (MC504-GPRS-3). Would you like to continue loading?"}},
      {"MC5*0*SBERCARD*100000000*1000000000000*65536*2",
       {"Incorrect Bank terminal number (MC503-SBERCARD). Would you like to continue loading?",
        "Incorrect Bank terminal merchant number (MC504-SBERCARD). Would you like to continue loading?",
        "Incorrect Bank terminal server port number (MC505-SBERCARD). Would you like to continue loading?",
        "Incorrect bank terminal transport (MC506-SBERCARD). Would you like to continue loading?"}},
      {"MC5*0*SBERCARDMES*4*x",
       {"Bank terminal setting 4 and larger is not supported by the program (MC503-SBERCARDMES)S. Do further display "
        "this warning?"}},
      {"MC5*0*SBERCARDMES*1*abc*d",
       {"MC505 and larger in the MC5-SBERCARDMES are not supported. Do further display this warning?"}},
      {"MC5*0*PRINTER*2*1",
       {"Printer setting 2 and higher are not supported by program (MC503-PRINTER). Would you like to continue "
        "loading?"}},
      {"MC5*0*PRINTER*0*01*02*3*04*05*06*07",
       {"Incorrect printer cashier password (MC504-MC507-PRINTER-0). Would you like to continue loading?",
        "Incorrect printer administrator password (MC508-MC511-PRINTER-0). Would you like to continue loading?"}},
      {"MC5*0*PRINTER*0*01*02*03*04*05*06*07*08*09",
       {"MC512 and higher in MC5-PRINTER-0 are not supported. Do further display this warning?"}},
      {"MC5*0*PRINTER*1*123*8", {"Incorrect printer access code (MC504-PRINTER-1). Would you like to continue loading?",
                                  "Incorrect printer baud rate (MC505-PRINTER-1). Would you like to continue loading?"}},
      {"MC5*0*UI_KV_SYSTEM*255*****123456", {"Incorrect changer override table (MC503-UI_KV_SYSTEM). Would you like to "
                                             "continue loading?",
                                             "Incorrect machine ID for mobile payment (MC508-UI_KV_SYSTEM). Would you "
                                             "like to continue loading?"}},
      {"MC5*0*UI_KV_UI*usd*de*0*255",
       {"Incorrect currency code (MC503-UI_KV_UI). Would you like to continue loading?",
        "Incorrect user idle timeout (MC505-UI_KV_UI). Would you like to continue loading?",
        "Incorrect cart flashing timeout (MC506-UI_KV_UI). Would you like to continue loading?"}},
  };
  // A case with no expected questions means the line was taken as it stands.
  for (const Case& c : cases) {
    SettingsRecord r{};
    EXPECT_EQ(questions_reading({c.line}, r), c.questions) << c.line;
  }
}

// N in the bank terminal elements reads as the matching None constants and is written back as N.
TEST(CommunicationRecords, NotUsedValuesTravelAsN) {
  SettingsRecord r{};
  EXPECT_TRUE(questions_reading({"MC5*0*SBERCARD*N*N*N*1"}, r).empty());
  EXPECT_EQ(r.communication.terminal_number, kTerminalNumberNone);
  EXPECT_EQ(r.communication.merchant_number.get(), kMerchantNumberNone);
  EXPECT_EQ(r.communication.terminal_port, kTerminalPortNone);
  EXPECT_EQ(mc5_lines(r), std::vector<std::string>{"MC5*0*SBERCARD*N*N*N*1"});

  SettingsRecord numbers{};
  // The largest values in range (8, 12 and 5 digits' worth, port 65535) read without a question
  // and write back unchanged.
  EXPECT_TRUE(questions_reading({"MC5*0*SBERCARD*99999999*999999999999*65535*0"}, numbers).empty());
  EXPECT_EQ(mc5_lines(numbers), std::vector<std::string>{"MC5*0*SBERCARD*99999999*999999999999*65535*0"});
}

// Lines that each fill one group of LAN, GPRS and printer settings are stored together, each in
// its own slot.
TEST(CommunicationRecords, GroupsAreStoredWhole) {
  SettingsRecord r{};
  EXPECT_TRUE(questions_reading({"MC5*0*LAN*1*192*168*1*10", "MC5*1*LAN*4*10*0*0*1*10100", "MC5*2*LAN*1****",
                                 "MC5*3*GPRS*1*8*8*4*4*53", "MC5*4*PRINTER*0*****00*00*00*00"},
                                r)
                  .empty());
  const CommunicationSettings& c = r.communication;
  EXPECT_EQ(c.lan_address_flags, 1);
  EXPECT_EQ(std::vector<int>(c.lan_addresses[0], c.lan_addresses[0] + 4), (std::vector<int>{192, 168, 1, 10}));
  EXPECT_EQ(c.server_ports[kEthernetServer], 10100u);
  EXPECT_EQ(c.server_addresses[kEthernetServer][3], 1);
  EXPECT_EQ(c.server_ports[kGprsServer1], 53u);
  EXPECT_EQ(c.server_addresses[kGprsServer1][0], 8);
  EXPECT_EQ(c.cashier_password[0], 0xFF);  // line empty: don't change
  EXPECT_EQ(c.admin_password[3], 0);

  // Each of these lines lacks or breaks one element of its group, so nothing of the group is
  // stored: the communication settings stay byte for byte equal to an empty record's.
  SettingsRecord refused = empty_record();
  questions_reading({"MC5*0*LAN*1*192*168*1*", "MC5*1*LAN*4*10*0*0*1", "MC5*2*PRINTER*0*01*02*03"}, refused);
  const SettingsRecord empty = empty_record();
  EXPECT_EQ(std::memcmp(&refused.communication, &empty.communication, sizeof empty.communication), 0);
}

// A write followed by a load must give back the quoted texts without asking anything, so the
// doubled quotes are undone on reading.
TEST(CommunicationRecords, QuotedTextsReadBackUnchanged) {
  SettingsRecord r = empty_record();
  copy_wide(u"\"SN-1\"", r.communication.machine_serial, 21);
  r.communication.machine_serial_new = 1;
  copy_wide(u"\"", r.communication.mobile_machine_id, 6);
  SettingsRecord read{};
  ScriptedPrompter prompter;
  ASSERT_TRUE(test::load_text(test::write_to_string(r), prompter, read));
  EXPECT_TRUE(prompter.asked().empty());
  EXPECT_EQ(std::u16string(read.communication.machine_serial), u"\"SN-1\"");
  EXPECT_EQ(std::u16string(read.communication.mobile_machine_id), u"\"");
  EXPECT_EQ(read.communication.machine_serial_new, 1);
  // Only the older element was set for the mobile machine ID, so its newer flag stays 0.
  EXPECT_EQ(read.communication.mobile_machine_id_new, 0);
}

// The older element gives way to the newer one; the newer one always wins.
TEST(CommunicationRecords, NewerTextElementWins) {
  // The first line gives both elements, so NEW is kept; the second line's LATER sits in the older
  // element and does not replace it.
  SettingsRecord r{};
  EXPECT_TRUE(questions_reading({"MC5*0*UI_KV_SYSTEM******OLD*NEW", "MC5*1*UI_KV_SYSTEM******LATER"}, r).empty());
  EXPECT_EQ(std::u16string(r.communication.mobile_machine_id), u"NEW");
  EXPECT_EQ(r.communication.mobile_machine_id_new, 1);
  SettingsRecord codes{};
  // Codes are read without regard to case: eur gives currency 0 and It gives language 4.
  EXPECT_TRUE(questions_reading({"MC5*0*UI_KV_UI*eur*It"}, codes).empty());
  EXPECT_EQ(codes.communication.ui_currency, 0);
  EXPECT_EQ(codes.communication.ui_language, 4);
}

// The GPRS access point, the password (its ^2A^ unescaped to '*') and the server port are read
// into the record; the save writes no GPRS line, yet the values stay in the record afterwards.
TEST(CommunicationRecords, GprsServersAndAccessSurviveASaveWithoutBeingWritten) {
  SettingsRecord document{};
  EXPECT_TRUE(questions_reading({"MC5*0*GPRS*3*internet.example*user*pa^2A^ss", "MC5*1*GPRS*2*1*2*3*4*10100",
                                 "MC5*2*PERIPH*1"},
                                document)
                  .empty());
  EXPECT_STREQ(document.communication.access_point, "internet.example");
  EXPECT_STREQ(document.communication.gprs_password, "pa*ss");
  const std::string saved = test::write_to_string(document);
  EXPECT_EQ(saved.find("GPRS"), std::string::npos);
  EXPECT_STREQ(document.communication.access_point, "internet.example");
  EXPECT_EQ(document.communication.server_ports[kGprsServer2], 10100u);
}

// The VM number comes from IC1, either as its serial element or as its VM element, and the first
// EVA element that carries MC503 picks which.
TEST(CommunicationRecords, FirstEvaElementPicksTheVmNumber) {
  struct Case {
    std::vector<std::string> eva;
    const char* vm_number;
  };
  const Case cases[] = {
      {{}, "VM-106"},
      {{"MC5*0*EVA*1"}, "SERIAL-101"},
      {{"MC5*0*EVA*0"}, "VM-106"},
      {{"MC5*0*EVA*1", "MC5*1*EVA*0"}, "SERIAL-101"},
      {{"MC5*0*EVA**1", "MC5*1*EVA*1"}, "SERIAL-101"},  // the first EVA carrying MC503 decides
  };
  for (const Case& c : cases) {
    // IC1 supplies both candidates: SERIAL-101 as the first element, VM-106 as the sixth.
    std::vector<std::string> lines = {"IC1*SERIAL-101*****VM-106"};
    lines.insert(lines.end(), c.eva.begin(), c.eva.end());
    SettingsRecord r{};
    questions_reading(lines, r);
    EXPECT_STREQ(r.machine.vm_number, c.vm_number) << c.eva.size();
  }
}

}  // namespace
}  // namespace mervik
