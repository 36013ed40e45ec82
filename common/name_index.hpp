#pragma once
// Names read from a file (MC5 record names, event identifiers) to what they stand
// for, found by one cheap hash of the name's first and last bytes and its length
// and, as a rule, one comparison: open addressing in a power-of-two table at
// most half full, built once. A general hash map spends more on hashing the whole
// name, the division by a prime and the chain of nodes than the line it serves.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace mervik {

template <typename Value>
class NameIndex {
 public:
  // A name that stands twice keeps its first value.
  explicit NameIndex(const std::vector<std::pair<std::string_view, Value>>& entries) {
    size_t size = 16;
    while (size < 2 * entries.size()) size *= 2;
    slots_.resize(size);
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(size));
    for (const auto& [name, value] : entries) {
      const Words words = words_of(name);
      size_t at = slot_of(words);
      while (slots_[at].used && !same(slots_[at], words, name)) at = (at + 1) & (slots_.size() - 1);
      if (!slots_[at].used) slots_[at] = {words, name, value, true};
    }
  }

  // The value of `name`, or nullptr.
  const Value* find(std::string_view name) const {
    const Words words = words_of(name);
    for (size_t at = slot_of(words);; at = (at + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[at];
      if (!slot.used) return nullptr;
      if (same(slot, words, name)) return &slot.value;
    }
  }

 private:
  // A name's first and last bytes, in whole-word loads only (bytes copied one by one
  // into a word and read back as one would wait for each other), and its length.
  // Names of up to 16 bytes are wholly in the two words.
  struct Words {
    uint64_t first = 0, last = 0;
    size_t size = 0;
  };
  struct Slot {
    Words words;
    std::string_view name;
    Value value{};
    bool used = false;
  };

  static Words words_of(std::string_view name) {
    const auto* p = reinterpret_cast<const uint8_t*>(name.data());
    Words w;
    w.size = name.size();
    const size_t n = name.size();
    if (n >= 8) {
      w.first = load<uint64_t>(p);
      w.last = load<uint64_t>(p + n - 8);
    } else if (n >= 4) {
      w.first = load<uint32_t>(p);
      w.last = load<uint32_t>(p + n - 4);
    } else if (n > 0) {
      w.first = uint64_t{p[0]} << 16 | uint64_t{p[n / 2]} << 8 | p[n - 1];
    }
    return w;
  }
  template <typename Word>
  static Word load(const uint8_t* p) {
    Word word;
    std::memcpy(&word, p, sizeof word);
    return word;
  }
  static bool same(const Slot& slot, const Words& words, std::string_view name) {
    if (slot.words.size != words.size || slot.words.first != words.first || slot.words.last != words.last)
      return false;
    return words.size <= 16 || slot.name == name;
  }

  size_t slot_of(const Words& w) const {
    const uint64_t h = (w.first ^ std::rotl(w.last, 29) ^ w.size) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> shift_);
  }

  std::vector<Slot> slots_;
  unsigned shift_ = 60;
};

}  // namespace mervik
