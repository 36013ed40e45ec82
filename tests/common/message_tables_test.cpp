// Every message of the program, found in its sources, passes one check: four texts
// in UTF-8 with the English text's placeholders, the glossary's words, one alphabet
// per word, each language's quotes and the French no-break spaces.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/common/message_source_scan.hpp"
#include "tests/common/test_support.hpp"

namespace mervik::test {
namespace {

// The variants are read from the glossary file of the source tree, so the test checks the texts
// against the glossary as it stands.
std::vector<WrongVariant> glossary_variants() {
  return read_wrong_variants(read_file(std::string(MERVIK_SOURCE_DIR) + "/common/glossary.md"));
}

TEST(MessageTables, EveryMessageOfTheSourcesPassesTheCheck) {
  const std::vector<WrongVariant> variants = glossary_variants();
  // An empty list would let every vocabulary check pass without looking at any word, so a table of
  // variants the parser cannot find stops the test.
  ASSERT_FALSE(variants.empty()) << "the glossary's table of variants is not found";
  const SourceScan scan = scan_source_tree(MERVIK_SOURCE_DIR);
  // The scan finds the tables of every program, not one folder's.
  for (const char* folder : {"common/", "configurator/", "audit/", "cli/"})
    EXPECT_TRUE(std::any_of(scan.messages.begin(), scan.messages.end(),
                            [&](const SourceMessage& m) { return m.file.starts_with(folder); }))
        << folder;
  // A declaration the scan cannot read as four literals has texts no check below sees, so each one
  // fails on its own.
  for (const std::string& name : scan.unreadable)
    ADD_FAILURE() << name << ": a message whose four texts the check cannot read (write them as literals)";
  // Each fault is reported with its file and line and all four texts, so it can be found and
  // compared with the other languages.
  for (const SourceMessage& m : scan.messages)
    for (const std::string& fault : message_faults(m, variants))
      ADD_FAILURE() << m.file << ":" << m.line << ": " << fault << "\n  " << m.text[0] << "\n  "
                    << m.text[1] << "\n  " << m.text[2] << "\n  " << m.text[3];
}

// Each kind of fault, planted in a message of an otherwise sound table, is found.
TEST(MessageTables, CheckFindsEachPlantedFault) {
  // The header and separator rows give no variant, and the German row lists two variants separated
  // by a comma, so three rows give four. "продукт*" ignores case and matches every word it starts,
  // "Продукты" among them.
  const std::vector<WrongVariant> variants = read_wrong_variants(
      "| Language | Term | Not to use |\n|---|---|---|\n| ru | товар | продукт* |\n| de | seit Rücksetzung | "
      "seit der letzten Rücksetzung, akt. |\n| fr | système cashless | sans espèces |\n");
  ASSERT_EQ(variants.size(), 4u);
  struct Case {
    const char* source;
    // Each planted case is expected to give exactly one fault, so a fault cannot hide behind
    // another one or set off a second check.
    const char* fault;  // the start of the one fault expected, or "" for none
  } cases[] = {
      {R"(Message ok{"Товар %u «A»", "Product %u \"A\"", "Produkt %u „A“ seit Rücksetzung", "Produit %u «\u00a0A\u00a0»\u00a0?"};)", ""},
      {R"(Message m{"Продукты %u", "Products %u", "Produkte %u", "Produits %u"};)", "ru: \"продукт*\""},
      {R"(Message m{"Товар", "Product", "Zähler akt.", "Produit"};)", "de: \"akt.\""},
      {R"(Message m{"Товар", "Product", "Produkt", "Paiement sans  espèces"};)", "fr: \"sans espèces\""},
      {R"(Message m{"Товар", "Сashless", "Produkt", "Produit"};)", "en: Latin and Cyrillic"},
      {R"(Message m{"Товар", "Product с", "Produkt", "Produit"};)", "en: Cyrillic word"},
      {R"(Message m{"Кнопка VЕND", "Button", "Taste", "Bouton"};)", "ru: Latin and Cyrillic"},
      {R"(Message m{"Кнопка \"VEND\"", "Button", "Taste", "Bouton"};)", "ru: straight double quotes"},
      {R"(Message m{"Кнопка", "Button", "Taste \"VEND\"", "Bouton"};)", "de: straight double quotes"},
      {R"(Message m{"Кнопка", "Button", "Taste", "Bouton \"VEND\""};)", "fr: straight double quotes"},
      {R"(Message m{"Кнопка", "Button", "Taste", "Bouton «\u00a0VEND »"};)", "fr: » without"},
      {R"(Message m{"Кнопка", "Button", "Taste", "Bouton « VEND\u00a0»"};)", "fr: « without"},
      {R"(Message m{"Кнопка:", "Button:", "Taste:", "Bouton :"};)", "fr: a plain space before \":\""},
      {R"(Message m{"Кнопка?", "Button?", "Taste?", "Bouton?"};)", "fr: \"?\" without"},
      {R"(Message m{"Кнопка %u", "Button %u", "Taste", "Bouton %u"};)", "de: placeholders"},
      {R"(#define MERVIK_ASK(ru, en, de, fr) Message { ru " Да?", en " Yes?", de " Ja?", fr " Oui ?" })", "fr: a plain space"},
      {R"(Message m = make(texts[0], texts[1]);)", "unreadable"},
  };
  for (const Case& c : cases) {
    const SourceScan scan = scan_source(c.source, "planted.hpp");
    std::vector<std::string> faults;
    for (const SourceMessage& m : scan.messages)
      for (std::string& f : message_faults(m, variants)) faults.push_back(std::move(f));
    for (const std::string& name : scan.unreadable) faults.push_back("unreadable " + name);
    // A sound case must also yield exactly one message; otherwise a source the scan failed to read
    // would pass with no faults.
    if (std::string_view(c.fault).empty()) {
      EXPECT_EQ(scan.messages.size(), 1u) << c.source;
      EXPECT_TRUE(faults.empty()) << c.source << ": " << (faults.empty() ? "" : faults.front());
    } else {
      // This is an ASSERT so that front() below is only read when exactly one fault exists.
      ASSERT_EQ(faults.size(), 1u) << c.source;
      EXPECT_TRUE(faults.front().starts_with(c.fault)) << c.source << ": " << faults.front();
    }
  }
}

TEST(MessageTables, LiteralsAreReadAsTheCompilerReadsThem) {
  const SourceScan scan = scan_source(
      "// Message commented{\"x\", \"y\", \"z\", \"w\"};\n"
      "inline constexpr Message joined{\"Пер\" \"вый\", \"Fi\\\"rst\\\"\", u8\"Er\\u00dfter\", \"Premier\\u00a0!\"};\n",
      "joined.hpp");
  ASSERT_EQ(scan.messages.size(), 1u);
  EXPECT_EQ(scan.messages[0].line, 2);
  EXPECT_EQ(scan.messages[0].text[0], "Первый");
  EXPECT_EQ(scan.messages[0].text[1], "Fi\"rst\"");
  EXPECT_EQ(scan.messages[0].text[2], "Erßter");
  EXPECT_EQ(scan.messages[0].text[3], "Premier\u00a0!");
  EXPECT_TRUE(scan.unreadable.empty());
}

}  // namespace
}  // namespace mervik::test
