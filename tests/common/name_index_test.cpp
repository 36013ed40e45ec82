#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/name_index.hpp"

namespace mervik {
namespace {

TEST(NameIndex, FindsEveryNameAndNothingElse) {
  // Names that share their first and last eight bytes and differ only in the middle
  // or in length, many enough to fill a large table, and one given twice.
  std::vector<std::string> names = {"", "A", "PA", "PRICECONF", "PRICECONF2", "PRICECONFX"};
  for (int i = 0; i < 500; ++i) names.push_back("SNACKSETTINGS" + std::to_string(i) + "_SECTIONNUMBER");
  std::vector<std::pair<std::string_view, int>> entries;
  for (size_t i = 0; i < names.size(); ++i) entries.emplace_back(names[i], static_cast<int>(i));
  entries.emplace_back(names[3], -1);  // a second PRICECONF: the first stays
  const NameIndex<int> index(entries);

  for (size_t i = 0; i < names.size(); ++i) {
    const int* found = index.find(std::string(names[i]));  // another copy of the bytes
    ASSERT_NE(found, nullptr) << names[i];
    EXPECT_EQ(*found, static_cast<int>(i)) << names[i];
  }
  for (const char* absent : {"B", "PRICECONF3", "PRICECON", "pa", "SNACKSETTINGS500_SECTIONNUMBER"})
    EXPECT_EQ(index.find(absent), nullptr) << absent;
  EXPECT_EQ(NameIndex<int>({}).find("A"), nullptr);
}

}  // namespace
}  // namespace mervik
