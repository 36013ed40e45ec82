// The payment pages through their real widgets: the steps that are more than a row
// (credit timeout, KIVO lift limitation, the card bonus, the coin changer's byte and
// channels, the coin and bill tables, tokens), what the writer makes of them, the
// storing order with its messages, and a saved document read back without a question.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "../configurator/config_test_support.hpp"
#include "configurator/model/defaults.hpp"
#include "configurator/pages/payment_entries.hpp"
#include "configurator/pages/payment_page_messages.hpp"
#include "configurator/shell/number_spin.hpp"
#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

namespace pf = payment_form;

// The elements of the written line of a record ("MC5", n, name, MC503, ...); the
// instance, when given, is MC503. Empty when the file has no such line.
std::vector<std::string> written(const SettingsRecord& record, const std::string& name,
                                 const std::string& instance = {}) {
  // Each written line is split on '*' and matched on its first element "MC5" and its third, the
  // record name, so index 1 holds the sequence number.
  for (const std::string& line : lines_of(write_to_string(record))) {
    std::vector<std::string> elements;
    std::stringstream in(line);
    // getline keeps empty pieces, so "A**B" gives three elements and the positions of empty fields
    // are kept.
    for (std::string e; std::getline(in, e, '*');) elements.push_back(e);
    if (elements.size() > 2 && elements[0] == "MC5" && elements[2] == name &&
        (instance.empty() || (elements.size() > 3 && elements[3] == instance)))
      return elements;
  }
  return {};
}
// The line without its sequence number: "PARALLEL*1*1*1*1".
std::string tail_of(const std::vector<std::string>& elements) {
  std::string text;
  // Joining from index 2 drops "MC5" and the sequence number: {"MC5","3","PAYOUT","","125"} gives
  // "PAYOUT**125".
  for (size_t i = 2; i < elements.size(); ++i) text += (i > 2 ? "*" : "") + elements[i];
  return text;
}

// The payment records of a file (and PERIPH, which carries the external card system),
// without their sequence numbers.
std::vector<std::string> payment_lines(const std::string& text) {
  static const std::set<std::string> kNames = {"MDB",       "PAYOUT", "CARD",     "CARDINCENTIVE", "CASH",
                                               "COINVALUE", "TOKEN",  "BILLVALUE", "PARALLEL",      "PARALLELVALUE",
                                               "EXTCARD",   "PERIPH"};
  std::vector<std::string> lines;
  for (const std::string& line : lines_of(text)) {
    // The search starts after "MC5*", so the name begins after the next '*': in
    // "MC5*12*PAYOUT*..." that '*' is at 6 and the name at 7.
    const size_t name = line.find('*', 4) + 1;
    // The prefix test comes first, so the name is only cut out of MC5 lines.
    if (line.rfind("MC5*", 0) == 0 && kNames.count(line.substr(name, line.find('*', name) - name)))
      lines.push_back(line.substr(name));
  }
  return lines;
}

class PaymentPagesTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    make_window();
  }
  // Opens a page on an empty document (every setting "don't change"), or on `doc`.
  RowPage& open(int number, const SettingsRecord* doc = nullptr) {
    // Replacing the whole document can change the section layout, so the tabs are rebuilt before
    // the page is clicked.
    window->document() = doc ? *doc : empty_record();
    window->rebuild_tabs();
    click_tab(number);
    auto* page = dynamic_cast<RowPage*>(window->open_page());
    EXPECT_TRUE(page && page->number() == number);
    page->reload();
    // Pages store only when the document is marked modified, so this stands for a user edit and
    // makes each leave() below commit.
    window->state().modified = true;  // the user has changed something
    return *page;
  }
  RowPage& page() { return *static_cast<RowPage*>(window->open_page()); }
  RowEditor* row(const char* field) {
    RowEditor* e = page().editor(field);
    EXPECT_NE(e, nullptr) << field;
    return e;
  }
  template <typename T = QWidget>
  T* control(const QString& name) {
    T* w = page().findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  void type_into(NumberSpin* spin, const QString& text) {
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  // Commits the open page directly, without a tab click, so a refusal can be checked without the
  // tab bar moving.
  bool leave() { return window->open_page()->commit(); }
  std::string last_box() const { return dialogs->boxes.empty() ? "" : dialogs->boxes.back().text; }
  // A refusal keeps the page open with its tab selected.
  void expect_refused(const std::string& text) {
    dialogs->boxes.clear();
    EXPECT_FALSE(leave());
    EXPECT_EQ(last_box(), text);
    EXPECT_EQ(dialogs->boxes.empty() ? "" : dialogs->boxes.back().caption, "Error");
    EXPECT_EQ(window->open_page(), &page());
    EXPECT_EQ(selected_tab_page(), page().number());
  }
  PaymentSettings& pay() { return window->document().payment; }
};

TEST_F(PaymentPagesTest, TheTabsStandInTheirPlaces) {
  std::vector<std::string> titles = tab_titles();
  ASSERT_GE(titles.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(titles.begin(), titles.begin() + 8),
            (std::vector<std::string>{"VM", "Payments", "Cards", "Cash", "Coiner", "Coins", "Tokens", "Bills"}));
  for (int number : {kPaymentPage, kCardsPage, kCashPage, kCoinerPage, kCoinsPage, kBillsPage, kTokensPage}) {
    click_tab(number);
    EXPECT_NE(dynamic_cast<RowPage*>(window->open_page()), nullptr) << number;
  }
}

TEST_F(PaymentPagesTest, CreditTimeoutInMinutesAndSeconds) {
  open(kPaymentPage);
  RowEditor* timeout = row("credit_timeout");
  timeout->button(2)->click();  // "Set:"
  type_into(timeout->spin(0), "2");
  type_into(timeout->spin(1), "5");
  ASSERT_TRUE(leave()) << last_box();
  // 2 minutes and 5 seconds are stored as 2 x 60 + 5 = 125 seconds.
  EXPECT_EQ(pay().credit_timeout, 125u);
  EXPECT_EQ(tail_of(written(window->document(), "PAYOUT")), "PAYOUT**125");

  timeout->button(1)->click();  // "Disable"
  ASSERT_TRUE(leave());
  EXPECT_EQ(pay().credit_timeout, 0u);
  // "Disable" stores 0 and still writes the field.
  EXPECT_EQ(tail_of(written(window->document(), "PAYOUT")), "PAYOUT**0");

  timeout->button(0)->click();  // "Don't change"
  ASSERT_TRUE(leave());
  // "Don't change" is 0xFFFFFFFF, and the PAYOUT line is then not written at all.
  EXPECT_EQ(pay().credit_timeout, 0xFFFFFFFFu);
  EXPECT_TRUE(written(window->document(), "PAYOUT").empty());
}

TEST_F(PaymentPagesTest, CreditTimeoutRefusesWhatItCannotStore) {
  struct Case {
    const char *minutes, *seconds, *message;
  };
  const Case cases[] = {
      {"x", "5", "Incorrect credit timeout minutes."},
      {"1093", "0", "Incorrect credit timeout minutes."},
      {"0", "0", "Incorrect credit timeout seconds."},  // no span at all: that is "Disable"
      {"1092", "16", "Incorrect credit timeout seconds."},  // beyond 65535 s
      {"3", "60", "Incorrect credit timeout seconds."},
  };
  for (const Case& c : cases) {
    open(kPaymentPage);
    RowEditor* timeout = row("credit_timeout");
    timeout->button(2)->click();
    timeout->spin(0)->findChild<QLineEdit*>()->setText(c.minutes);
    timeout->spin(1)->findChild<QLineEdit*>()->setText(c.seconds);
    expect_refused(c.message);
    // A refused value leaves the stored timeout at "Don't change".
    EXPECT_EQ(pay().credit_timeout, 0xFFFFFFFFu) << c.minutes << ":" << c.seconds;
    EXPECT_EQ(timeout->spin(0)->findChild<QLineEdit*>()->text(), c.minutes) << "kept as typed";
  }
}

TEST_F(PaymentPagesTest, CreditTimeoutShowsItsSpanWithTheSecondsItAllows) {
  SettingsRecord doc = empty_record();
  struct Case {
    uint32_t stored;
    int button;
    const char *minutes, *seconds;
    qint64 seconds_min, seconds_max;
  };
  // 30 s shows 0:30 with seconds from 1, since 0:00 would be a zero span; 125 shows 2:05; 65535
  // shows 1092:15 and limits the seconds to 15; 0 is "Disable", and 65536 is "Don't change", both
  // showing 0:01.
  const Case cases[] = {{30, 2, "0", "30", 1, 59},     {125, 2, "2", "5", 0, 59},
                        {65535, 2, "1092", "15", 0, 15}, {0, 1, "0", "1", 1, 59},
                        {65536, 0, "0", "1", 1, 59}};
  for (const Case& c : cases) {
    doc.payment.credit_timeout = c.stored;
    open(kPaymentPage, &doc);
    RowEditor* timeout = row("credit_timeout");
    EXPECT_TRUE(timeout->button(c.button)->isChecked()) << c.stored;
    EXPECT_EQ(timeout->spin(0)->findChild<QLineEdit*>()->text(), c.minutes) << c.stored;
    EXPECT_EQ(timeout->spin(1)->findChild<QLineEdit*>()->text(), c.seconds) << c.stored;
    EXPECT_EQ(timeout->spin(1)->minimum(), c.seconds_min) << c.stored;
    EXPECT_EQ(timeout->spin(1)->maximum(), c.seconds_max) << c.stored;
    // The minutes spin is only enabled with "Set:".
    EXPECT_EQ(timeout->spin(0)->isEnabled(), c.button == 2) << c.stored;
  }
}

TEST_F(PaymentPagesTest, KivoLiftLimitationByCount) {
  open(kPaymentPage);
  RowEditor* count = row("lift_limit_count");
  count->button(2)->click();  // "Set:"
  type_into(count->spin(), "0");
  // 0 and 65536 are both refused, so a count from 1 to 65535 is accepted.
  expect_refused("Incorrect KIVO change lift limited.");
  EXPECT_EQ(pay().lift_limit_count, 0xFFFFFFFFu);
  type_into(count->spin(), "65536");
  expect_refused("Incorrect KIVO change lift limited.");
  type_into(count->spin(), "12");
  ASSERT_TRUE(leave());
  EXPECT_EQ(pay().lift_limit_count, 12u);
  // The count is written as the eighth field after the record name, and the PAYOUT line is written
  // only for the fields that are set.
  EXPECT_EQ(tail_of(written(window->document(), "PAYOUT")), "PAYOUT********12");
  count->button(1)->click();  // "Disable"
  ASSERT_TRUE(leave());
  EXPECT_EQ(pay().lift_limit_count, 0u);
  count->button(0)->click();
  ASSERT_TRUE(leave());
  EXPECT_EQ(pay().lift_limit_count, 0xFFFFFFFFu);
}

TEST_F(PaymentPagesTest, KivoLiftLimitationByValue) {
  open(kPaymentPage);
  RowEditor* value = row("lift_limit_value");
  value->button(1)->click();  // "Disable": MC511 = 0
  ASSERT_TRUE(leave());
  EXPECT_EQ(tail_of(written(window->document(), "PAYOUT")), "PAYOUT*********0");
  // "Disable" stores 0 and sets the presence bit, which is what makes MC511 get written.
  EXPECT_TRUE(pay().payment_presence & kLiftLimitValueSet);

  value->button(0)->click();  // "Don't change": no MC511
  ASSERT_TRUE(leave());
  EXPECT_FALSE(pay().payment_presence & kLiftLimitValueSet);
  EXPECT_TRUE(written(window->document(), "PAYOUT").empty());

  value->button(2)->click();  // "Set:"
  value->field()->setText("1.255");
  // The amount field takes at most two digits after the point.
  expect_refused("change lift max. coins value error. Too many digits after the decimal point.");
  EXPECT_FALSE(pay().payment_presence & kLiftLimitValueSet);
  value->field()->setText("2.5");
  ASSERT_TRUE(leave());
  // 2.5 is stored in hundredths as 250 and shown again as "2.50".
  EXPECT_EQ(pay().lift_limit_value, 250u);
  EXPECT_EQ(tail_of(written(window->document(), "PAYOUT")), "PAYOUT*********250");
  // Shown again: the amount beside "Set:", and 0 as "Disable".
  page().reload();
  EXPECT_TRUE(value->button(2)->isChecked());
  EXPECT_EQ(value->field()->text(), "2.50");
  pay().lift_limit_value = 0;
  page().reload();
  EXPECT_TRUE(value->button(1)->isChecked());
}

// Storing runs in its own order; the first failure refuses and what was stored before
// it keeps its new value.
TEST_F(PaymentPagesTest, PaymentsStoresInItsOrder) {
  open(kPaymentPage);
  // The step numbers in these comments give the order in which the page stores; the comma in step
  // 7 fails, so steps 4 to 6 are kept and step 9 never runs.
  row("max_change")->check()->setChecked(true);  // step 4
  row("max_change")->field()->setText("5");
  RowEditor* timeout = row("credit_timeout");  // step 5
  timeout->button(2)->click();
  type_into(timeout->spin(0), "1");
  type_into(timeout->spin(1), "0");
  row("payout_algorithm")->button(4)->click();  // step 6: "Changer algorithm"
  row("mdb_cashless2_off")->button(2)->click();  // step 6: "Not installed"
  row("credit_over_change")->check()->setChecked(true);  // step 7
  row("credit_over_change")->field()->setText("1,5");
  row("lift_limit_count")->button(1)->click();  // step 9
  expect_refused("additional credit over the change error. Numbers and decimal point can be used only.");
  EXPECT_EQ(pay().max_change, 500u);
  EXPECT_TRUE(pay().payment_presence & kMaxChangeSet);
  EXPECT_EQ(pay().credit_timeout, 60u);
  // In these two rows the button index is one more than the stored code: button 4 stores 3 and
  // button 2 stores 1.
  EXPECT_EQ(pay().payout_algorithm, 3);
  EXPECT_EQ(pay().mdb_cashless2_off, 1);
  EXPECT_EQ(pay().lift_limit_count, 0xFFFFFFFFu) << "after the failing step";

  // The lists come first: nothing selected refuses before anything else.
  struct Case {
    const char* field;
    const char* message;
  };
  for (const Case& c : {Case{"payment_protocol", "Payment system protocol is not selected."},
                        Case{"no_change_accept", "No change acceptance is not selected."},
                        Case{"no_change_condition", "No change condition is not selected."}}) {
    open(kPaymentPage);
    row("max_change")->check()->setChecked(true);
    row("max_change")->field()->setText("7");
    // Index -1 leaves a list with nothing selected, and that is refused before max_change at step
    // 4 is stored.
    row(c.field)->list()->setCurrentIndex(-1);
    expect_refused(c.message);
    EXPECT_FALSE(pay().payment_presence & kMaxChangeSet) << c.field;
  }
}

TEST_F(PaymentPagesTest, PaymentsListsAndGroupsStoreTheirCodes) {
  open(kPaymentPage);
  row("payment_protocol")->list()->setCurrentIndex(3);  // "PriceHolding"
  row("no_change_accept")->list()->setCurrentIndex(2);
  row("no_change_condition")->list()->setCurrentIndex(3);  // "-- Don't change --"
  row("external_card_enabled")->button(1)->click();        // "Enable"
  row("change_motor_always")->button(2)->click();          // "Always"
  row("commit_to_vend")->button(2)->click();               // "Disable (commit to vend)"
  ASSERT_TRUE(leave()) << last_box();
  const SettingsRecord& doc = window->document();
  EXPECT_EQ(doc.machine.payment_protocol, 3);
  EXPECT_EQ(doc.payment.no_change_accept, 2);
  // The list's "Don't change" entry stores 0xFF.
  EXPECT_EQ(doc.payment.no_change_condition, 0xFF);
  EXPECT_EQ(doc.communication.external_card_enabled, 1);
  EXPECT_EQ(tail_of(written(doc, "PERIPH")), "PERIPH****1");
  EXPECT_EQ(tail_of(written(doc, "CASH")), "CASH***1******1");
  // The long label stands above its list (.edit_below), the short one beside its own.
  window->show();
  QApplication::processEvents();
  RowEditor* condition = row("no_change_condition");
  // The bottom of the label sits at or above the top of its list.
  EXPECT_LE(condition->label()->geometry().bottom(), condition->list()->geometry().top());
  EXPECT_LE(row("no_change_accept")->label()->geometry().right(), row("no_change_accept")->list()->geometry().left());
  EXPECT_EQ(condition->list()->accessibleName(), "In tubes, \"No change\" condition");
  row("external_card_enabled")->button(2)->click();  // "Disable"
  ASSERT_TRUE(leave());
  EXPECT_EQ(window->document().communication.external_card_enabled, 0);
}

TEST_F(PaymentPagesTest, CardBonusSetsThresholdAndBonusTogether) {
  open(kCardsPage);
  auto* set = control<QCheckBox>("card_bonus.box");
  auto* threshold = control<QLineEdit>("bonus_threshold");
  auto* bonus = control<NumberSpin>("bonus_percent");
  EXPECT_FALSE(threshold->isEnabled());
  set->setChecked(true);
  EXPECT_TRUE(threshold->isEnabled() && bonus->isEnabled());
  threshold->setText("x");
  type_into(bonus, "256");
  // The threshold "x" is also bad, but the bonus percent is checked first; 256 is refused.
  expect_refused("Incorrect bonus value entered.");  // the bonus is read first
  type_into(bonus, "15");
  expect_refused("Minimal bonus threshold error. Numbers and decimal point can be used only.");
  // Threshold and bonus are stored together under one presence bit, and neither refusal sets it.
  EXPECT_FALSE(pay().payment_presence & kCardBonusSet);
  threshold->setText("2.5");
  ASSERT_TRUE(leave());
  EXPECT_EQ(pay().bonus_threshold, 250u);
  EXPECT_EQ(pay().bonus_percent, 15);
  // 2.5 becomes 250 hundredths; unticking the box clears the bit and drops the record.
  EXPECT_EQ(tail_of(written(window->document(), "CARDINCENTIVE")), "CARDINCENTIVE*250*15");
  set->setChecked(false);
  ASSERT_TRUE(leave());
  EXPECT_FALSE(pay().payment_presence & kCardBonusSet);
  EXPECT_TRUE(written(window->document(), "CARDINCENTIVE").empty());
}

TEST_F(PaymentPagesTest, CardsStoreInTheirOrder) {
  open(kCardsPage);
  row("card_charge_limit")->check()->setChecked(true);
  row("card_charge_limit")->field()->setText("30");
  row("max_card_credit")->check()->setChecked(true);
  row("max_card_credit")->field()->setText("1..0");
  row("cashless_timeout")->button(2)->click();  // "15 seconds"
  expect_refused("Max card credit error. Single decimal point can be used only.");
  // The charge limit is stored before the bad max credit fails, and the timeout after it is not.
  EXPECT_EQ(pay().card_charge_limit, 3000u);
  EXPECT_EQ(pay().cashless_timeout, 0xFF);
  row("max_card_credit")->field()->setText("50");
  ASSERT_TRUE(leave());
  EXPECT_EQ(pay().cashless_timeout, 3) << "15 seconds is the machine's code 3";
  // 30 and 50 become 3000 and 5000, and the timeout is written two fields later with code 3.
  EXPECT_EQ(tail_of(written(window->document(), "CARD")), "CARD*3000*5000**3");
}

TEST_F(PaymentPagesTest, CashMaxCredit) {
  open(kCashPage);
  row("max_cash_credit")->check()->setChecked(true);
  // 42949672.96 is 4294967296 in hundredths, 2^32, which is too big for the credit.
  row("max_cash_credit")->field()->setText("42949672.96");
  expect_refused("Max. credit error. Too big credit entered.");
  row("max_cash_credit")->field()->setText("12.5");
  row("coins_with_card_only")->button(2)->click();  // "With card only"
  ASSERT_TRUE(leave());
  // 12.5 becomes 1250, and "With card only" writes 1 four fields later.
  EXPECT_EQ(tail_of(written(window->document(), "CASH")), "CASH*1250****1");
}

TEST_F(PaymentPagesTest, CoinerBinaryGermanInvertedIsOneByte) {
  open(kCoinerPage);
  auto* german = control<QRadioButton>("german_protocol.1");
  // The German-protocol choice is only enabled for a parallel changer type, such as "Binary".
  EXPECT_FALSE(german->isEnabled()) << "no protocol for a changer that is not parallel";
  control<QRadioButton>("parallel_changer.3")->click();  // "Binary"
  EXPECT_TRUE(german->isEnabled());
  german->click();
  control<QRadioButton>("inverted_inhibit.1")->click();
  control<QCheckBox>("parallel_channels_2.box")->setChecked(true);
  control<QLineEdit>("parallel_channels_2.value")->setText("0.5");
  control<QLineEdit>("parallel_channels_3.value")->setText("2");  // not ticked: the amount is kept anyway
  ASSERT_TRUE(leave()) << last_box();
  // Binary with the German protocol and inverted inhibit gives the byte 0x8F.
  EXPECT_EQ(pay().parallel_changer, 0x8F);
  EXPECT_EQ(tail_of(written(window->document(), "PARALLEL")), "PARALLEL*1*1*1*1");
  // A channel line holds its number, the ticked flag and the amount in hundredths: 0.5 is written
  // as 50.
  EXPECT_EQ(tail_of(written(window->document(), "PARALLELVALUE", "2")), "PARALLELVALUE*2*1*50");
  EXPECT_EQ(tail_of(written(window->document(), "PARALLELVALUE", "3")), "PARALLELVALUE*3*0*200");
  // An untouched channel is still written, with flag 0 and amount 0.
  EXPECT_EQ(tail_of(written(window->document(), "PARALLELVALUE", "16")), "PARALLELVALUE*16*0*0");

  // "MDB / Executive" leaves the parallel choices out of the byte.
  control<QRadioButton>("parallel_changer.1")->click();
  EXPECT_FALSE(german->isEnabled());
  ASSERT_TRUE(leave());
  // With "MDB / Executive" the byte keeps only 0x80, and PARALLEL is written with a single 0.
  EXPECT_EQ(pay().parallel_changer, 0x80);
  EXPECT_EQ(tail_of(written(window->document(), "PARALLEL")), "PARALLEL*0");
  control<QRadioButton>("parallel_changer.0")->click();
  ASSERT_TRUE(leave());
  EXPECT_EQ(pay().parallel_changer, 0);
  // "Don't change" stores 0 and writes no PARALLEL line.
  EXPECT_TRUE(written(window->document(), "PARALLEL").empty());
}

TEST_F(PaymentPagesTest, CoinerReadsEverySixteenAmounts) {
  open(kCoinerPage);
  control<QRadioButton>("parallel_changer.1")->click();  // "MDB / Executive"
  control<QLineEdit>("parallel_channels_1.value")->setText("1");
  control<QLineEdit>("parallel_channels_16.value")->setText("1.2.3");
  // All sixteen amounts are read even when the changer is not parallel, so channel 16's bad text
  // refuses.
  expect_refused("Coin 16 value error. Single decimal point can be used only.");
  EXPECT_EQ(pay().parallel_changer, 0x80) << "the type is stored before the channels";
  EXPECT_EQ(pay().parallel_channels[0].value, 100u) << "channel 1 is stored before channel 16";
  control<QLineEdit>("parallel_channels_16.value")->setText("3");
  ASSERT_TRUE(leave());
  EXPECT_EQ(pay().parallel_channels[15].value, 300u);
}

TEST_F(PaymentPagesTest, CoinerShowsTheByte) {
  SettingsRecord doc = empty_record();
  struct Case {
    uint8_t stored;
    const char *type, *protocol, *inhibit;
  };
  // Each stored byte is shown as a type, protocol and inhibit choice; the '.N' suffix is the index
  // of the radio button.
  for (const Case& c : {Case{0x00, "parallel_changer.0", "german_protocol.0", "inverted_inhibit.0"},
                        Case{0x80, "parallel_changer.1", "german_protocol.0", "inverted_inhibit.0"},
                        Case{0x85, "parallel_changer.2", "german_protocol.1", "inverted_inhibit.0"},
                        Case{0x8B, "parallel_changer.3", "german_protocol.0", "inverted_inhibit.1"}}) {
    doc.payment.parallel_changer = c.stored;
    // Channel 7 is entry 6: 1234 hundredths is shown as "12.34" with its box ticked.
    doc.payment.parallel_channels[6] = {1234, 1};
    open(kCoinerPage, &doc);
    EXPECT_TRUE(control<QRadioButton>(c.type)->isChecked()) << int{c.stored};
    EXPECT_TRUE(control<QRadioButton>(c.protocol)->isChecked()) << int{c.stored};
    EXPECT_TRUE(control<QRadioButton>(c.inhibit)->isChecked()) << int{c.stored};
    EXPECT_TRUE(control<QCheckBox>("parallel_channels_7.box")->isChecked());
    EXPECT_EQ(control<QLineEdit>("parallel_channels_7.value")->text(), "12.34");
    // Stored unchanged, the byte stays as it was.
    ASSERT_TRUE(leave());
    EXPECT_EQ(pay().parallel_changer, c.stored);
  }
}

TEST_F(PaymentPagesTest, BillsEntryZeroAndEntries) {
  open(kBillsPage);
  // Entry 0 has a three-button row of its own; "Enable all" stores kEntrySet with kEntryEnabled
  // and writes "BILLVALUE*0*1".
  row("bill_table_0")->button(2)->click();  // "Enable all"
  control<QCheckBox>("bill_table_5.dont_change")->setChecked(false);
  control<QCheckBox>("bill_table_5.enable")->setChecked(true);
  control<QLineEdit>("bill_table_5.value")->setText("100");
  control<QCheckBox>("bill_table_6.dont_change")->setChecked(false);  // set, not accepted
  ASSERT_TRUE(leave()) << last_box();
  EXPECT_EQ(pay().bill_table[0].flags, kEntrySet | kEntryEnabled);
  EXPECT_EQ(tail_of(written(window->document(), "BILLVALUE", "0")), "BILLVALUE*0*1");
  // 100 is stored as 10000 hundredths.
  EXPECT_EQ(tail_of(written(window->document(), "BILLVALUE", "5")), "BILLVALUE*5*1*10000");
  EXPECT_EQ(tail_of(written(window->document(), "BILLVALUE", "6")), "BILLVALUE*6*0*0");
  EXPECT_TRUE(written(window->document(), "COINVALUE").empty()) << "the bills page edits the bill table";

  row("bill_table_0")->button(1)->click();  // "Enable individual coins"
  control<QCheckBox>("bill_table_5.dont_change")->setChecked(true);
  // Ticking "don't change" disables the entry's amount field.
  EXPECT_FALSE(control<QLineEdit>("bill_table_5.value")->isEnabled());
  ASSERT_TRUE(leave());
  EXPECT_EQ(tail_of(written(window->document(), "BILLVALUE", "0")), "BILLVALUE*0*0");
  EXPECT_EQ(pay().bill_table[5].flags, 0u);
  // An entry set back to "don't change" has its flags cleared and writes no line.
  EXPECT_TRUE(written(window->document(), "BILLVALUE", "5").empty());
}

TEST_F(PaymentPagesTest, CoinEntriesStoreInOrderAndRefuseABadAmount) {
  open(kCoinsPage);
  for (int n : {2, 9}) {
    control<QCheckBox>(QString("coin_table_%1.dont_change").arg(n))->setChecked(false);
    control<QCheckBox>(QString("coin_table_%1.enable").arg(n))->setChecked(true);
  }
  control<QLineEdit>("coin_table_2.value")->setText("0.1");
  // "0.100" equals 0.1 but has three digits after the point, so it is refused.
  control<QLineEdit>("coin_table_9.value")->setText("0.100");
  expect_refused("Coin 9 value error. Too many digits after the decimal point.");
  EXPECT_EQ(pay().coin_table[2].flags, kEntrySet | kEntryEnabled);
  EXPECT_EQ(pay().coin_table[2].value, 10u);
  // Entry 2 is stored before entry 9 fails, and entry 9 keeps flags 0.
  EXPECT_EQ(pay().coin_table[9].flags, 0u);
  // A "don't change" entry is not read: its amount may be anything.
  control<QCheckBox>("coin_table_9.dont_change")->setChecked(true);
  ASSERT_TRUE(leave());
  EXPECT_EQ(tail_of(written(window->document(), "COINVALUE", "2")), "COINVALUE*2*1*10");
}

TEST_F(PaymentPagesTest, TokenValueAndChoices) {
  open(kTokensPage);
  row("token_valued_3")->button(2)->click();  // "Valued"
  row("token_values_3")->check()->setChecked(true);
  row("token_values_3")->field()->setText("0.5.");
  expect_refused("token 3 value error. Single decimal point can be used only.");
  row("token_values_3")->field()->setText("0.5");
  row("token_for_change_3")->button(2)->click();  // "Yes"
  row("token_coffee2_4")->button(1)->click();     // token 4: "No"
  ASSERT_TRUE(leave()) << last_box();
  // Tokens are counted from 1, so token 3 is bit 2 of the mask.
  EXPECT_EQ(pay().token_value_set, 1u << 2);
  // Token 3 writes "Valued" as 1 and the amount 0.5 as 50, followed by the "Yes" for change.
  EXPECT_EQ(tail_of(written(window->document(), "TOKEN", "3")), "TOKEN*3**1*50*1");
  // Setting only one choice of token 4 writes its line with just that field, 0 for "No".
  EXPECT_EQ(tail_of(written(window->document(), "TOKEN", "4")), "TOKEN*4********0");
  EXPECT_TRUE(written(window->document(), "TOKEN", "1").empty());
  // Each amount is named after its title, for the keyboard and assistive technology.
  EXPECT_EQ(row("token_values_3")->field()->accessibleName(), "Token 3: Max. price (for free) / value (for valued)");
  row("token_values_3")->check()->setChecked(false);
  ASSERT_TRUE(leave());
  // Unticking the amount clears token 3's bit again.
  EXPECT_EQ(pay().token_value_set, 0u);
}

// A document edited on every payment page is saved, and the file reads back without
// a question into the same settings.
TEST_F(PaymentPagesTest, ASavedDocumentReadsBackWithoutAQuestion) {
  SettingsRecord doc;
  // The defaults give the pages a full document to start from, so only the edits below differ from
  // them.
  reset_to_defaults(doc, kEnglish);
  open(kPaymentPage, &doc);
  row("payment_protocol")->list()->setCurrentIndex(1);
  RowEditor* timeout = row("credit_timeout");
  timeout->button(2)->click();
  type_into(timeout->spin(0), "1092");
  type_into(timeout->spin(1), "15");
  row("lift_limit_value")->button(2)->click();
  row("lift_limit_value")->field()->setText("3");
  row("external_card_enabled")->button(1)->click();
  // Each tab click leaves the page before it, which stores its edits; a refusal would keep that
  // tab.
  click_tab(kCardsPage);
  control<QCheckBox>("card_bonus.box")->setChecked(true);
  control<QLineEdit>("bonus_threshold")->setText("10");
  type_into(control<NumberSpin>("bonus_percent"), "5");
  row("cashless_timeout")->button(4)->click();
  click_tab(kCashPage);
  row("nonvolatile_credit")->button(2)->click();
  click_tab(kCoinerPage);
  control<QRadioButton>("parallel_changer.2")->click();
  control<QRadioButton>("inverted_inhibit.1")->click();
  control<QCheckBox>("parallel_channels_4.box")->setChecked(true);
  control<QLineEdit>("parallel_channels_4.value")->setText("5");
  click_tab(kCoinsPage);
  row("coin_table_0")->button(1)->click();
  control<QCheckBox>("coin_table_16.dont_change")->setChecked(false);
  control<QLineEdit>("coin_table_16.value")->setText("2");
  click_tab(kBillsPage);
  control<QCheckBox>("bill_table_1.dont_change")->setChecked(false);
  control<QCheckBox>("bill_table_1.enable")->setChecked(true);
  control<QLineEdit>("bill_table_1.value")->setText("50");
  click_tab(kTokensPage);
  row("token_enabled_1")->button(2)->click();
  row("token_snack2_1")->button(2)->click();
  click_tab(kMachinePage);
  // Reaching the machine page means every payment page before it accepted its values.
  ASSERT_EQ(window->open_page_number(), kMachinePage) << last_box();

  const std::string path = (dir / "C0000007.DTS").string();
  dialogs->file_names.push_back(QString::fromStdString(path));
  dialogs->save_scripts.push_back({SaveScript::Keep});
  window->save_as();
  // The Keep script saves under the chosen path, which clears the modified flag.
  ASSERT_FALSE(window->state().modified) << last_box();

  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ScriptedPrompter prompter;
  SettingsRecord read = empty_record();
  // The file is read back through a prompter that records every question, so any question the
  // reader asks shows up in asked().
  ASSERT_TRUE(load_text(text, prompter, read));
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().front();
  // 1092 minutes and 15 seconds is 65535 seconds.
  EXPECT_EQ(read.payment.credit_timeout, 65535u);
  EXPECT_EQ(read.payment.lift_limit_value, 300u);
  EXPECT_EQ(read.payment.bonus_threshold, 1000u);
  EXPECT_EQ(read.payment.cashless_timeout, 2);
  // Type 2 with inverted inhibit gives 0x89, one of the bytes the ChangerByte test round-trips.
  EXPECT_EQ(read.payment.parallel_changer, 0x89);
  EXPECT_EQ(read.payment.parallel_channels[3].value, 500u);
  // Coin entry 16's "2" is 200 hundredths.
  EXPECT_EQ(read.payment.coin_table[16].value, 200u);
  EXPECT_EQ(read.communication.external_card_enabled, 1);
  EXPECT_EQ(read.machine.payment_protocol, 1);
  // Written again, the settings make the same payment lines: nothing was lost or changed.
  EXPECT_EQ(payment_lines(write_to_string(read)), payment_lines(text));
  // PAYOUT, CARD, CARDINCENTIVE, CASH, 2 COINVALUE, 4 TOKEN, BILLVALUE 1, PARALLEL, 16 channels, EXTCARD, PERIPH
  EXPECT_EQ(payment_lines(text).size(), 30u);
}

// Pictures of the payment pages at the default window size in the four languages,
// beside the test program for people to look at; each page fits the window's width, and
// all but "Tokens" (four tokens of eight settings each) its height too.
TEST_F(PaymentPagesTest, PicturesAtTheDefaultSize) {
  for (uint16_t langid : {kLangEnglish, kLangRussian, kLangGerman, kLangFrench}) {
    // The language is set before the window is built, so the tabs and pages are made in it from
    // the start.
    ui_language().set(langid);
    make_window();
    window->show();
    for (int number : {kPaymentPage, kCardsPage, kCashPage, kCoinerPage, kCoinsPage, kBillsPage, kTokensPage}) {
      SettingsRecord doc;
      reset_to_defaults(doc, kEnglish);
      open(number, &doc);
      QApplication::processEvents();
      const std::string name = "payment_page_" + std::to_string(number) + "_" + std::to_string(langid);
      // MERVIK_SCREENSHOT_DIR gives the folder the pictures are saved in, named by page number and
      // language id.
      EXPECT_TRUE(window->grab().save(QString::fromStdString(std::string(MERVIK_SCREENSHOT_DIR) + "/" + name + ".png")));
      EXPECT_FALSE(window->page_area()->horizontalScrollBar()->isVisible()) << name;
      if (number != kTokensPage) {
        EXPECT_FALSE(window->page_area()->verticalScrollBar()->isVisible()) << name;
      }
    }
    // Cleared so destroying the window does not ask about unsaved changes.
    window->state().modified = false;
    window.reset();
  }
  ui_language().set(kLangEnglish);
}

// The page logic on its own: a byte no page stores is shown as what the machine makes of it.
TEST(PaymentEntries, ChangerByte) {
  // 0x8E carries bit 7 and is shown as "MDB / Executive", whatever its lower bits hold.
  EXPECT_EQ(pf::show_changer(0x8E).type, pf::ChangerType::MdbExecutive) << "bits of an unused changer mean nothing";
  EXPECT_EQ(pf::show_changer(0x0F).type, pf::ChangerType::DontChange) << "without bit 7 the field is not set";
  // Every byte in the list survives being shown and stored again unchanged.
  for (uint8_t bits : {0x00, 0x80, 0x81, 0x83, 0x85, 0x89, 0x8D, 0x8F})
    EXPECT_EQ(pf::store_changer(pf::show_changer(bits)), bits) << int{bits};
}

}  // namespace
}  // namespace mervik::test
