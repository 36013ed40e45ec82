#pragma once
// The programs' persistent settings: one store per program in the user's config
// directory ($XDG_CONFIG_HOME/Mervik/<Program>.conf), a value per name. Binary
// values and texts keep their type and size, so a caller can refuse a value of
// the wrong type or size, as the programs do.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mervik {

class SettingsStore {
 public:
  enum class OpenResult { Ok, Missing, AccessError, OpenError };
  enum class WriteResult { Ok, AccessError, CreateError, SaveError };

  explicit SettingsStore(std::string file_path) : path_(std::move(file_path)) {}

  // $XDG_CONFIG_HOME (else ~/.config) + "/Mervik/" + program + ".conf".
  static std::string default_path(std::string_view program);
  const std::string& path() const { return path_; }

  // Whether the store can be read: Missing on the first start of the program,
  // AccessError when the config directory cannot be reached, OpenError when the
  // store exists but cannot be read.
  OpenResult open_for_reading() const;

  // A value of the given type, nothing when it is absent or of another type.
  std::optional<std::vector<uint8_t>> read_binary(std::string_view name) const;
  std::optional<std::u16string> read_text(std::string_view name) const;

  WriteResult write_binary(std::string_view name, const std::vector<uint8_t>& value) const;
  WriteResult write_text(std::string_view name, std::u16string_view value) const;

 private:
  std::string path_;
};

}  // namespace mervik
