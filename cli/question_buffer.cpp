#include "cli/question_buffer.hpp"

#include <cerrno>

namespace mervik::cli {

namespace {
struct Kept {
  std::FILE* stream = nullptr;
  std::string lines;  // cleared after each write, its room kept: no allocation per file
  int error = 0;      // the first failed write's errno
};
Kept& kept() {
  static Kept k;
  return k;
}
}  // namespace

std::string& question_lines(std::FILE* stream) {
  Kept& k = kept();
  if (k.stream != stream) {
    flush_questions();
    k.stream = stream;
  }
  return k.lines;
}

void flush_questions() {
  Kept& k = kept();
  if (!k.lines.empty() && k.stream) {
    errno = 0;
    const bool written = std::fwrite(k.lines.data(), 1, k.lines.size(), k.stream) == k.lines.size();
    if ((std::fflush(k.stream) != 0 || !written) && k.error == 0) k.error = errno != 0 ? errno : EIO;
  }
  k.lines.clear();
}

int question_write_error() { return kept().error; }

}  // namespace mervik::cli
