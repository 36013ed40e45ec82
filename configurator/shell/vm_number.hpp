#pragma once
// VM numbers and the file names the machines accept. A machine takes a file named
// "CONF_GEN*.DTS" (every machine) or "C" plus the last seven characters of its
// own number (that machine only).
#include <optional>
#include <string>
#include <string_view>

namespace mervik {

// Upper-cases a to z; nothing when another character than A-Z, 0-9 remains.
std::optional<std::string> normalize_vm_number(std::string_view text);

// Upper-cases a to z in place up to the first character that is neither a
// letter nor a digit; true when the whole number was accepted.
bool uppercase_vm_number_prefix(std::string& number);

// "C" + the number padded with "0" to seven characters (or its last seven) + ".DTS".
std::string vm_file_name(std::string_view number);
inline constexpr std::string_view kAllVmsFileName = "CONF_GEN.DTS";

enum class SaveNameKind { AllVms, OneVm, Unsupported };

// Which machines take a file of this name (the name only, without its folder):
// "CONF_GEN" first (in either case) is every machine; "C" and seven digits or capital
// letters, as "Save for VM:" writes them, one machine.
SaveNameKind classify_save_name(std::string_view file_name);

}  // namespace mervik
