#pragma once
// What the own controls of the Ethernet, GPRS, external card and KIVO pages show for
// the document's values, without Qt: the pages are a thin skin over these, and the
// command-line tool lists a configuration with them.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "common/message.hpp"
#include "configurator/model/communication_settings.hpp"

namespace mervik::hook_values {

// A server (GPRS 1, GPRS 2, Ethernet): set while its port is a port.
struct ServerState {
  bool set = false;
  std::array<uint8_t, 4> address{};
  uint32_t port = 0;
};
ServerState show_server(const CommunicationSettings& c, unsigned server);
std::string address_text(const std::array<uint8_t, 4>& address);  // "192.168.0.10"

// An 8-bit text field (access point, login, password, VM number) as the pages show it:
// up to the first zero byte, each byte the Latin-1 character of its code, in UTF-8.
std::string latin1_text(const char* field, size_t size);

// "Don't change" / "Don't update" / "Set:" and the number with its leading zeros.
enum class DigitsChoice : uint8_t { DontChange, DontUpdate, Set };
struct DigitsState {
  DigitsChoice choice = DigitsChoice::DontChange;
  std::string text;  // `digits` digits; zeros unless set
};
DigitsState show_digits(uint64_t value, uint64_t none, int digits);
inline constexpr int kTerminalDigits = 8, kMerchantDigits = 12;

// A KIVO text: its box is the flag of the newer element; the text is always shown.
struct BoxedText {
  bool ticked = false;
  std::u16string text;
};
BoxedText show_boxed_text(const char16_t* field, size_t capacity, uint16_t flag);
// The entry a KIVO list shows: the stored position while it is one of the list's.
std::optional<unsigned> shown_entry(uint8_t value, size_t entries);
std::span<const Message* const> kivo_currency_names();
std::span<const Message* const> kivo_language_names();

}  // namespace mervik::hook_values
