/*
 * Turns CommunicationSettings values and stored codes into the strings, states and list positions
 * that the pages' own controls show. No function keeps state; each reads only its arguments.
 */
#include "configurator/pages/hook_values.hpp"

#include <cstdio>

#include "common/display_charset.hpp"
#include "configurator/pages/kivo_page_messages.hpp"

namespace mervik::hook_values {

ServerState show_server(const CommunicationSettings& c, unsigned server) {
  ServerState s;
  // A port above 65535 means no server; the address and port then stay zero.
  s.set = c.server_ports[server] <= 65535;
  if (!s.set) return s;
  for (size_t i = 0; i < 4; ++i) s.address[i] = c.server_addresses[server][i];
  s.port = c.server_ports[server];
  return s;
}

std::string address_text(const std::array<uint8_t, 4>& a) {
  return std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) + "." + std::to_string(a[3]);
}

std::string latin1_text(const char* field, size_t size) {
  std::string text;
  for (size_t i = 0; i < size && field[i] != 0; ++i) {
    const auto byte = static_cast<unsigned char>(field[i]);
    if (byte < 0x80) {
      text.push_back(static_cast<char>(byte));
    } else {
      // A byte of 0x80 or above becomes two UTF-8 bytes: 0xE9 becomes 0xC3 0xA9.
      text.push_back(static_cast<char>(0xC0 | byte >> 6));
      text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return text;
}

DigitsState show_digits(uint64_t value, uint64_t none, int digits) {
  DigitsState s;
  // With none = 100: 42 is Set, 100 is DontUpdate and 101 is DontChange.
  s.choice = value < none ? DigitsChoice::Set : value == none ? DigitsChoice::DontUpdate : DigitsChoice::DontChange;
  char text[32];
  // %0*llu pads to digits width: 42 with 8 digits gives "00000042". DontUpdate and DontChange
  // print 0, so they show all zeros.
  std::snprintf(text, sizeof text, "%0*llu", digits, static_cast<unsigned long long>(value < none ? value : 0));
  s.text = text;
  return s;
}

BoxedText show_boxed_text(const char16_t* field, size_t capacity, uint16_t flag) {
  return {flag != 0, std::u16string(wide_view(field, capacity))};
}

std::optional<unsigned> shown_entry(uint8_t value, size_t entries) {
  // With three entries, 0 to 2 come back and 3 or 0xFF give nullopt.
  if (value >= entries) return std::nullopt;
  return value;
}

std::span<const Message* const> kivo_currency_names() {
  namespace m = msg::kivo_page;
  // The array order is the position that shown_entry returns for a stored value.
  static constexpr const Message* kNames[] = {&m::euro, &m::swiss_franc, &m::russian_rouble};
  return kNames;
}

std::span<const Message* const> kivo_language_names() {
  namespace m = msg::kivo_page;
  static constexpr const Message* kNames[] = {&m::english, &m::french,  &m::german,
                                              &m::spanish, &m::italian, &m::russian};
  return kNames;
}

}  // namespace mervik::hook_values
