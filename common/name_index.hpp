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
      size_t at = slot_of(name);
      while (slots_[at].used && slots_[at].name != name) at = (at + 1) & (slots_.size() - 1);
      if (!slots_[at].used) slots_[at] = {name, value, true};
    }
  }

  // The value of `name`, or nullptr.
  const Value* find(std::string_view name) const {
    for (size_t at = slot_of(name);; at = (at + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[at];
      if (!slot.used) return nullptr;
      if (slot.name == name) return &slot.value;
    }
  }

 private:
  struct Slot {
    std::string_view name;
    Value value{};
    bool used = false;
  };

  // Whole-word loads only: bytes copied one by one into a word and read back as one
  // would wait for each other, once per look-up.
  size_t slot_of(std::string_view name) const {
    const auto* p = reinterpret_cast<const uint8_t*>(name.data());
    const size_t n = name.size();
    uint64_t first = 0, last = 0;
    if (n >= 8) {
      first = load<uint64_t>(p);
      last = load<uint64_t>(p + n - 8);
    } else if (n >= 4) {
      first = load<uint32_t>(p);
      last = load<uint32_t>(p + n - 4);
    } else if (n > 0) {
      first = uint64_t{p[0]} << 16 | uint64_t{p[n / 2]} << 8 | p[n - 1];
    }
    const uint64_t h = (first ^ std::rotl(last, 29) ^ n) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> shift_);
  }
  template <typename Word>
  static Word load(const uint8_t* p) {
    Word word;
    std::memcpy(&word, p, sizeof word);
    return word;
  }

  std::vector<Slot> slots_;
  unsigned shift_ = 60;
};

}  // namespace mervik
