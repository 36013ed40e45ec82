#pragma once
// The dictionaries the configurator works with: built at start from the paths in the
// settings store, replaced by the dictionary dialog, absent when a file is not set or
// cannot be used.
#include <functional>
#include <optional>
#include <string>

#include "configurator/catalogue/product_dictionary.hpp"

namespace mervik {

struct DictionaryPaths {
  std::u16string products, categories, icons;
};

struct Dictionaries {
  std::optional<ProductDictionary> products;
  std::optional<IconDictionary> icons;
};

// The program's dictionaries, from start-up to the end.
Dictionaries& dictionaries();

// Builds what the paths give, silently: the categories file only with a products file
// that could be read, a file that cannot be used leaves its dictionary absent.
Dictionaries load_dictionaries(const DictionaryPaths& paths);
void load_dictionaries_at_start(const DictionaryPaths& paths);

// The dictionary dialog's OK: builds the dictionaries, asking about each file that
// cannot be used (`ask` answers Yes with true). Nothing when a question was answered
// No: the dialog then stays open and nothing changes.
std::optional<Dictionaries> choose_dictionaries(const DictionaryPaths& paths,
                                                const std::function<bool(const Message& question)>& ask);

}  // namespace mervik
