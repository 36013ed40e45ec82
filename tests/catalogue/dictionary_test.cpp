// The product and icon dictionaries from real files: the encodings the reader takes,
// the building rules, and files that must leave a dictionary absent.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <filesystem>

#include "configurator/catalogue/catalogue_messages.hpp"
#include "configurator/catalogue/dictionaries.hpp"
#include "configurator/catalogue/xml_limits.hpp"
#include "configurator/catalogue/xml_tree.hpp"
#include "dictionary_files.hpp"
#include "message_table_check.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;
using test::Encoding;

// Each test gets its own directory under the system temp path, named by process id and test name
// so runs and tests side by side never share files; it is emptied before the test and removed
// after.
class DictionaryFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("mervik_dictionary_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Writes the bytes and returns the path as a string for the readers.
  std::string file(const std::string& name, const std::string& bytes) { return test::write_bytes(dir / name, bytes); }

  // Builds a product dictionary from XML text; gives nullopt when the products text does not
  // parse, and passes no categories tree both when none is given and when the given text does not
  // parse.
  std::optional<ProductDictionary> products(const std::string& products_xml, const std::string* categories_xml,
                                            bool& matched_nothing) {
    std::optional<XmlTree> p = parse_xml(products_xml);
    if (!p) return std::nullopt;
    std::optional<XmlTree> c = categories_xml ? parse_xml(*categories_xml) : std::nullopt;
    return build_product_dictionary(*p, c ? &*c : nullptr, matched_nothing);
  }

  fs::path dir;
};

// Product ids of a category, in the dictionary's order.
std::vector<uint16_t> ids(const ProductCategory& c) {
  std::vector<uint16_t> out;
  for (const ProductEntry& e : c.products) out.push_back(e.id);
  return out;
}

TEST_F(DictionaryFiles, ReadsEachEncodingWithAndWithoutByteOrderMark) {
  // BOM-marked UTF-16 files declare plain "UTF-16" and the unmarked ones name the byte order;
  // windows-1251 is declared in two letter cases, so the declared name is matched without regard
  // to case.
  struct Case {
    Encoding encoding;
    const char* declared;
  } cases[] = {{Encoding::Utf8, "UTF-8"},          {Encoding::Utf8Bom, "UTF-8"},
               {Encoding::Utf16Le, "UTF-16LE"},    {Encoding::Utf16LeBom, "UTF-16"},
               {Encoding::Utf16Be, "UTF-16BE"},    {Encoding::Utf16BeBom, "UTF-16"},
               {Encoding::Windows1251, "windows-1251"}, {Encoding::Windows1251, "WINDOWS-1251"}};
  for (const Case& c : cases) {
    const std::string xml = std::string("<?xml version=\"1.0\" encoding=\"") + c.declared +
                            "\"?>\r\n<Products>\r\n <Product id=\"7\" name=\"Вода\" pack=\"0,5 л\"/>\r\n"
                            " <Product id=\"8\" name=\"Сок\"/>\r\n</Products>\r\n";
    std::optional<XmlTree> tree = parse_xml_file(file("products.xml", test::encode(xml, c.encoding)));
    ASSERT_TRUE(tree) << c.declared << " " << static_cast<int>(c.encoding);
    // Starts true so the check below shows the builder writes false even when no categories tree
    // is given.
    bool matched_nothing = true;
    std::optional<ProductDictionary> d = build_product_dictionary(*tree, nullptr, matched_nothing);
    ASSERT_TRUE(d);
    EXPECT_FALSE(matched_nothing);
    ASSERT_EQ(d->categories.size(), 1u);
    // With no categories file every product lands in the single kNotDisplayedCategory category.
    EXPECT_EQ(d->categories[0].id, kNotDisplayedCategory);
    ASSERT_EQ(ids(d->categories[0]), (std::vector<uint16_t>{7, 8}));
    // The pack follows the name after ", ", giving "Вода, 0,5 л".
    EXPECT_EQ(d->categories[0].products[0].name, u"Вода, 0,5 л") << c.declared;
    EXPECT_EQ(d->categories[0].products[1].name, u"Сок");
  }
}

// A byte the code page leaves without a character reads as a blank, and the bytes around it still
// read.
TEST_F(DictionaryFiles, Windows1251ByteWithoutCharacterReadsAsBlank) {
  std::optional<XmlTree> tree =
      parse_xml("<?xml version=\"1.0\" encoding=\"windows-1251\"?><Products><Product id=\"1\" name=\"A\x98\xC1\"/></Products>");
  ASSERT_TRUE(tree);
  bool unused = false;
  std::optional<ProductDictionary> d = build_product_dictionary(*tree, nullptr, unused);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->categories[0].products[0].name, u"A Б");
}

// The ids kept are 1, 2, 12 and 5: the second id 1, the product without a name, ids 0 and 65536,
// the product without an id and the Item element are all passed over, and " 1 2 " reads as 12 once
// its blanks are dropped.
TEST_F(DictionaryFiles, NamesPacksAndRepeatedIds) {
  bool unused = false;
  std::optional<ProductDictionary> d = products(
      "<Products>"
      "<Product id='1' name='Water' pack='0.5 l'/>"
      "<Product id='1' name='Second water'/>"      // a repeated id keeps the first
      "<Product id='2' name='Cola' pack=''/>"      // an empty pack adds nothing
      "<Product id='3' name=''/>"                  // no name: passed over
      "<Product id='0' name='Zero'/><Product id='65536' name='Big'/><Product name='No id'/>"
      "<Item id='4' name='Not a product'/>"
      "<Product ID=' 1 2 ' NAME='Twelve'/>"        // attribute names without regard to case
      "<Product id='5' name='A &amp; B &#1042;&#x0413;'/>"
      "</Products>",
      nullptr, unused);
  ASSERT_TRUE(d);
  ASSERT_EQ(ids(d->categories.back()), (std::vector<uint16_t>{1, 2, 12, 5}));
  EXPECT_EQ(d->categories.back().products[0].name, u"Water, 0.5 l");
  EXPECT_EQ(d->categories.back().products[1].name, u"Cola");
  EXPECT_EQ(d->categories.back().products[3].name, u"A & B ВГ");
  EXPECT_EQ(find_product(*d, 12).entry->name, u"Twelve");
  // A product passed over for having no name is not found at all: its entry is null.
  EXPECT_EQ(find_product(*d, 3).entry, nullptr);
}

// Blanks anywhere are dropped, tab, CR, LF and the UTF-8 no-break space included; one leading sign
// is allowed even with a blank after it; hex and trailing signs are refused; and the value must
// fit int32_t, so 2147483648 is refused while -2147483648 is read.
TEST(DictionaryIds, NumbersAsTheFilesWriteThem) {
  struct Case {
    const char* text;
    std::optional<int32_t> id;
  } cases[] = {{" 1 2 ", 12},       {"7", 7},          {"+7", 7},          {"-1", -1},
               {"\t1\r\n0", 10},     {"\xC2\xA0" "3", 3}, {"- 4", -4},       {"", std::nullopt},
               {"  ", std::nullopt}, {"+", std::nullopt}, {"1-", std::nullopt}, {"--1", std::nullopt},
               {"+-1", std::nullopt}, {"1a", std::nullopt}, {"0x10", std::nullopt}, {"2147483647", INT32_MAX},
               {"2147483648", std::nullopt}, {"-2147483648", INT32_MIN}, {"-2147483649", std::nullopt},
               {"99999999999999999999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(parse_dictionary_id(c.text), c.id) << '"' << c.text << '"';
}

// Categories keep the order their ids first appear in, 20 then 1, with "Not displayed" last;
// product 99 is absent from the products file and is simply left out.
TEST_F(DictionaryFiles, CategoriesSortProducts) {
  const std::string categories =
      "<Categories>"
      "<Category id='20'><Product id='1'/><Product id='3'/></Category>"
      "<Category id='1'><Product id='1'/><Product id='99'/></Category>"
      "<Category id='-5'><Product id='2'/></Category>"   // a negative category id is passed over
      "<Category id='20'><Product id='4'/></Category>"   // a repeated id continues the category
      "</Categories>";
  bool matched_nothing = false;
  std::optional<ProductDictionary> d = products(
      "<Products><Product id='1' name='Cola'/><Product id='2' name='Water'/><Product id='3' name='Chips'/>"
      "<Product id='4' name='Bar'/></Products>",
      &categories, matched_nothing);
  ASSERT_TRUE(d);
  EXPECT_FALSE(matched_nothing);
  ASSERT_EQ(d->categories.size(), 3u);
  EXPECT_EQ(d->categories[0].id, 20);
  EXPECT_EQ(ids(d->categories[0]), (std::vector<uint16_t>{1, 3, 4}));
  EXPECT_EQ(d->categories[1].id, 1);
  EXPECT_EQ(ids(d->categories[1]), (std::vector<uint16_t>{1}));  // in two categories: in both
  EXPECT_EQ(d->categories[2].id, kNotDisplayedCategory);
  EXPECT_EQ(ids(d->categories[2]), (std::vector<uint16_t>{2}));  // in none: "Not displayed"
  EXPECT_TRUE(product_displayed(*d, 1));
  EXPECT_FALSE(product_displayed(*d, 2));
  // find_product reports the category the product was found in; product 3 sits only in category
  // 20.
  EXPECT_EQ(find_product(*d, 2).category, kNotDisplayedCategory);
  EXPECT_EQ(find_product(*d, 3).category, 20);
}

// A category naming only unknown products, an empty root and a wrong root all set matched_nothing,
// yet the products still build, every one in the last category.
TEST_F(DictionaryFiles, CategoriesThatMatchNothingAreReported) {
  const std::string products_xml = "<Products><Product id='1' name='Cola'/></Products>";
  for (std::string categories : {"<Categories><Category id='1'><Product id='2'/></Category></Categories>",
                                 "<Categories/>", "<Other><Category id='1'><Product id='1'/></Category></Other>"}) {
    bool matched_nothing = false;
    std::optional<ProductDictionary> d = products(products_xml, &categories, matched_nothing);
    ASSERT_TRUE(d);
    EXPECT_TRUE(matched_nothing) << categories;
    EXPECT_EQ(ids(d->categories.back()), (std::vector<uint16_t>{1}));
  }
}

// An empty Products root, products under another root, and a file whose only id is 0 each leave
// nothing to build from.
TEST_F(DictionaryFiles, ProductsFileWithoutProductsGivesNoDictionary) {
  for (std::string xml : {"<Products/>", "<Categories><Product id='1' name='A'/></Categories>",
                          "<Products><Product id='0' name='A'/></Products>"}) {
    bool unused = false;
    EXPECT_FALSE(products(xml, nullptr, unused)) << xml;
  }
}

TEST_F(DictionaryFiles, IconsNamedOrAfterTheirImage) {
  std::optional<XmlTree> tree = parse_xml(
      "<Icons>"
      "<Icon id='1' name='Cola can'/>"
      "<Icon id='2' image='C:\\icons\\cola.png'/>"
      "<Icon id='3' image='/srv/icons/water.bottle.png'/>"
      "<Icon id='4' image='chips'/>"
      "<Icon id='5' image='C:\\icons\\'/>"   // ends with a separator: passed over
      "<Icon id='6'/>"                       // neither: passed over
      "<Icon id='1' name='Again'/>"          // a repeated id keeps the first
      "</Icons>");
  ASSERT_TRUE(tree);
  std::optional<IconDictionary> icons = build_icon_dictionary(*tree);
  ASSERT_TRUE(icons);
  ASSERT_EQ(icons->size(), 4u);
  EXPECT_EQ((*icons)[0].name, u"Cola can");
  EXPECT_EQ((*icons)[1].name, u"cola");
  EXPECT_EQ((*icons)[2].name, u"water.bottle");
  EXPECT_EQ((*icons)[3].name, u"chips");
  EXPECT_EQ(find_icon(*icons, 4)->name, u"chips");
  EXPECT_EQ(find_icon(*icons, 5), nullptr);
  // An icon file with no usable icon, or icons under a root other than Icons, gives no dictionary.
  EXPECT_FALSE(build_icon_dictionary(*parse_xml("<Icons><Icon id='7'/></Icons>")));
  EXPECT_FALSE(build_icon_dictionary(*parse_xml("<Products><Icon id='7' name='x'/></Products>")));
}

TEST_F(DictionaryFiles, MalformedAndHostileFilesAreRefused) {
  // Each &d; would expand to 10 × 10 × 10 × 10 = 10,000 characters, so the name would reach
  // 80,000.
  const std::string laughs =
      "<?xml version='1.0'?><!DOCTYPE Products [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>"
      "<!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'><!ENTITY d '&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;'>]>"
      "<Products><Product id='1' name='&d;&d;&d;&d;&d;&d;&d;&d;'/></Products>";
  std::string deep;
  // 100,000 opening tags and not one closing tag.
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  // Closed elements nested `depth` deep under the root.
  auto nested = [](unsigned depth) {
    // nested(3) gives <Products><x><x></x></x></Products>, three levels counting the root, so
    // kMaxXmlDepth levels are read and one more is refused.
    std::string xml = "<Products>";
    for (unsigned i = 1; i < depth; ++i) xml += "<x>";
    for (unsigned i = 1; i < depth; ++i) xml += "</x>";
    return xml + "</Products>";
  };
  // The last case takes an explicit length of 4; a bare literal would stop at its first zero byte
  // and give an empty string.
  const std::string cases[] = {
      "",
      "<Products><Product id='1' name='A'/>",                                  // still open at the end
      "<Products><Product id='1' name='A'/></Products",                        // truncated
      "<Products><Product id='1' name='A'></Products>",                        // mismatched
      "<?xml version='1.0' encoding='KOI8-R'?><Products/>",                    // unknown encoding
      "<Products><Product id='1' name='\xC3\x28'/></Products>",                // invalid UTF-8
      "<Products><Product id='1' name='&unknown;'/></Products>",
      laughs,
      deep,
      nested(kMaxXmlDepth + 1),
      std::string("\0\0\0\0", 4),
  };
  for (const std::string& xml : cases) EXPECT_FALSE(parse_xml(xml)) << xml.substr(0, 60);
  EXPECT_TRUE(parse_xml(nested(kMaxXmlDepth)));  // far deeper than any dictionary
}

// Attributes are limited as elements and depth are: per element, in the file, and by
// the memory they would take; a file past a limit is refused, one at it is read.
TEST_F(DictionaryFiles, AttributesPastTheLimitsAreRefused) {
  // element(n) has n attributes: id plus n - 1 others, which is why the loop starts at 1.
  auto element = [](size_t attributes) {
    std::string xml = "<Product id='1'";
    for (size_t i = 1; i < attributes; ++i) xml += " a" + std::to_string(i) + "='Cola 0.5 l'";
    return xml + "/>";
  };
  auto products = [](const std::string& inner) { return "<Products>" + inner + "</Products>"; };
  std::string at_total, past_total;
  // Whole elements at the per-element limit, then one with the remainder, so the file holds
  // exactly kMaxXmlAttributes; were the limits 10 and 4, that would be two elements of 4 and one
  // of 2. past_total adds one element of one attribute.
  for (size_t i = 0; i < kMaxXmlAttributes / kMaxXmlAttributesPerElement; ++i) at_total += element(kMaxXmlAttributesPerElement);
  at_total += element(kMaxXmlAttributes % kMaxXmlAttributesPerElement);
  past_total = at_total + element(1);
  std::string tiny;
  // 300,000 empty elements: 1.2 MB of text with no attributes at all.
  for (int i = 0; i < 300000; ++i) tiny += "<a/>";
  const struct {
    std::string xml;
    bool read;
  } cases[] = {
      {products(element(kMaxXmlAttributesPerElement)), true},
      {products(element(kMaxXmlAttributesPerElement + 1)), false},
      {products(at_total), true},
      {products(past_total), false},
      // Within every count, but a tree far larger than its file: many tiny elements.
      {products(tiny), false},
      {products(std::string(1000, ' ') + element(9)), true},
  };
  // The size is printed on failure instead of the text, which can run to megabytes.
  for (const auto& c : cases) EXPECT_EQ(parse_xml(c.xml).has_value(), c.read) << c.xml.size();
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__ under AddressSanitizer; Clang reports it through __has_feature,
// which is only tested where it exists.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// The files that took 1.2 GB (elements of nine attributes; one element with a huge
// number of attributes): refused, with the reader's peak memory a small multiple of
// the file's size. Measured in a child process, whose peak is its own.
TEST_F(DictionaryFiles, HostileAttributesKeepThePeakMemorySmall) {
  // 16 << 20 is 16 MiB; each file below grows until it reaches at least that size.
  const size_t target = 16u << 20;
  std::string nine = "<Products>", one = "<Products><Product";
  // Many elements of nine attributes each; the last attribute carries a counter, so no two
  // elements are alike.
  for (size_t i = 0; nine.size() < target; ++i)
    nine += "<P a='1' b='2' c='3' d='4' e='5' f='6' g='7' h='8' i='" + std::to_string(i) + "'/>";
  nine += "</Products>";
  // A single Product element with attribute after attribute.
  for (size_t i = 0; one.size() < target; ++i) one += " a" + std::to_string(i) + "='1'";
  one += "/></Products>";
  for (const std::string* xml : {&nine, &one}) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t child = fork();
    // The child parses, writes "read grown_kb" to the pipe and leaves with _exit, which skips the
    // exit handlers and static destructors of the copied test process.
    if (child == 0) {
      close(pipe_ends[0]);
      struct rusage before {}, after {};
      getrusage(RUSAGE_SELF, &before);
      const bool read = parse_xml(*xml).has_value();
      getrusage(RUSAGE_SELF, &after);
      // ru_maxrss is taken as kilobytes, as Linux reports it.
      const long grown_kb = after.ru_maxrss - before.ru_maxrss;
      const std::string report = std::to_string(read) + " " + std::to_string(grown_kb);
      [[maybe_unused]] ssize_t n = write(pipe_ends[1], report.data(), report.size());
      _exit(0);
    }
    // The parent closes its write end so that read sees end of file if the child exits without
    // writing; the buffer then stays empty and the sscanf assertion fails.
    close(pipe_ends[1]);
    char buffer[64] = {};
    // One byte is held back so the buffer stays zero-terminated for sscanf.
    [[maybe_unused]] ssize_t n = read(pipe_ends[0], buffer, sizeof buffer - 1);
    close(pipe_ends[0]);
    int status = 0;
    // Reaps the child before its report is used.
    waitpid(child, &status, 0);
    int read = -1;
    long grown_kb = -1;
    ASSERT_EQ(std::sscanf(buffer, "%d %ld", &read, &grown_kb), 2) << buffer;
    EXPECT_EQ(read, 0);
    // For example, growth of 32,768 KB over a 16 MiB file gives 2.0.
    const double multiple = static_cast<double>(grown_kb) * 1024 / static_cast<double>(xml->size());
    std::printf("%zu bytes: peak grew by %ld KB, %.1f times the file\n", xml->size(), grown_kb, multiple);
    // Under AddressSanitizer the resident size also holds its shadow memory, red zones
    // and the quarantine of freed blocks: the bound speaks of the reader only without it.
    if (!kAddressSanitizer) {
      // The allowance is kXmlMemoryPerByte for each file byte, plus kXmlMemoryBase, plus 8 MiB.
      EXPECT_LE(static_cast<size_t>(grown_kb) * 1024, kXmlMemoryPerByte * xml->size() + kXmlMemoryBase + (8u << 20));
    }
  }
}

TEST_F(DictionaryFiles, FilesThatCannotBeReadGiveNothing) {
  // A missing path, a directory and an empty file all give nothing.
  EXPECT_FALSE(parse_xml_file((dir / "missing.xml").string()));
  EXPECT_FALSE(parse_xml_file(dir.string()));  // a directory
  EXPECT_FALSE(parse_xml_file(file("empty.xml", "")));
  const fs::path huge = dir / "huge.xml";
  // The file begins "<Products>", and the resize pads it with zero bytes to one byte past
  // kMaxXmlFileBytes.
  file("huge.xml", "<Products>");
  fs::resize_file(huge, kMaxXmlFileBytes + 1);  // sparse: nothing is written
  EXPECT_FALSE(parse_xml_file(huge.string()));
}

// 10,000 products in 50 categories, as a large operator's files hold them.
std::string large_products() {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Products>\n";
  for (int id = 1; id <= 10000; ++id)
    xml += "  <Product id=\"" + std::to_string(id) + "\" name=\"Продукт номер " + std::to_string(id) +
           "\" pack=\"0." + std::to_string(id % 10) + " l\"/>\n";
  return xml + "</Products>\n";
}
std::string large_categories() {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Categories>\n";
  // Category c + 1 holds ids c + 1, c + 51, ... up to 9950: 199 ids each, 9,950 in all, leaving
  // 9951..10000 outside every category; id 77 is 27 + 50, so it falls in category 27.
  for (int c = 0; c < 50; ++c) {
    xml += " <Category id=\"" + std::to_string(c + 1) + "\">\n";
    for (int id = c + 1; id <= 9950; id += 50) xml += "  <Product id=\"" + std::to_string(id) + "\"/>\n";
    xml += " </Category>\n";
  }
  return xml + "</Categories>\n";
}

TEST_F(DictionaryFiles, LargeGeneratedDictionary) {
  // The icons path is empty, so only products and categories are read.
  DictionaryPaths paths{utf8_to_utf16(file("products.xml", large_products())),
                        utf8_to_utf16(file("categories.en.xml", large_categories())), u""};
  Dictionaries d = load_dictionaries(paths);
  ASSERT_TRUE(d.products);
  EXPECT_FALSE(d.icons);
  // The 50 categories from the file plus "Not displayed".
  ASSERT_EQ(d.products->categories.size(), 51u);
  size_t total = 0;
  for (const ProductCategory& c : d.products->categories) total += c.products.size();
  EXPECT_EQ(total, 10000u);
  EXPECT_EQ(d.products->categories.back().products.size(), 50u);  // 9951..10000 in no category
  FoundProduct found = find_product(*d.products, 9999);
  ASSERT_TRUE(found.entry);
  EXPECT_EQ(found.entry->name, u"Продукт номер 9999, 0.9 l");
  EXPECT_EQ(find_product(*d.products, 77).category, 27);
}

TEST_F(DictionaryFiles, StartUpLoadsSilentlyAndReadsCategoriesOnlyWithProducts) {
  const std::u16string products = utf8_to_utf16(file("p.xml", "<Products><Product id='1' name='A'/></Products>"));
  const std::u16string categories =
      utf8_to_utf16(file("c.xml", "<Categories><Category id='2'><Product id='1'/></Category></Categories>"));
  const std::u16string icons = utf8_to_utf16(file("i.xml", "<Icons><Icon id='3' name='I'/></Icons>"));
  const std::u16string broken = utf8_to_utf16(file("b.xml", "<Products>"));

  // Loads without asking anything; each later call replaces what the earlier one loaded.
  load_dictionaries_at_start({products, categories, icons});
  ASSERT_TRUE(dictionaries().products);
  EXPECT_EQ(dictionaries().products->categories.front().id, 2);
  ASSERT_TRUE(dictionaries().icons);

  // Broken products and icons files leave both absent, rather than keeping what the previous call
  // loaded.
  load_dictionaries_at_start({broken, categories, broken});
  EXPECT_FALSE(dictionaries().products);
  EXPECT_FALSE(dictionaries().icons);
  // A categories file without a products file gives no product dictionary.
  load_dictionaries_at_start({u"", categories, u""});
  EXPECT_FALSE(dictionaries().products);
}

TEST_F(DictionaryFiles, DialogQuestionsInTheirOrder) {
  const std::u16string products = utf8_to_utf16(file("p.xml", "<Products><Product id='1' name='A'/></Products>"));
  const std::u16string categories_ok =
      utf8_to_utf16(file("c.xml", "<Categories><Category id='2'><Product id='1'/></Category></Categories>"));
  const std::u16string categories_no_match =
      utf8_to_utf16(file("c2.xml", "<Categories><Category id='2'><Product id='5'/></Category></Categories>"));
  const std::u16string icons = utf8_to_utf16(file("i.xml", "<Icons><Icon id='3' name='I'/></Icons>"));
  const std::u16string broken = utf8_to_utf16(file("b.xml", "<Products>"));
  namespace m = msg::catalogue;
  // Each case gives the paths, the questions asked in order, and which dictionaries result when
  // every answer is Yes; the products question comes before the icons question, and a categories
  // file that fails to parse or matches nothing raises incorrect_categories while the products
  // still load.
  struct Case {
    DictionaryPaths paths;
    std::vector<const Message*> questions;  // each answered Yes
    bool products, icons;
  } cases[] = {
      {{products, categories_ok, icons}, {}, true, true},
      {{u"", u"", u""}, {}, false, false},
      {{u"", categories_ok, u""}, {&m::categories_without_products}, false, false},
      {{products, broken, u""}, {&m::incorrect_categories}, true, false},
      {{products, categories_no_match, u""}, {&m::incorrect_categories}, true, false},
      {{broken, categories_ok, u""}, {&m::incorrect_products}, false, false},
      {{products, u"", broken}, {&m::incorrect_icons}, true, false},
      {{broken, u"", broken}, {&m::incorrect_products, &m::incorrect_icons}, false, false},
  };
  for (const Case& c : cases) {
    std::vector<const Message*> asked;
    std::optional<Dictionaries> d = choose_dictionaries(c.paths, [&](const Message& q) {
      asked.push_back(&q);
      return true;
    });
    ASSERT_TRUE(d);
    EXPECT_EQ(asked, c.questions);
    EXPECT_EQ(d->products.has_value(), c.products);
    EXPECT_EQ(d->icons.has_value(), c.icons);
    // No to the first question changes nothing and asks no more.
    if (!c.questions.empty()) {
      int questions = 0;
      // The comma operator counts the question and answers No; that No gives nullopt and ends the
      // asking.
      EXPECT_FALSE(choose_dictionaries(c.paths, [&](const Message&) { return ++questions, false; }));
      EXPECT_EQ(questions, 1);
    }
  }
}

TEST(CatalogueTexts, CategoryNamesAndCompleteTable) {
  // Ids -1 and 30 have names of their own; 0 and 6 fall back to "Unknown category".
  EXPECT_STREQ(category_name(-1).text[kEnglish], "Not displayed");
  EXPECT_STREQ(category_name(30).text[kEnglish], "Main screen Offers / Non-Food");
  EXPECT_STREQ(category_name(6).text[kEnglish], "Unknown category");
  EXPECT_STREQ(category_name(0).text[kEnglish], "Unknown category");
  // Checks that the catalogue's message table kAll is complete.
  test::expect_complete_table(msg::catalogue::kAll);
}

}  // namespace
}  // namespace mervik
