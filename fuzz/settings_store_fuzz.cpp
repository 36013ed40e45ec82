// The settings store: its file lies in the user's config folder, where anything may
// write it. Whatever it holds, reading a value gives one of the type asked for or
// nothing (the programs refuse a value of the wrong type or size by that), and the
// values the programs take are taken within their limits.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/language.hpp"
#include "common/message.hpp"
#include "platform/settings_store.hpp"

namespace {
char g_folder[] = "/tmp/mervik-store-fuzz-XXXXXX";

const std::string& store_path() {
  static std::string path = [] {
    if (!mkdtemp(g_folder)) __builtin_trap();
    // Gone with the fuzzer: the store (with what QSettings leaves beside it) and its folder.
    std::atexit([] { std::filesystem::remove_all(g_folder); });
    return std::string(g_folder) + "/Configurator.conf";
  }();
  return path;
}

// The values the configurator and the viewer read, and one the input names itself.
constexpr const char* kNames[] = {"Language", "HotCont1", "HotCont2", "HotCont3", "HotCont4", "HotCont5",
                                  "HotCont6", "productsXML", "categoriesXML", "iconsXML"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (FILE* f = std::fopen(store_path().c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  mervik::SettingsStore store(store_path());
  if (store.open_for_reading() != mervik::SettingsStore::OpenResult::Ok) return 0;
  std::string own_name(reinterpret_cast<const char*>(data), size < 12 ? size : 12);
  for (size_t i = 0; i <= std::size(kNames); ++i) {
    const std::string name = i < std::size(kNames) ? kNames[i] : own_name;
    auto bytes = store.read_binary(name);
    auto text = store.read_text(name);
    if (bytes && text) __builtin_trap();  // one value, one type
    // The language is taken only from exactly two bytes, and always picks a table.
    if (i == 0 && bytes && bytes->size() == 2) {
      uint16_t langid = static_cast<uint16_t>((*bytes)[0] | (*bytes)[1] << 8);
      if (mervik::pick_language_index(langid, mervik::kEnglish) > mervik::kFrench) __builtin_trap();
    }
  }
  return 0;
}
