// The product dictionary at start-up: 10,000 products in 50 categories, with the
// categories file, read from real files and built.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/display_charset.hpp"
#include "configurator/catalogue/dictionaries.hpp"

namespace {

namespace fs = std::filesystem;

struct Files {
  // The process id in the name keeps parallel runs apart; the destructor removes the whole folder
  // with both files in it.
  fs::path dir = fs::temp_directory_path() / ("mervik_bench_dictionary_" + std::to_string(::getpid()));
  Files() {
    fs::create_directories(dir);
    std::ofstream products(dir / "products.xml");
    products << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Products>\n";
    // Product ids run from 1 to 10,000, each with a Cyrillic name and a pack of 0.(id mod 10)
    // litres, so id 37 gets pack "0.7 l".
    for (int id = 1; id <= 10000; ++id)
      products << "  <Product id=\"" << id << "\" name=\"Продукт номер " << id << "\" pack=\"0." << id % 10
               << " l\"/>\n";
    products << "</Products>\n";
    std::ofstream categories(dir / "categories.ru.xml");
    categories << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Categories>\n";
    for (int c = 0; c < 50; ++c) {
      categories << " <Category id=\"" << c + 1 << "\">\n";
      // Category c+1 lists ids c+1, c+51, c+101 and so on, so each of the 50 categories holds 200
      // products and every product lands in exactly one.
      for (int id = c + 1; id <= 10000; id += 50) categories << "  <Product id=\"" << id << "\"/>\n";
      categories << " </Category>\n";
    }
    categories << "</Categories>\n";
  }
  ~Files() { fs::remove_all(dir); }
};

void BM_LoadDictionary10000Products(benchmark::State& state) {
  Files files;
  const mervik::DictionaryPaths paths{mervik::utf8_to_utf16((files.dir / "products.xml").string()),
                                      mervik::utf8_to_utf16((files.dir / "categories.ru.xml").string()), u""};
  // The files are written once before the loop. Each round loads and builds both from disk, and a
  // null product table ends the run with an error.
  for (auto _ : state) {
    mervik::Dictionaries d = mervik::load_dictionaries(paths);
    benchmark::DoNotOptimize(d);
    if (!d.products) state.SkipWithError("no dictionary");
  }
}
BENCHMARK(BM_LoadDictionary10000Products)->Unit(benchmark::kMillisecond);

}  // namespace
