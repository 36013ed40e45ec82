#pragma once
// SHA-256 of a file's bytes, as 64 lower-case hexadecimal digits: tells the same
// audit file from a different one, and keys the files that carry no audit date.
#include <string>
#include <string_view>

namespace mervik::history {

std::string sha256_hex(std::string_view bytes);

}  // namespace mervik::history
