#pragma once
// Names read from a file (MC5 record names, event identifiers) to what they stand
// for, found by one cheap hash of the name's first and last eight bytes and its
// length and, as a rule, one comparison: open addressing in a power-of-two table at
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

  size_t slot_of(std::string_view name) const {
    uint64_t first = 0, last = 0;
    const size_t n = name.size() < 8 ? name.size() : 8;
    if (n > 0) {
      std::memcpy(&first, name.data(), n);
      std::memcpy(&last, name.data() + name.size() - n, n);
    }
    const uint64_t h = (first ^ std::rotl(last, 29) ^ name.size()) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> shift_);
  }

  std::vector<Slot> slots_;
  unsigned shift_ = 60;
};

}  // namespace mervik
