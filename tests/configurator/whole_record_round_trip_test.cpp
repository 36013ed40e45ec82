#include <gtest/gtest.h>

#include <set>

#include "configurator/model/defaults.hpp"
#include "tests/common/test_support.hpp"
#include "tests/configurator/config_test_support.hpp"
#include "tests/configurator/record_generator.hpp"

namespace mervik {
namespace {

// The first family whose bytes differ, to tell where a block comparison failed.
std::string first_difference(const SettingsRecord& a, const SettingsRecord& b) {
  struct Part {
    const char* name;
    size_t offset, size;
  };
  const Part parts[] = {
      {"machine", offsetof(SettingsRecord, machine), sizeof a.machine},
      {"time", offsetof(SettingsRecord, time), sizeof a.time},
      {"payment", offsetof(SettingsRecord, payment), sizeof a.payment},
      {"communication", offsetof(SettingsRecord, communication), sizeof a.communication},
      {"snack", offsetof(SettingsRecord, snack), sizeof a.snack},
      {"hot", offsetof(SettingsRecord, hot), sizeof a.hot},
      {"products", offsetof(SettingsRecord, products), sizeof a.products},
  };
  const auto* x = reinterpret_cast<const unsigned char*>(&a);
  const auto* y = reinterpret_cast<const unsigned char*>(&b);
  for (const Part& p : parts)
    for (size_t i = 0; i < p.size; ++i)
      if (x[p.offset + i] != y[p.offset + i])
        return std::string(p.name) + " byte " + std::to_string(i) + ": " + std::to_string(x[p.offset + i]) +
               " != " + std::to_string(y[p.offset + i]);
  return "none";
}

// Written, read back into the empty record and written again: the same bytes, the
// same record, and not one question on the way.
void expect_round_trip(const SettingsRecord& written, const SettingsRecord& expected, const std::string& what) {
  const std::string first = test::write_to_string(written);
  ScriptedPrompter prompter;
  SettingsRecord read{};
  ASSERT_TRUE(test::load_text(first, prompter, read)) << what;
  EXPECT_TRUE(prompter.asked().empty()) << what << ": " << prompter.texts()[0];
  EXPECT_EQ(test::write_to_string(read), first) << what;
  EXPECT_TRUE(read == expected) << what << ": " << first_difference(read, expected);
}

TEST(WholeRecord, RandomRecordsRoundTrip) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    test::RecordGenerator generator(seed);
    const SettingsRecord r = generator.make();
    expect_round_trip(r, test::RecordGenerator::as_loaded(r), "seed " + std::to_string(seed));
    if (HasFailure()) return;  // one seed tells enough
  }
}

// What a file cannot carry of the default record: hot section 2 (a load keeps one),
// and the modem's servers and operator access, which this version reads but never writes.
SettingsRecord default_as_loaded(uint8_t language) {
  SettingsRecord expected{};
  reset_to_defaults(expected, language);
  SettingsRecord empty = test::empty_record();
  test::restore_section(expected.hot, empty.hot, 1);
  test::restore_section(expected.snack, empty.snack, 1);  // one snack section
  expected.machine.snack_debug_mode[1] = empty.machine.snack_debug_mode[1];
  std::memset(expected.products.hot_cells[1], 0, sizeof expected.products.hot_cells[1]);
  CommunicationSettings& c = expected.communication;
  for (unsigned s : {kGprsServer1, kGprsServer2}) {
    std::memcpy(c.server_addresses[s], empty.communication.server_addresses[s], 4);
    c.server_ports[s] = empty.communication.server_ports[s];
  }
  std::memset(c.access_point, 0, sizeof c.access_point);
  std::memset(c.gprs_login, 0, sizeof c.gprs_login);
  std::memset(c.gprs_password, 0, sizeof c.gprs_password);
  return test::RecordGenerator::as_loaded(expected);
}

TEST(WholeRecord, DefaultRecordRoundTrips) {
  for (uint8_t language = 0; language < 4; ++language) {
    SettingsRecord defaults{};
    reset_to_defaults(defaults, language);
    const std::string first = test::write_to_string(defaults);
    ScriptedPrompter prompter;
    SettingsRecord read{};
    ASSERT_TRUE(test::load_text(first, prompter, read));
    EXPECT_TRUE(prompter.asked().empty()) << prompter.texts()[0];
    EXPECT_EQ(test::write_to_string(read), first);
    const SettingsRecord expected = test::RecordGenerator::canonical(default_as_loaded(language));
    read = test::RecordGenerator::canonical(read);
    EXPECT_TRUE(read == expected) << "language " << int{language} << ": " << first_difference(read, expected);
  }
}

// Together the tables and the generator's own drawing reach every byte of the
// settings families that a file carries: a field added without a way into the
// generator makes this fail.
TEST(WholeRecord, GeneratorReachesEveryField) {
  const SettingsRecord empty = test::empty_record();
  std::vector<bool> reached(sizeof(SettingsRecord), false);
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    test::RecordGenerator generator(seed);
    const SettingsRecord r = generator.make();
    const auto* x = reinterpret_cast<const unsigned char*>(&r);
    const auto* y = reinterpret_cast<const unsigned char*>(&empty);
    for (size_t i = 0; i < sizeof r; ++i)
      if (x[i] != y[i]) reached[i] = true;
  }
  // Bytes no file carries.
  std::vector<bool> exempt(sizeof(SettingsRecord), false);
  auto exempt_range = [&](const void* field, size_t size) {
    const size_t at = static_cast<size_t>(static_cast<const unsigned char*>(field) - reinterpret_cast<const unsigned char*>(&empty));
    for (size_t i = 0; i < size; ++i) exempt[at + i] = true;
  };
  auto exempt_terminator = [&](const auto& text) { exempt_range(&text[std::size(text) - 1], sizeof text[0]); };
  const MachineSettings& m = empty.machine;
  exempt_terminator(m.vm_number);
  exempt_terminator(m.display_text);
  exempt_range(&m.sections_seen, 1);
  exempt_range(&empty.time.reserved_, sizeof empty.time.reserved_);
  exempt_range(&empty.time.dls_rule.reserved_, 1);
  exempt_range(&empty.payment.reserved_, sizeof empty.payment.reserved_);
  // Entry 0 of the coin and bill tables is the "Enable all" switch: it has no value.
  exempt_range(&empty.payment.coin_table[0].value, 4);
  exempt_range(&empty.payment.bill_table[0].value, 4);
  const CommunicationSettings& c = empty.communication;
  exempt_range(&c.reserved_, sizeof c.reserved_);
  for (const auto& text : c.card_messages) exempt_terminator(text);
  exempt_terminator(c.mobile_machine_id);
  exempt_terminator(c.machine_serial);
  exempt_terminator(c.sms_access_code);
  exempt_terminator(c.sim_pin);
  // GPRS 1 to 3: read and kept, never written.
  exempt_range(&c.server_addresses[kGprsServer1], 8);
  exempt_range(&c.server_ports[kGprsServer1], 8);
  exempt_range(&c.access_point, sizeof c.access_point);
  exempt_range(&c.gprs_login, sizeof c.gprs_login);
  exempt_range(&c.gprs_password, sizeof c.gprs_password);
  // Hot section 2: a load keeps one hot section.
  const std::vector<test::SectionByte> hot = test::section_bytes<HotSettings>();
  for (size_t i = 0; i < hot.size(); ++i)
    if (hot[i] == test::SectionByte::Second) exempt_range(reinterpret_cast<const unsigned char*>(&empty.hot) + i, 1);

  // The families drawn here; product cells have their own round trip.
  const size_t end = offsetof(SettingsRecord, products);
  std::set<std::string> missed;
  const auto* zero = reinterpret_cast<const unsigned char*>(&empty);
  for (size_t i = 0; i < end; ++i) {
    // The high bytes of a value narrower than its field stay 0 (a 0/1 in 32 bits, a
    // text's terminator): a 0 within three bytes after a reached byte counts.
    const bool high_zero = zero[i] == 0 && ((i >= 1 && reached[i - 1]) || (i >= 2 && reached[i - 2]) ||
                                            (i >= 3 && reached[i - 3]));
    if (!reached[i] && !exempt[i] && !high_zero) missed.insert(std::to_string(i));
  }
  std::string list;
  for (const std::string& s : missed) list += s + " ";
  EXPECT_TRUE(missed.empty()) << "record bytes never set: " << list;
}

}  // namespace
}  // namespace mervik

namespace mervik {
namespace {

// MC5 lines without their sequence numbers.
std::vector<std::string> bodies(const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& line : test::lines_of(text))
    if (line.rfind("MC5*", 0) == 0)
      out.push_back(line.substr(line.find('*', 4)));
    else if (line.rfind("G85", 0) != 0 && line.rfind("SE", 0) != 0)
      out.push_back(line);
  return out;
}

// A file with every record, the modem lines this version only reads among them.
TEST(WholeRecord, FileWithEveryRecordLoadsAndSavesAlike) {
  const std::string text = test::read_file(test::data_path("configurator/every_record.DTS"));
  ScriptedPrompter prompter;
  SettingsRecord r{};
  ASSERT_TRUE(test::load_text(text, prompter, r));
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts()[0];
  EXPECT_STREQ(r.communication.access_point, "internet.example");
  EXPECT_EQ(r.communication.server_ports[kGprsServer2], 10101u);
  std::vector<std::string> expected;
  for (const std::string& body : bodies(text))
    if (body.rfind("*GPRS*1*", 0) != 0 && body.rfind("*GPRS*2*", 0) != 0 && body.rfind("*GPRS*3*", 0) != 0)
      expected.push_back(body);
  EXPECT_EQ(bodies(test::write_to_string(r)), expected);
}

}  // namespace
}  // namespace mervik
