#pragma once
// Small cell-making helpers shared by the page text files (not a public interface).
#include <cstdio>
#include <optional>
#include <string>

#include "audit/reading/audit_data.hpp"
#include "audit/reading/audit_format.hpp"
#include "common/message.hpp"

namespace mervik::cells {

inline std::string text(const Message& m, uint8_t lang) { return std::string(message_text(m, lang)); }

inline std::string text(const Message& m, uint8_t lang, std::initializer_list<MessageArg> args) {
  return format_message(m, lang, MessageArgs(args.begin(), args.size()));
}

inline std::string no_data(uint8_t lang) { return text(msg::audit_no_data, lang); }

inline std::string number(uint64_t n) { return std::to_string(n); }

// A machine text, or "-NO DATA-" when it is empty.
template <size_t N>
std::string machine_or_no_data(const char (&field)[N], uint8_t lang) {
  std::string s = machine_text(field);
  return s.empty() ? no_data(lang) : s;
}

inline std::string fw_or_no_data(uint32_t version, uint8_t lang) {
  return version == kAuditNone32 ? no_data(lang) : format_fw_version(version);
}

// A counter of a group, if its presence bit is set.
template <size_t N>
std::optional<uint32_t> get(const Counters<N>& c, size_t slot) {
  if (!c.has(slot)) return std::nullopt;
  return c.value[slot];
}

}  // namespace mervik::cells
