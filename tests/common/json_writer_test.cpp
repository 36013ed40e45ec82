// The JSON text of the tool's machine-readable outputs: layout, escapes, money.
#include "common/json_writer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace mervik {
namespace {

// Each nesting level indents two more spaces, an empty array stays on one line as "[]", the last
// member of a group takes no comma, and the top-level object ends with a newline. The largest
// uint64_t prints in full.
TEST(JsonWriter, NestsObjectsAndArraysWithCommasAndIndentation) {
  JsonWriter json;
  json.begin_object();
  json.key("name").string("VM 1");
  json.key("empty").begin_array();
  json.end_array();
  json.key("list").begin_array();
  json.number(-3);
  json.begin_object();
  json.key("ok").boolean(true);
  json.key("none").null();
  json.end_object();
  json.end_array();
  json.key("big").unsigned_number(std::numeric_limits<uint64_t>::max());
  json.end_object();
  EXPECT_EQ(json.text(),
            "{\n"
            "  \"name\": \"VM 1\",\n"
            "  \"empty\": [],\n"
            "  \"list\": [\n"
            "    -3,\n"
            "    {\n"
            "      \"ok\": true,\n"
            "      \"none\": null\n"
            "    }\n"
            "  ],\n"
            "  \"big\": 18446744073709551615\n"
            "}\n");
}

TEST(JsonWriter, StringsAreEscapedAndAlwaysValidUtf8) {
  const struct {
    std::string_view in, out;
  } cases[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"tab\tnl\ncr\r", "\"tab\\tnl\\ncr\\r\""},
      {std::string_view("\x01\x1f", 2), "\"\\u0001\\u001f\""},
      {std::string_view("nul\0x", 5), "\"nul\\u0000x\""},
      {"Кофе €", "\"Кофе €\""},
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},           // four bytes, kept
      {"a\xC0\xAF" "b", "\"a\xEF\xBF\xBD\xEF\xBF\xBD" "b\""},  // overlong: one U+FFFD per byte
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
      {"cut \xD0", "\"cut \xEF\xBF\xBD\""},                          // a sequence cut at the end
      {"\xFF", "\"\xEF\xBF\xBD\""},
  };
  for (const auto& c : cases) EXPECT_EQ(json_quoted(c.in), c.out) << c.in;
}

// The minor units are split `decimals` digits from the right and padded with zeros: 5 with 2
// decimals is 0.05, and 7 with 3 is 0.007. The smallest int64_t, whose magnitude no int64_t can
// hold, still prints every digit.
TEST(JsonWriter, MoneyIsExactFromMinorUnits) {
  const struct {
    int64_t minor;
    int decimals;
    std::string_view text;
  } cases[] = {
      {150, 2, "1.50"},   {5, 2, "0.05"},   {-5, 2, "-0.05"}, {0, 2, "0.00"},
      {1234, 0, "1234"},  {7, 3, "0.007"},  {-150, 1, "-15.0"},
      {std::numeric_limits<int64_t>::min(), 2, "-92233720368547758.08"},
  };
  for (const auto& c : cases) {
    JsonWriter json;
    json.money(c.minor, c.decimals);
    EXPECT_EQ(json.text(), c.text) << c.minor << " / 10^" << c.decimals;
  }
}

}  // namespace
}  // namespace mervik
